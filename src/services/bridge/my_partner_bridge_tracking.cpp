/*
 * Turns game events into two kinds of analytics traffic. Detailed events fill an SDK record field
 * by field and hand it over with Post; user-acquisition events are a name, built from an enum
 * member and often a level or count, and go to the attribution service alone or to Firebase as
 * well. LogLevelStart and LogLevelEnd do both in turn. The game mode and the saved advertisement
 * counts come from MyPartnerSDKBridge at the moment of the call.
 */
#include "services/bridge/my_partner_bridge_tracking.hpp"

#include <fmt/format.h>

#include <cmath>

#include "foundation/simple_log.hpp"
#include "sdk/ads_analytics/app_flyer_controller.hpp"
#include "sdk/ads_analytics/events/event_names.hpp"
#include "sdk/ads_analytics/events/log_parameter.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "services/bridge/my_partner_sdk_bridge.hpp"

namespace scoop {
namespace {

using Player = MyPartnerSDKBridge;

// Gives a name to the true that some records pass to Post; the others rely on Post's default, so
// the choice is made record by record.
constexpr bool kAlsoToAttribution = true;

void SendToBoth(const std::string& name) {
    MyPartnerBridge_Tracking::SendEventAF(name);
    MyPartnerBridge_Tracking::SendEventFireBase(name);
}

// Joins event and level with an underscore, logs the result and sends it to both services. The
// caller formats the level, since start and completion write it differently.
void SendLevelEvent(EventNameUA event, const std::string& levelText) {
    const std::string name = EnumName(event) + "_" + levelText;
    SimpleLog::Log("Tracking: " + name);
    SendToBoth(name);
}

// The first occurrence goes by the bare name.
std::string Counted(EventNameUA event, int count) {
    // For complete_rwd, 1 gives complete_rwd, 2 gives complete_rwd_02 and 100 gives
    // complete_rwd_100; a count of 0, as read without saved data, gives complete_rwd_00.
    return count == 1 ? EnumName(event) : fmt::format("{}_{:02}", EnumName(event), count);
}

// Works on the common base, so it serves both the start and the end record; the mode is the one in
// force when the event is logged.
void DescribePlay(sdk::KelvoLogLevelStartEndBase& record, const std::string& continueWith, int continueTimes) {
    record.mode = Player::GetCurrentGameMode();
    record.continue_with = continueWith;
    record.continue_times = continueTimes;
}

// Record must offer the three fields set here and be accepted by Player::Locate. It appears only
// as the return type, so callers have to name it in angle brackets.
template <class Record>
Record CurrencyRecord(const std::string& name, const std::string& type, int value, const std::string& placement) {
    Record record;
    Player::Locate(record, placement);
    record.virtual_currency_name = name;
    record.virtual_currency_type = type;
    record.value = value;
    return record;
}

}  // namespace

// Each call posts a new screen view. Nothing is remembered here, so whoever reports a temporary
// screen must report the earlier one again afterwards.
void MyPartnerBridge_Tracking::SetCurrentScreenName(const std::string& screen) {
    sdk::KelvoLogScreenView record;
    record.screen_name = record.screen_class = screen;
    record.Post();
}

void MyPartnerBridge_Tracking::LogLevelStart(int level, bool isFirstPlay, sdk::StartLevelType type,
                                             const std::string& continueWith, int continueTimes) {
    sdk::KelvoLogLevelStart record;
    record.level = level;
    record.phase = 0;
    record.is_first_play = isFirstPlay;
    record.start_level_type = type;
    // Of the records filled here, only this one sets the flag.
    record.setUserProperty = true;
    DescribePlay(record, continueWith, continueTimes);
    record.Post();
    LogStartLevelUA(level);
}

void MyPartnerBridge_Tracking::LogLevelEnd(int level, int useBoosterCount, bool success, int playTime, bool isFirstPlay,
                                           const std::string& loseCause, int moveCount, int score, int defaultTime,
                                           const std::string& continueWith, int continueTimes) {
    // Swapping level with playTime, or success with isFirstPlay, would still compile, since each
    // pair has one type; keep the order when editing.
    sdk::KelvoLogLevelEnd record(level, 0, playTime, success, isFirstPlay);
    record.use_booster_count = useBoosterCount;
    record.lose_cause = loseCause;
    record.move_count = moveCount;
    record.score = score;
    record.default_time = defaultTime;
    DescribePlay(record, continueWith, continueTimes);
    record.Post(kAlsoToAttribution);
    LogCompleteLevelUA(level);
}

void MyPartnerBridge_Tracking::LogLevelUp(int level) {
    sdk::KelvoLogLevelUp record;
    record.level = level;
    record.Post();
}

void MyPartnerBridge_Tracking::LogUseBooster(int level, const std::string& name) {
    sdk::KelvoLogUseBooster record;
    record.level = level;
    record.phase = 0;
    record.name = name;
    record.Post(kAlsoToAttribution);
}

void MyPartnerBridge_Tracking::LogEventTutorialStart(const std::string& placement, int step) {
    sdk::KelvoLogTutorialBegin(placement, step).Post();
}

void MyPartnerBridge_Tracking::LogEventTutorialFinish(const std::string& placement, int step) {
    sdk::KelvoLogTutorialComplete(placement, step).Post(kAlsoToAttribution);
}

void MyPartnerBridge_Tracking::LogShowRate(sdk::ShowRateOpenBy who, sdk::ShowRateAction value) {
    sdk::KelvoLogShowRate record;
    record.open_by = who;
    record.action = value;
    record.Post();
}

void MyPartnerBridge_Tracking::ClickIcon(const std::string& icon, const std::string& placement) {
    sdk::KelvoLogClickIconShortcut record(icon);
    Player::Locate(record, placement);
    record.Post();
    SimpleLog::LogEvent("Tracking: click_icon_shortcut", sdk::EventValues{{"icon", icon}, {"placement", placement}});
}

// CurrencyRecord fills the common part; the rest says where the currency came from and what was
// spent for it. Six parameters are strings, so the compiler does not notice two of them exchanged.
void MyPartnerBridge_Tracking::LogEarnCurrency(const std::string& resourceName, const std::string& resourceType,
                                               int value, const std::string& placement, const std::string& source,
                                               const std::string& spendItemType, const std::string& spendItemId,
                                               bool isFirstBuy) {
    auto record = CurrencyRecord<sdk::KelvoLogEarnVirtualCurrency>(resourceName, resourceType, value, placement);
    record.source = source;
    record.spend_item_type = spendItemType;
    record.spend_item_id = spendItemId;
    record.is_first_buy = isFirstBuy;
    record.Post(kAlsoToAttribution);
}

// Mirrors LogEarnCurrency, with the item earned in place of the item spent. It also takes a
// screen, which is stored as given beside the placement.
void MyPartnerBridge_Tracking::LogSpendCurrency(const std::string& resourceName, const std::string& resourceType,
                                                int value, const std::string& screen, const std::string& placement,
                                                const std::string& earnItemType, const std::string& earnItemId) {
    auto record = CurrencyRecord<sdk::KelvoLogSpendVirtualCurrency>(resourceName, resourceType, value, placement);
    record.screen = screen;
    record.earn_item_type = earnItemType;
    record.earn_item_id = earnItemId;
    record.phase = 0;
    record.Post(kAlsoToAttribution);
}

void MyPartnerBridge_Tracking::LogCompleteSceneTime(int level, int milliseconds, const std::string& placement) {
    sdk::KelvoCompleteSceneTime record;
    record.level = level;
    record.millisecond = milliseconds;
    record.placement = placement;
    record.Post();
}

void MyPartnerBridge_Tracking::LogOpenShop(int level, const std::string& placement) {
    sdk::KelvoLogOpenShop record;
    record.level = level;
    record.placement = placement;
    record.Post();
}

void MyPartnerBridge_Tracking::LogShowUI(const std::string& openBy, int level, const std::string& name,
                                         const std::string& screen, const std::string& placement,
                                         const std::string& action) {
    sdk::KelvoLogShowUi record;
    record.name = name;
    record.open_by = openBy;
    record.level = level;
    record.screen = screen;
    record.placement = placement;
    record.action = action;
    record.Post();
}

void MyPartnerBridge_Tracking::LogBuyShopItem(const std::string& itemType, const std::string& itemId, float value,
                                              const std::string& currency, bool isFirstBuy) {
    sdk::KelvoLogBuyShopItem record;
    record.currency = currency;
    record.value = value;
    record.is_first_buy = isFirstBuy;
    record.item_id = itemId;
    record.item_type = itemType;
    record.Post(kAlsoToAttribution);
}

void MyPartnerBridge_Tracking::LogSpentTime(int level, const std::string& name, const std::string& screen,
                                            const std::string& placement, float seconds) {
    sdk::KelvoLogSpentTime record;
    record.level = level;
    record.screen = screen;
    record.placement = placement;
    record.name = name;
    // For example, 0.0625 s is 62.5 ms and gives 62, while 0.1875 s is 187.5 ms and gives 188.
    record.time_msec = std::llrint(seconds * 1000);  // Ties go to the even number.
    record.Post();
}

void MyPartnerBridge_Tracking::LogStartLevelUA(int level) {
    // Pads to at least three digits: level 7 gives start_level_007 and level 1234 gives
    // start_level_1234.
    SendLevelEvent(EventNameUA::start_level, fmt::format("{:03}", level));
}

void MyPartnerBridge_Tracking::LogCompleteLevelUA(int level) {
    // No padding here: level 7 gives complete_level_7.
    SendLevelEvent(EventNameUA::complete_level, std::to_string(level));
}

void MyPartnerBridge_Tracking::LogCompleteRewardAdsUA() {
    // The number is read from the saved data, not counted here, so whether the latest video is
    // included depends on the save being updated first.
    SendEventAF(Counted(EventNameUA::complete_rwd, Player::GetNumberCompleteRewardedAds()));
}

void MyPartnerBridge_Tracking::LogShowRewardAdsUA() { SendEventAF(EnumName(EventNameUA::video_rewarded)); }

void MyPartnerBridge_Tracking::LogShowAdsUA() {
    // The total covers rewarded, interstitial and app-open advertisements: 3, 4 and 1 give
    // paid_ad_impression_08.
    SendEventAF(Counted(EventNameUA::paid_ad_impression, Player::GetNumberShowedAds()));
}

void MyPartnerBridge_Tracking::LogCompleteRewardAds(int times) {
    // Here the caller supplies the count and the suffix has no padding: 1 or less gives
    // complete_rwd, 2 gives complete_rwd_2.
    SendToBoth(EnumName(EventNameEnum::complete_rwd) + (times > 1 ? fmt::format("_{}", times) : ""));
}

void MyPartnerBridge_Tracking::SendEventAF(const std::string& name, const sdk::EventValues& values) {
    // The controller is looked up at each send; while there is none, the event is dropped, not
    // kept for later.
    if (const auto* attribution = sdk::Kernel::Resolve<sdk::AppFlyerController>()) attribution->SendEvent(name, values);
}

void MyPartnerBridge_Tracking::SendEventFireBase(const std::string& name) {
    if (const auto* analytics = sdk::Kernel::Resolve<sdk::FireBaseController>()) analytics->LogEvent(name);
}

void MyPartnerBridge_Tracking::SendEventFireBase(const std::string& name,
                                                 const std::vector<sdk::LogParameter>& parameters) {
    if (const auto* analytics = sdk::Kernel::Resolve<sdk::FireBaseController>()) analytics->LogEvent(name, parameters);
}

}  // namespace scoop
