#pragma once

#include <string>

#include "services/ads/travin_ad_utils.hpp"

namespace scoop {

// The gates before an advertisement (cheat mode, removed advertisements, the network, the remove-ads offer) and the
// calls into the publisher SDK and the app-open manager. Every request answers exactly once.
class TravinAdsManager {
public:
    // `currentScene` is the screen name that analytics go back to afterwards.
    static void ShowAd_Interstitial(const std::string& placement, const std::string& itemId, Action action,
                                    const std::string& currentScene);
    static void ShowAd_RewardedVideo(const std::string& itemId, const std::string& itemType,
                                     const std::string& placement, AdResultCallback reward,
                                     const std::string& currentScene);
    static Task<bool> ShowAd_RewardedVideoAsync(const std::string& buttonName);
    static void ShowAd_AppOpen(const std::string& placement, Action action = {});

    static bool IsInterstitialReady();
    static bool IsInterstitialValid(bool isOnFocus);
    static bool IsRewardedVideoReady();
    static bool IsAppOpenReady();

    static void ShowAd_Banner();
    static void ShowAd_MRECBanner();
    static void HideAd_Banner();
    static void HideAd_MRECBanner();
    static void OnBuyNoAdsResult(bool success);

    static bool CheckRemoveAds() { return TravinAdUtils::CheckRemoveAds(); }
    static bool CheckRemoveAds_RewardedVideo() { return TravinAdUtils::CheckRemoveAds_RewardedVideo(); }
    static bool ShouldShowMRECByPopup(const std::string& popupName, bool defaultValue) {
        return TravinAdUtils::ShouldShowMRECT(popupName, defaultValue);
    }

    // Test tools.
    static void ShowDebugInspector();
    static void SetupTestENV();
    static void SetTestDevice(const std::string& advertisingId);
};

}  // namespace scoop
