#pragma once

#include <functional>
#include <string>

#include "engine/core/task.hpp"
#include "services/ads/show_ads_inter_step.hpp"

namespace scoop {

using AdResultCallback = std::function<void(bool)>;

// What screens call to show advertisements. Every request answers exactly once, at once or when the advertisement is
// over, so wrap a callback that uses `this` in Guard. A callback may be empty.
class TravinAdUtils {
public:
    // Whether interstitials, banners and app-open advertisements are removed.
    static bool CheckRemoveAds();
    // Whether rewarded videos are skipped and their rewards granted at once.
    static bool CheckRemoveAds_RewardedVideo();
    static void SetRemoveAds(bool isRemoveAds);
    // Sets the other advertisements' flag too.
    static void SetRemoveAds_RewardedVideo(bool isRemoveAds);

    // The answer is always true, whether or not anything was shown.
    static void ShowInterstitial(const std::string& placement, AdResultCallback action = {});
    // `step` is the name of a ShowAdsInter_Step.
    static bool ShouldShowInter_ByStep(const std::string& step, int defaultValue);
    // A hook with nothing to do: the SDK reloads by itself.
    static void CheckReloadAd_Interstitial() {}

    // The answer is whether the reward is granted: false when offline, with no video ready, or for one that failed or
    // was closed early.
    static void ShowRewardedVideo(const std::string& buttonName, AdResultCallback callbackAction);
    static Task<bool> ShowRewardedVideoAsync(const std::string& buttonName);
    static bool CheckCanUseSkipAdsToken() { return false; }

    static bool IsAppOpenAdsReady();
    static void ShowAppOpenAds(const std::string& placement, Action action = {});

    static bool ShouldShowBanner();
    // Returns whether a banner is showing.
    static bool ShowBanner();
    static void HideBanner();
    // A popup asks this first, then ShowMRECBanner, and makes room when both are true.
    static bool ShouldShowMRECT(const std::string& popupName, bool defaultValue);
    static bool ShowMRECBanner();
    static void HideMRECBanner();
};

}  // namespace scoop
