#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/named_enum.hpp"
#include "sdk/core/base_action.hpp"

namespace scoop {
class Image;
class Text;
}  // namespace scoop

namespace scoop::sdk {

// The state of one format of an adapter.
NAMED_ENUM(AdsState, NotStart, Requesting, Failed, Loaded, Showing, Closed, Hidden);

// A loaded native ad, which fills the caller's widgets.
class INativeAd {
public:
    virtual ~INativeAd() = default;
    virtual void ShowNativeAds(Text& label, Image& icon, Node& clickable) = 0;
    virtual void ShowNativeAds(Text& label, Image& icon, Node& installButton, Node& iconObject) = 0;
};

// What adapters report. The ad service owns one set, which all of its adapters share.
struct AdapterEvents : Object {
    // Once, with the adapter's index.
    IntAction InitializedEvent;
    BooleanAction VideoLoaded;
    BaseAction<> VideoRewarded;
    // The video has closed or failed to display, with or without a reward.
    BaseAction<> VideoEnded;
    BooleanAction OnBannerShow;
};

// The base of the ad-network adapters, which are components of the ad service's node. The service sets up those that it
// selects, and uses one from the moment it reports itself initialised. A format that an adapter does not override is
// one that it does not serve: it is never ready, and its commands do nothing.
class AdsInstance : public Component {
public:
    // The last characters of an identifier, for the log; empty if it is shorter.
    static std::string GetLast(const std::string& source, std::size_t tailLength);

    bool isDefault = true;
    bool testAds = false;
    bool showBanner = true;
    bool ConsentReady = false;
    bool Initialized = false;

    virtual void SetupAction(int index, AdapterEvents& events, bool bannerShow);
    virtual bool IsInitialized() const = 0;
    // Whether the remote mediation_platform names this adapter.
    virtual bool IsRemoteActive() const = 0;
    // Drops what is loaded and loads again.
    virtual void RequestNewAds() {}

    virtual bool LoadNative() const;
    virtual bool LoadMrec() const;
    virtual bool LoadCollapsible() const;
    virtual void LoadGDPR() {}
    virtual void OnTrackingYes(bool value) {}
    virtual void FillTestAdsId() {}
    virtual void EnableTestAds() { testAds = true; }
    virtual void ShowId() {}
    virtual void ShowDebugger() {}

    virtual void LoadVideoAds() {}
    virtual bool IsVideoAdsReady() const { return false; }
    virtual void ShowVideoAds() {}
    virtual bool VideoIsShowing() const { return false; }

    virtual bool IsInterstitialReady() const { return false; }
    virtual void ShowInterstitial(bool isOnFocus) {}
    virtual bool IntersIsShowing() const { return false; }

    virtual bool IsAppOpenAdsReady() const { return false; }
    virtual bool ShowAppOpenAds() { return false; }

    virtual void CheckShowBanner() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}
    virtual bool BannerIsShowing() const { return false; }

    virtual bool IsMrecBannerReady() const { return false; }
    virtual void ShowMrecBanner() {}
    virtual void HideMrecBanner() {}

    virtual bool IsNativeReady() const { return false; }
    virtual void ShowNativeBanner() {}
    virtual void HideNativeBanner() {}
    virtual void HideNative() { HideNativeBanner(); }
    // Tells whether it switched.
    virtual bool SwitchNativeBanner(bool toNative);

    virtual bool IsCollapsibleBannerReady() const { return false; }
    virtual void ShowCollapsibleBanner() {}
    virtual void HideCollapsibleBanner() {}

    virtual bool IsNativeAdReady() const { return false; }
    virtual INativeAd* GetNativeAd() { return nullptr; }
    virtual void HideNativeAd() {}

    // Stops the game clock.
    virtual void OnAdsShowed();
    // Lets the clock run, and starts what the service has to do after an ad.
    virtual void OnAdsClosed();
    virtual void ResetTimeShowOnFocusInter();

protected:
    // Reports to the service if the network is initialised and consent is settled.
    void CheckInitialized();
    // Only after SetupAction.
    AdapterEvents& Events() const { return *m_Events; }

private:
    Ref<AdapterEvents> m_Events;
    int m_Index = 0;
    bool m_IsNative = false;
};

}  // namespace scoop::sdk
