/*
 * Passes moments of play to the publisher's bridge, and funnel steps to a watcher inside the
 * program. The record methods drop the call for a tester; those for levels and resources also fill
 * the bridge's longer argument lists with fixed values. AdsLog and InappLog take another path:
 * they build a funnel name and a step and call FunnelLog, which has no tester check and hands the
 * step to whatever WatchFunnel installed. LogOpenShop and LogShowUI need the game data record as
 * well, since they report its game start count.
 */
#include "services/analytics/my_partner_sdk.hpp"

#include <fmt/format.h>

#include "data/db_helper.hpp"
#include "foundation/simple_log.hpp"
#include "sdk/ads_analytics/events/event_catalogue.hpp"
#include "services/bridge/my_partner_bridge_tracking.hpp"
#include "services/bridge/my_partner_sdk_bridge.hpp"
#include "shell/game_utils.hpp"

namespace scoop {

using Bridge = MyPartnerBridge_Tracking;

namespace {

// The static is built on the first call, so a watcher can be installed during start-up whatever
// the order in which other statics are built. It is returned by reference so that WatchFunnel can
// replace it in place.
std::function<void(const FunnelStep&)>& FunnelWatcher() {
    static std::function<void(const FunnelStep&)> watcher;
    return watcher;
}

}  // namespace

void MyPartnerSDK::LevelLog(int level, TimeSpan duration, int wave, const std::string& difficulty,
                            GameEnums::LevelStatus status) {
    if (GameUtils::IsTester()) return;
    // The cast to int drops any fraction of a second, so a pass after 95.8 seconds is reported as
    // 95.
    if (status == GameEnums::LevelStatus::Start)
        Bridge::LogLevelStart(level, true, sdk::StartLevelType::New, "", 0);
    else if (status == GameEnums::LevelStatus::Pass)
        Bridge::LogLevelEnd(level, 0, true, static_cast<int>(duration.TotalSeconds()), true, "", 0, 0, 0, "", 0);
}

void MyPartnerSDK::ResourceLog(GameEnums::ResourceFlowType flowType, const std::string& itemType,
                               const std::string& itemId, const std::string& currency, std::int64_t amount,
                               const std::string& placement) {
    if (GameUtils::IsTester()) return;
    // Only Sink is reported as spending. Any other flow type falls through to earning, so a member
    // added to the enum would count as earned until it gets its own branch.
    if (flowType == GameEnums::ResourceFlowType::Sink)
        Bridge::LogSpendCurrency(itemId, itemType, static_cast<int>(amount), "Default", placement, "", "");
    else
        Bridge::LogEarnCurrency(itemId, itemType, static_cast<int>(amount), "Default", placement, "", "", false);
}

void MyPartnerSDK::LogScreenView(const std::string& screen) {
    if (GameUtils::IsTester()) return;
    SimpleLog::Log("MyPartnerSDK: Log screen: " + screen);
    Bridge::SetCurrentScreenName(screen);
}

void MyPartnerSDK::LogClickIcon(const std::string& icon, const std::string& placement) {
    if (GameUtils::IsTester()) return;
    SimpleLog::Log("MyPartnerSDK: Log Click Icon: " + icon + " - " + placement);
    Bridge::ClickIcon(icon, placement);
}

void MyPartnerSDK::LogOpenShop(const std::string& placement) {
    const auto gameData = DBHelper::GetGameData();
    // The record can be null, so it is tested before the start count is read; without it the
    // opening goes unreported.
    if (gameData && !GameUtils::IsTester()) Bridge::LogOpenShop(gameData->data.game_start_count, placement);
}

void MyPartnerSDK::LogShowUI(const std::string& openBy, const std::string& name, const std::string& screen,
                             const std::string& placement, const std::string& action) {
    const auto gameData = DBHelper::GetGameData();
    if (gameData && !GameUtils::IsTester())
        Bridge::LogShowUI(openBy, gameData->data.game_start_count, name, screen, placement, action);
}

void MyPartnerSDK::LogBuyShopItem(const std::string& itemType, const std::string& itemId, float value,
                                  const std::string& currency, bool isFirstBuy) {
    if (!GameUtils::IsTester()) Bridge::LogBuyShopItem(itemType, itemId, value, currency, isFirstBuy);
}

void MyPartnerSDK::FunnelLog(const std::string& funnelName, const std::string& action, int priority) {
    // An empty std::function tests false, so nothing is called when no one watches. The watcher
    // runs inside this call and is held by reference, so it must not call WatchFunnel itself: that
    // would replace the function while it is running.
    if (const auto& watcher = FunnelWatcher()) watcher({funnelName, action, priority});
}

void MyPartnerSDK::WatchFunnel(std::function<void(const FunnelStep&)> watcher) { FunnelWatcher() = std::move(watcher); }

void MyPartnerSDK::AdsLog(GameEnums::AdType type, const std::string& adWhere, const std::string& adPrecision,
                          double adRev, const std::string& adNetwork, const std::string& adMediation) {
    const std::string funnel = EnumName(FunnelName::monetize_iaa);
    // The running count comes from the bridge and serves as both the step's name and its priority.
    // With a count of 3, a rewarded video gives the funnel "monetize_iaa_RewardedVideo", the
    // action "Reward_3" and priority 3. Other ad types make no step.
    if (type == GameEnums::AdType::RewardedVideo) {
        const int count = MyPartnerSDKBridge::GetNumberCompleteRewardedAds();
        FunnelLog(funnel + "_RewardedVideo", fmt::format("Reward_{}", count), count);
    } else if (type == GameEnums::AdType::Interstitial) {
        const int count = MyPartnerSDKBridge::GetNumberCompleteInterAds();
        FunnelLog(funnel + "_Inter", fmt::format("Inter_{}", count), count);
    }
}

void MyPartnerSDK::InappLog(const std::string& productId, const std::string& purchaseToken) {
    // The product id is the action, so purchases of different products are separate steps of one
    // funnel, all with priority 0.
    FunnelLog(EnumName(FunnelName::monetize_iap), productId, 0);
}

}  // namespace scoop
