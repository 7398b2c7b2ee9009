#pragma once

// The adapters that serve no real ads. Both are ready as soon as they are set up.

#include <string>
#include <vector>

#include "sdk/ads_analytics/ads/ads_instance.hpp"

namespace scoop::sdk {

// The stand-by: it always has a video, and pays for it at once without showing anything. Its network's settings are
// kept for a port that serves it; nothing here reads them.
class AdsInstanceAdmob : public AdsInstance {
public:
    AdsInstanceAdmob();

    bool loadGDPR = false;
    std::string androidAppId, iosAppId;
    std::vector<std::string> testDeviceIds;
    std::string bannerId, interstitialId, videoId, openId;
    std::string bannerId_ios, interstitialId_ios, videoId_ios, openId_ios;

    const std::string& AndroidAppId() const { return androidAppId; }
    const std::string& IosAppId() const { return iosAppId; }
    void ResetGDPR() {}

    void SetupAction(int index, AdapterEvents& events, bool bannerShow) override;
    bool IsInitialized() const override { return true; }
    bool IsRemoteActive() const override { return false; }
    void RequestNewAds() override { LoadVideoAds(); }
    void LoadVideoAds() override { Events().VideoLoaded(true); }
    bool IsVideoAdsReady() const override { return true; }
    void ShowVideoAds() override;
};

// Holds the place of a second network, and serves nothing.
class AdsInstanceIronSource : public AdsInstance {
public:
    AdsInstanceIronSource();

    // The network's application key, nine hexadecimal digits; nothing reads it.
    std::string sdkKey;

    void SetupAction(int index, AdapterEvents& events, bool bannerShow) override;
    bool IsInitialized() const override { return true; }
    bool IsRemoteActive() const override;
};

// A native ad with nothing to show.
class AdmobNativeAd : public INativeAd {
public:
    void ShowNativeAds(Text&, Image&, Node&) override {}
    void ShowNativeAds(Text&, Image&, Node&, Node&) override {}
};

}  // namespace scoop::sdk
