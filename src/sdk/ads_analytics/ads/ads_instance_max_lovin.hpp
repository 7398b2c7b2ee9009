#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ads.hpp"
#include "sdk/ads_analytics/ads/ads_instance.hpp"

namespace scoop::sdk {

// The adapter that serves ads, through the outside mediation. It keeps one ad of each format loaded, loads again after
// each close, retries failed loads with a growing delay, and reports states, durations and revenue. An empty unit
// identifier switches its format off. Native and collapsible ads are not served.
class AdsInstanceMaxLovin : public AdsInstance {
public:
    static constexpr const char *TestBannerId = "test-unit-banner", *TestInterstitialId = "test-unit-interstitial",
                                *TestVideoId = "test-unit-rewarded", *TestOpenId = "test-unit-app-open",
                                *TestMrecBannerId = "", *TestNativeBannerId = TestBannerId;

    std::string sdkKey;
    std::vector<std::string> testDeviceIds;
    // The built-in unit identifiers.
    std::string bannerId, interstitialId, videoId, openId, mrecBannerId, nativeBannerId;
    // On the very first run, consent waits for the mediation's initialisation.
    bool waitMaxPolicy = false;
    bool showDebugger = false;
    // Registers this device as a test device.
    bool test = false;
    // Gives the banner a black background.
    bool setBannerBgr = false;
    // At the bottom centre, mrecPosY lifts the rectangle above the banner; otherwise a point other than 0, 0 replaces
    // the preset position.
    platform::AdPosition mrecPos = platform::AdPosition::BottomCenter;
    float mrecPosX = 0, mrecPosY = 0;

    // Worked out at every use: the test unit, else the remote override, else by level, else remote, else built in.
    std::string BannerId() const;
    std::string InterstitialId() const;
    std::string VideoId() const;
    std::string OpenId() const;
    std::string MRECBannerId() const;
    std::string NativeBannerId() const;

    void SetupAction(int index, AdapterEvents& events, bool bannerShow) override;
    // Starts the mediation for the given user, and nothing else.
    void SetupAdmob(const std::string& testDevices) const;
    bool IsInitialized() const override { return Initialized; }
    bool IsRemoteActive() const override;
    void RequestNewAds() override;
    void OnTrackingYes(bool value) override;
    void ShowId() override;
    void OnApplicationFocus(bool focused) override;

    bool IsVideoAdsReady() const override { return IsReady(Format::Rewarded); }
    void ShowVideoAds() override;
    bool VideoIsShowing() const override { return IsShowing(Format::Rewarded); }
    bool IsInterstitialReady() const override { return IsReady(Format::Interstitial); }
    void ShowInterstitial(bool isOnFocus) override;
    bool IntersIsShowing() const override { return IsShowing(Format::Interstitial); }
    bool IsAppOpenAdsReady() const override { return IsReady(Format::AppOpen); }
    bool ShowAppOpenAds() override;

    void CheckShowBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    // Destroys the rectangle too.
    void DestroyBanner() override;
    bool BannerIsShowing() const override { return IsShowing(Format::Banner); }
    bool IsMrecBannerReady() const override;
    void ShowMrecBanner() override;
    void HideMrecBanner() override;
    void DestroyMrecBanner();

    // For a mediation that reports these moments. The shipped one does not, so an interstitial never stops the clock.
    void HandleOnInterstitialAdOpened();
    void HandleOnInterstitialAdLeavingApplication();
    void HandleOnAppOpenAdLeavingApplication();
    void HandleBannerAdOpened();
    void HandleBannerAdClosed();

private:
    using Format = platform::AdFormat;
    struct Slot {
        AdsState state = AdsState::NotStart;
        int failedLoads = 0;
        // That of the ad last loaded.
        std::string network;
        bool subscribed = false;
    };

    static void PostAdsState(const char* adsType, const char* adsState);
    static void PostDuration(const platform::AdInfo& ad);

    void HandleInitCompleteAction();
    Slot& SlotOf(Format format) { return m_Slots[static_cast<int>(format)]; }
    AdsState StateOf(Format format) const { return m_Slots[static_cast<int>(format)].state; }
    std::string UnitId(Format format) const;
    bool IsReady(Format format) const;
    bool IsShowing(Format format) const { return StateOf(format) == AdsState::Showing; }

    void Request(Format format);
    void RequestAfter(float seconds, Format format);
    // Requests again after a delay that grows with each failure, and gives that delay.
    int Retry(Format format);
    void RequestFullScreen(Format format);
    void RequestBanner();
    void RequestMrecBanner();
    void CreateMrec(const std::string& unitId) const;

    // Once for each format, by the first request that reaches the mediation.
    void Subscribe(Format format);
    void SubscribeRewarded(platform::AdEvents& events);
    void SubscribeInterstitial(platform::AdEvents& events);
    void SubscribeAppOpen(platform::AdEvents& events);
    void SubscribeBanner(platform::AdEvents& events);
    void SubscribeMrec(platform::AdEvents& events);
    void OnBannerLoaded(const platform::AdInfo& ad);
    void ReportRevenue(Format format, const platform::AdInfo& ad);

    std::array<Slot, 5> m_Slots;
    std::string m_LastBannerId;
    double m_LastTimeFocus = 0;
};

}  // namespace scoop::sdk
