/*
 * Passes the game's advertising requests to the SDK's AdsManager, which is looked up anew for each
 * call. An interstitial or rewarded video is first checked for readiness, then counted, reported
 * as the current screen and shown with a record; its callback restores the scene's name before the
 * game continues. App-open advertisements skip the record and the screen name. With no service,
 * readiness questions answer false and banner commands do nothing, while the no-ads flag falls
 * back to a static one in AdsManager.
 */
#include "services/bridge/my_partner_bridge_ads.hpp"

#include "content/game_data_manager.hpp"
#include "foundation/simple_log.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "sdk/ads_analytics/events/event_names.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "services/bridge/my_partner_bridge_tracking.hpp"
#include "services/bridge/my_partner_sdk_bridge.hpp"
#include "shell/overlay/toast.hpp"

namespace scoop {
namespace {

using sdk::AdsManager;
using Player = MyPartnerSDKBridge;
using Tracking = MyPartnerBridge_Tracking;

AdsManager* Service() { return sdk::Kernel::Resolve<AdsManager>(); }

// Takes a member function of AdsManager, so the null test for yes-or-no questions is written once;
// no service counts as no.
bool Ask(bool (AdsManager::*question)() const) { return Service() && (Service()->*question)(); }

void Tell(void (AdsManager::*command)()) {
    if (AdsManager* service = Service()) (service->*command)();
}

// Fills the fields that both record types share; a Record must have mode, current_level and
// ads_item and be accepted by Player::Locate. The mode is a parameter because interstitials take
// it from the SDK's ParameterValueRetriever and rewarded videos from the game.
template <class Record>
Record AdRecord(const std::string& placement, const std::string& itemId, const std::string& mode) {
    Record record;
    Player::Locate(record, placement);
    record.mode = mode;
    record.current_level = GameDataManager::GetCurrentLevelGameplay();
    record.ads_item = itemId;
    return record;
}

}  // namespace

bool MyPartnerBridge_Ads::IsInterstitialReady() { return Ask(&AdsManager::IsInterstitialAdsReady); }

bool MyPartnerBridge_Ads::IsInterstitialValid(bool isOnFocus) {
    // The left side is true only if a service was found, so the right side uses the pointer
    // without a test.
    return IsInterstitialReady() && Service()->IsInterstitialAdsValid(Player::GetCurrentLevel(), true, isOnFocus);
}

void MyPartnerBridge_Ads::ShowAd_Interstitial(const std::string& placement, const std::string& itemId, Action action,
                                              const std::string& currentScene, int loadingIndex) {
    // An empty std::function throws when called, so a missing action becomes one that does
    // nothing.
    if (!action) action = [] {};
    // With nothing to show, the game continues at once, with no count and no change of screen.
    if (!IsInterstitialReady()) return action();

    Player::IncreaseCountNumberAdShow_Inter();
    Tracking::SetCurrentScreenName("IntersAds");
    const auto record =
        AdRecord<sdk::KelvoLogShowInterstitial>(placement, itemId, sdk::Kernel::ParameterValueRetriever().Mode());
    // Captures copies, because the callback may run after the caller's strings are gone.
    const auto afterAd = [currentScene, action] {
        Tracking::SetCurrentScreenName(currentScene);
        action();
    };
    Service()->ShowInterstitial(record, false, true, afterAd, loadingIndex);
}

bool MyPartnerBridge_Ads::IsRewardedVideoReady() { return Ask(&AdsManager::IsVideoAdsReady); }

void MyPartnerBridge_Ads::ShowAd_RewardedVideo(const std::string& itemId, const std::string& itemType,
                                               const std::string& placement, std::function<void(bool)> rewardAction,
                                               const std::string& currentScene) {
    if (!rewardAction) rewardAction = [](bool) {};
    if (!IsRewardedVideoReady()) {
        Toast::getInstance().showToast("No videos available!", 3);
        return rewardAction(false);
    }

    auto record = AdRecord<sdk::KelvoLogVideoRewarded>(placement, itemId, Player::GetCurrentGameMode());
    record.item_type = itemType;
    record.item_id = itemId;
    Player::IncreaseCountNumberAdShow_RewardedVideo();
    Tracking::SetCurrentScreenName("RewardedAds");
    // Both outcomes go through this one function, which holds copies of the strings. The game gets
    // its answer before the attribution event, which is sent only for a reward.
    const auto finish = [=](bool rewarded) {
        Tracking::SetCurrentScreenName(currentScene);
        rewardAction(rewarded);
        if (rewarded)
            Tracking::SendEventAF(EnumName(EventNameUA::video_rewarded),
                                  {{"item_type", itemType}, {"item_id", itemId}});
    };
    Service()->ShowVideoAds([finish] { finish(true); }, record, [finish] { finish(false); });
}

void MyPartnerBridge_Ads::AddRewardedVideoLoadedEvent(std::function<void(bool)> onLoaded, const Object* owner) {
    if (AdsManager* service = Service()) service->AddOnVideoLoaded(std::move(onLoaded), owner);
}

bool MyPartnerBridge_Ads::IsAppOpenReady() { return Ask(&AdsManager::IsAppOpenAdsReady); }

void MyPartnerBridge_Ads::ShowAd_AppOpen(const std::string& screen, Action action) {
    if (IsAppOpenReady()) {
        Player::IncreaseCountNumberAdShow_AppOpen();
        Service()->ShowAppOpenAds();
    } else {
        SimpleLog::Log("App Open Ad not ready");
    }
    if (action) action();
}

void MyPartnerBridge_Ads::LogAppOpenRevenue(double revenue, const std::string& precision,
                                            const std::string& currencyCode) {
    // A missing FireBaseController does not stop the revenue record; it then carries an empty
    // instance id.
    const auto* analytics = sdk::Kernel::Resolve<sdk::FireBaseController>();
    sdk::KelvoAnalyticTracker::LogRevenue(sdk::AdsPlatform::googleadmob, "appOpenAdapter", revenue, precision,
                                          sdk::AdTypeLog::app_open, analytics ? analytics->FirebaseInstanceId : "",
                                          "app_open", currencyCode);
}

void MyPartnerBridge_Ads::ShowAd_Banner() { Tell(&AdsManager::ShowBanner); }

void MyPartnerBridge_Ads::HideAd_Banner() { Tell(&AdsManager::HideBanner); }

bool MyPartnerBridge_Ads::IsBannerShowing() { return Ask(&AdsManager::IsBannerShowing); }

void MyPartnerBridge_Ads::ShowAd_MRECBanner() { Tell(&AdsManager::ShowMrecBanner); }

void MyPartnerBridge_Ads::HideAd_MRECBanner() { Tell(&AdsManager::HideMrecBanner); }

bool MyPartnerBridge_Ads::IsAdReady_MRECBanner() { return Ask(&AdsManager::IsMrecBannerReady); }

bool MyPartnerBridge_Ads::IsNoAds() { return Service() ? Service()->IsNoAds() : AdsManager::NoAds(); }

void MyPartnerBridge_Ads::SetNoAds(bool noAds) {
    // Chooses between the service and the static flag just as IsNoAds does, so a value is written
    // where a read in the same state looks for it.
    if (Service())
        Tell(noAds ? &AdsManager::EnableNoAds : &AdsManager::DisableNoAds);
    else
        AdsManager::SetNoAds(noAds);
}

}  // namespace scoop
