#pragma once

#include <functional>
#include <string>

#include "engine/core/object.hpp"

namespace scoop {

// The game's requests to the publisher SDK's ad service, each with its analytics record and its count. A request
// answers exactly once. Before the SDK runs, no advertisement is ready.
class MyPartnerBridge_Ads {
public:
    static bool IsInterstitialReady();
    // Whether one is ready and the SDK's rules allow it now.
    static bool IsInterstitialValid(bool isOnFocus);
    static void ShowAd_Interstitial(const std::string& placement, const std::string& itemId, Action action,
                                    const std::string& currentScene, int loadingIndex);

    static bool IsRewardedVideoReady();
    static void ShowAd_RewardedVideo(const std::string& itemId, const std::string& itemType,
                                     const std::string& placement, std::function<void(bool)> rewardAction,
                                     const std::string& currentScene);
    static void AddRewardedVideoLoadedEvent(std::function<void(bool)> onLoaded, const Object* owner = nullptr);

    static bool IsAppOpenReady();
    // The action does not wait for the advertisement to close.
    static void ShowAd_AppOpen(const std::string& screen, Action action);
    // For the app-open advertisements that the game loads by itself.
    static void LogAppOpenRevenue(double revenue, const std::string& precision, const std::string& currencyCode);

    static void ShowAd_Banner();
    static void HideAd_Banner();
    static bool IsBannerShowing();
    static void ShowAd_MRECBanner();
    static void HideAd_MRECBanner();
    static bool IsAdReady_MRECBanner();

    // The SDK's own no-ads flag.
    static bool IsNoAds();
    static void SetNoAds(bool noAds);
};

}  // namespace scoop
