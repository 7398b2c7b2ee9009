/*
 * Decides for an advertisement request whether to answer it at once, let the remove-ads offer take
 * its place or hand it to an advertisement source. A refused interstitial or app-open request
 * still runs its action, so the game goes on as if the advertisement were over, while a rewarded
 * one reports whether the reward is due. Callbacks given to the bridge for these three kinds are
 * wrapped so that the loading overlay is hidden before the game's own code runs.
 */
#include "services/ads/travin_ads_manager.hpp"

#include "content/config/build_configs.hpp"
#include "data/game_enums.hpp"
#include "engine/core/log.hpp"
#include "engine/core/task.hpp"
#include "engine/render/gl/device.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/utils/device_utils.hpp"
#include "platform/ads.hpp"
#include "platform/device.hpp"
#include "services/ads/my_admob_app_open_ad_manager.hpp"
#include "services/ads/remove_ads_offer_port.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/bridge/my_partner_bridge_ads.hpp"
#include "services/bridge/my_partner_sdk_bridge.hpp"
#include "shell/overlay/popup_loading.hpp"
#include "shell/overlay/toast.hpp"

namespace scoop {
namespace {

using Bridge = MyPartnerBridge_Ads;

// The overlay goes by itself, also when the advertisement is slow to report.
void ShowLoadingBriefly() { PopupLoading::ShowWithDelay("Loading", 1); }

// The action must not be empty, since the wrapper calls it without a check.
Action AfterHidingLoading(Action action) {
    return [action = std::move(action)] {
        PopupLoading::Hide();
        action();
    };
}

bool UsesOwnAppOpenAds() { return BuildConfigs::NullableInstance()->USE_ADMOB_APP_OPEN; }

}  // namespace

void TravinAdsManager::ShowAd_Interstitial(const std::string& placement, const std::string& itemId, Action action,
                                           const std::string& currentScene) {
    // An empty action becomes one that does nothing, so the paths below can call or wrap it
    // without asking again.
    if (!action) action = [] {};
    // Validity is checked before the offer, so the offer is not made when there is no interstitial
    // for it to replace.
    if (CheckRemoveAds() || !Bridge::IsInterstitialValid(false)) return action();

    // Captures by copy: the offer may run this after the function has returned, when the reference
    // parameters may be gone.
    const auto show = [=] {
        Bridge::ShowAd_Interstitial(placement, itemId, AfterHidingLoading(action), currentScene, 0);
    };
    if (!RemoveAdsOfferPort::CheckShouldShowOffer(GameEnums::AdType::Interstitial, action, show)) show();
    GameTracking::TrackInterAds(placement);
}

void TravinAdsManager::ShowAd_RewardedVideo(const std::string& itemId, const std::string& itemType,
                                            const std::string& placement, AdResultCallback reward,
                                            const std::string& currentScene) {
    if (!reward) reward = [](bool) {};
    // Checked before the network, so a player whose rewarded advertisements are removed gets the
    // reward offline too.
    if (CheckRemoveAds_RewardedVideo()) return reward(true);
    if (!MyUtils::CheckInternet()) {
        Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeString("internet_required", "Please connect to internet",
                                             LanguageCategory::Settings),
            3);
        return reward(false);
    }

    // The overlay goes first, then the reward is given, and only a granted one is tracked. Rewards
    // given without a video do not pass through here and are not counted.
    const auto onResult = [reward, placement](bool rewarded) {
        PopupLoading::Hide();
        reward(rewarded);
        if (rewarded) GameTracking::TrackRewardAds(placement);
    };
    const auto show = [=] {
        ShowLoadingBriefly();
        Bridge::ShowAd_RewardedVideo(itemId, itemType, placement, onResult, currentScene);
    };
    // A purchase made in the offer earns the reward without a video.
    const Action onBought = AfterHidingLoading([reward] { reward(true); });
    if (!RemoveAdsOfferPort::CheckShouldShowOffer(GameEnums::AdType::RewardedVideo, onBought, show)) show();
}

Task<bool> TravinAdsManager::ShowAd_RewardedVideoAsync(const std::string& buttonName) {
    const Completion<bool> result;
    ShowAd_RewardedVideo(
        buttonName, buttonName, buttonName, [result](bool rewarded) { result.Complete(rewarded); },
        MyPartnerSDKBridge::GetCurrentGameMode());
    return result.GetTask();
}

void TravinAdsManager::ShowAd_AppOpen(const std::string& placement, Action action) {
    if (!action) action = [] {};
    if (CheckRemoveAds()) return action();
    ShowLoadingBriefly();
    // The app-open manager gets the bare action, while the bridge gets one that also hides the
    // overlay.
    if (UsesOwnAppOpenAds())
        MyAdmobAppOpenAdManager::Instance().ShowAppOpenAd(placement, action);
    else
        Bridge::ShowAd_AppOpen(placement, AfterHidingLoading(action));
}

bool TravinAdsManager::IsInterstitialReady() { return Bridge::IsInterstitialReady(); }

bool TravinAdsManager::IsInterstitialValid(bool isOnFocus) { return Bridge::IsInterstitialValid(isOnFocus); }

bool TravinAdsManager::IsRewardedVideoReady() { return Bridge::IsRewardedVideoReady(); }

bool TravinAdsManager::IsAppOpenReady() {
    // Asks the same source that ShowAd_AppOpen uses, so the answer is about the advertisement that
    // would be shown.
    return UsesOwnAppOpenAds() ? MyAdmobAppOpenAdManager::Instance().IsAdAvailable() : Bridge::IsAppOpenReady();
}

void TravinAdsManager::ShowAd_Banner() {
    if (!CheckRemoveAds()) Bridge::ShowAd_Banner();
}

void TravinAdsManager::ShowAd_MRECBanner() {
    if (!CheckRemoveAds()) Bridge::ShowAd_MRECBanner();
}

void TravinAdsManager::HideAd_Banner() { Bridge::HideAd_Banner(); }

void TravinAdsManager::HideAd_MRECBanner() { Bridge::HideAd_MRECBanner(); }

void TravinAdsManager::OnBuyNoAdsResult(bool success) {
    // A false result changes nothing on screen: hidden banners stay hidden until they are
    // requested again.
    if (!success) return;
    HideAd_Banner();
    HideAd_MRECBanner();
}

void TravinAdsManager::ShowDebugInspector() { platform::Ads().ShowDebugger(); }

void TravinAdsManager::SetupTestENV() {
    platform::Device().RequestAdvertisingId([](const platform::AdvertisingId& answer) {
        Log::Info("AdvertisingId {} {} {}", answer.id, answer.trackingEnabled, answer.error);
        // The identifier arrives in the callback, so the test device can only be set from there.
        SetTestDevice(answer.id);
    });
}

void TravinAdsManager::SetTestDevice(const std::string& advertisingId) {
    platform::Ads().SetTestDevices({advertisingId});
}

}  // namespace scoop
