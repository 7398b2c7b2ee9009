/*
 * Turns what happens in the game into analytics events and keeps the player's counters that go
 * with them. Plain events are built as an EventData and leave through SendAsTexts. Play start,
 * match end, advertisement and purchase tracking also change the player's progress record, so
 * calling them twice for one occurrence counts it twice. TrackGamePlayStart raises the play count
 * that TrackGameEnd reports, so it has to run before the match ends. Without a player record,
 * plain events fall back to defaults, while the counting methods do nothing.
 */
#include "services/analytics/game_tracking.hpp"

#include <fmt/format.h>

#include "content/config/game_config_manager.hpp"
#include "data/db_helper.hpp"
#include "data/records/db_game_data.hpp"
#include "data/records/db_user_property.hpp"
#include "engine/core/date_time.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/simple_log.hpp"
#include "services/analytics/my_partner_firebase_tracking.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "services/analytics/travin_tracking_code.hpp"
#include "services/analytics/user_property.hpp"
#include "shell/game_utils.hpp"

namespace scoop {
namespace {

using CommonEvent = GameTracking_Game_Event;
using ModeEvent = GameTracking_Quorvane_Event;

// The name may be a literal or an enumeration member, which EventValue turns into its name. Values
// become texts as well, so a level_number of 3 is sent as "3", and a parameter without a value is
// left out.
void SendAsTexts(const EventValue& eventName, const EventData& data = {}) {
    TravinTracking::LogEvent(eventName.ToString(), data.ToTexts());
}

// Needed because EventValue would turn a bool into "True" or "False", while these events carry 1
// or 0.
int Flag(bool value) { return value ? 1 : 0; }

// The steps of the first journey being played, or null for a kind that has none.
const EnumTable* PlayedJourney() {
    // This setting wins over the journey's kind, which is not even looked at when it is on.
    if (GameConfigManager::CF_UNLOCK_SUPERMARKET_FIRST) return &EnumTableOf(Track_FirstJourney_SupermarketFirst{});
    const int kind = InGameManager::FIRST_JOURNEY_MODE;
    // The range is checked before the cast, so a mode below 0 or above Roll gives null instead of
    // an invalid enumeration member.
    if (kind < 0 || kind > static_cast<int>(IceCreamType::Roll)) return nullptr;
    return &FirstJourneySteps(static_cast<IceCreamType>(kind));
}

int UserLevel() {
    const auto gameData = DBHelper::GetGameData();
    // A player without a record is reported as level 1.
    return gameData ? gameData->level : 1;
}

// Builds the one set of parameters that the part-time and milk tea events share, so a change here
// affects both.
void SendServing(ModeEvent mode, int playTimes, bool isSuccess, int timeRemain, const std::string& requireInfo,
                 const std::string& itemName) {
    SendAsTexts(mode, {{"play_times", playTimes},
                       {"is_success", Flag(isSuccess)},
                       {"time_remain", timeRemain},
                       {"require_info", requireInfo},
                       {"item_name", itemName},
                       {"user_level", UserLevel()}});
}

// Writes into the caller's own data, which still holds the added entries after the call; Set
// replaces entries of the same name, so the same object can be used for another change. The record
// only decides whether to send: if it is null, nothing is sent and the data stays as it was.
void SendAssetChange(const DBGameData* gameData, const char* changeType, const std::string& type,
                     const std::string& location, EventData& data, const EventData& amounts = {}) {
    if (!gameData) return;
    data.Set("asset_type", type);
    data.Set("location", location);
    data.Set("change_type", changeType);
    // Amounts are stored as texts, so the caller finds "50" in the data afterwards and not the
    // number 50.
    for (const auto& [name, text] : amounts.ToTexts()) data.Set(name, text);
    SendAsTexts(TravinTrackingCode::asset_change, data);
}

// Passes the three numbers on as given, without checking that they agree. An increase from 100 to
// 150 would be Amounts(50, 150, 100): the change comes first and the value before it last.
EventData Amounts(std::int64_t change, std::int64_t after, std::int64_t before) {
    return {{"value_change", change}, {"value_after", after}, {"value_before", before}};
}

// The member pointers choose which two counters of the progress record go up, so both kinds of
// advertisement share this code. The first is the total that is logged and sent as a user
// property; the second is raised alongside it and only saved. With a total of 4, the record is
// saved with 5 and the property becomes "5". Without a record nothing is counted or sent.
void CountAd(int DBUserProperty::*watched, int DBUserProperty::*sinceOffer, const char* kind, const char* property,
             const std::string& location) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return;
    const int count = ++(gameData->data.*watched);
    ++(gameData->data.*sinceOffer);
    DBHelper::SaveGameData(*gameData, true);
    SimpleLog::Log(fmt::format("Count {} watched: {} - From: {}", kind, count, location));
    TravinTracking::SetFirebaseUserProperty(property, std::to_string(count));
}

void WriteMatchLines(const char* title, const EventData& data) {
    SimpleLog::Log(title);
    SimpleLog::LogEvent(title, data.ToTexts());
}

}  // namespace

void GameTracking::Track_LiveStream(const std::string& placement, int stepNumber, int totalStep,
                                    const std::string& material, float timePlayStep, bool isSuccess) {
    // The time is turned into text while it is still a float. As an EventValue it would become a
    // double first, and 0.1 would be sent as 0.10000000149011612.
    SendAsTexts(ModeEvent::live_stream, {{"placement", placement},
                                         {"material", material},
                                         {"time_play_step", fmt::to_string(timePlayStep)},
                                         {"step_number", stepNumber},
                                         {"user_level", UserLevel()},
                                         {"is_success", Flag(isSuccess)}});
}

void GameTracking::Track_FirstPlayStep(const std::string& stepName) {
    SendAsTexts(ModeEvent::first_play_step, {{"step_name", stepName}, {"user_level", UserLevel()}});
}

// Sends the step only during the first journey; Track_FirstPlayStep itself has no such condition.
void GameTracking::Track_FirstPlayStepInJourney(const std::string& stepName) {
    if (InGameManager::IS_FIRST_JOURNEY) Track_FirstPlayStep(stepName);
}

// Reports a step in two ways: to the funnel with its number from the journey's table, and as a
// first_play_step event. A name that the table does not know skips the funnel but is still sent as
// an event. Outside the first journey neither happens.
void GameTracking::Track_JourneyStep(const EnumTable& journey, const std::string& stepName) {
    if (!InGameManager::IS_FIRST_JOURNEY) return;
    if (const std::optional<int> number = journey.ValueOf(stepName, false))
        MyPartnerSDK::FunnelLog(FIRST_JOURNEY, stepName, *number);
    Track_FirstPlayStep(stepName);
}

// Lets code that belongs to one kind of journey report its steps without asking which kind is
// being played: steps of a kind other than the current one are dropped.
void GameTracking::Track_JourneyStep(IceCreamType journey, const std::string& stepName) {
    if (InGameManager::FIRST_JOURNEY_MODE == static_cast<int>(journey))
        Track_JourneyStep(FirstJourneySteps(journey), stepName);
}

// Here the kind is the current mode itself, so the comparison in the called overload holds and
// only IS_FIRST_JOURNEY still decides. Unlike Track_PlayedJourneyStep, this does not look at the
// supermarket setting, so the mode has to be a kind that has steps.
void GameTracking::Track_JourneyStep(const std::string& stepName) {
    Track_JourneyStep(static_cast<IceCreamType>(InGameManager::FIRST_JOURNEY_MODE), stepName);
}

// For callers that do not know which journey is being played. When the mode has no table of steps,
// the step is still sent as an event during the first journey, but without a funnel entry.
void GameTracking::Track_PlayedJourneyStep(const std::string& stepName) {
    if (const EnumTable* journey = PlayedJourney())
        Track_JourneyStep(*journey, stepName);
    else
        Track_FirstPlayStepInJourney(stepName);
}

void GameTracking::Track_LiveStreamEating(const std::string& placement, const std::string& eatingStep, bool isPremium) {
    SendAsTexts(ModeEvent::live_stream_eating,
                {{"placement", placement}, {"eating_step", eatingStep}, {"is_premium", Flag(isPremium)}});
}

void GameTracking::Track_PlayTime(const std::string& placement, bool status, int timePlay) {
    SendAsTexts(ModeEvent::play_time_mode, {{"total_time_play", timePlay},
                                            {"status_step", Flag(status)},
                                            {"placement", placement},
                                            {"user_level", UserLevel()}});
}

// The result is already a number and is sent as given, not reduced to 1 or 0 as the bool
// parameters of other events are.
void GameTracking::Track_PK(int pkStep, int isWin, int pkStepName, int pressTime) {
    SendAsTexts(
        ModeEvent::pk,
        {{"pk_step", pkStep}, {"is_win", isWin}, {"click_speed_up_count", pressTime}, {"user_level", UserLevel()}});
}

void GameTracking::Track_GoMarket(int stepNumber, int totalStep, int totalPurchase, bool isSuccess, int totalItem,
                                  const std::string& itemName) {
    SendAsTexts(ModeEvent::go_market, {{"step_number", stepNumber},
                                       {"total_purchase", totalPurchase},
                                       {"is_success", Flag(isSuccess)},
                                       {"total_item", totalItem},
                                       {"user_level", UserLevel()},
                                       {"item_name", itemName}});
}

void GameTracking::Track_Decorate(const std::string& parentItemName, const std::string& childItemName, bool isOld,
                                  bool isNew) {
    SendAsTexts(ModeEvent::decorate, {{"parent_item_name", parentItemName},
                                      {"child_item_name", childItemName},
                                      {"is_old", Flag(isOld)},
                                      {"is_new", Flag(isNew)},
                                      {"user_level", UserLevel()}});
}

void GameTracking::Track_DailyCheckIn(int dayCheckin, const std::string& reward, int amount) {
    SendAsTexts(ModeEvent::daily_checkin, {{"day_checkin", dayCheckin}, {"reward", reward}, {"amount", amount}});
}

void GameTracking::Track_PartTimeJob(int playTimes, bool isSuccess, int timeRemain, const std::string& requireInfo,
                                     const std::string& itemName) {
    SendServing(ModeEvent::part_time, playTimes, isSuccess, timeRemain, requireInfo, itemName);
}

void GameTracking::Track_Milktea(int playTimes, bool isSuccess, int timeRemain, const std::string& requireInfo,
                                 const std::string& itemName) {
    SendServing(ModeEvent::milktea, playTimes, isSuccess, timeRemain, requireInfo, itemName);
}

// The placement is sent under two names, btn_placement and placement, with the same text. Without
// a player record both the session count and the play count are reported as 1.
void GameTracking::Track_BtnClick(const std::string& btnName, const std::string& placement) {
    const auto gameData = DBHelper::GetGameData();
    SendAsTexts(CommonEvent::button_click, {{"session_count", gameData ? gameData->data.session_count : 1},
                                            {"btn_placement", placement},
                                            {"user_level", UserLevel()},
                                            {"placement", placement},
                                            {"btn_name", btnName},
                                            {"play_count", gameData ? gameData->data.game_start_count : 1}});
}

void GameTracking::Track_LevelStart(const std::string& levelPlacement, int levelNumber) {
    SendAsTexts(CommonEvent::level_start, {{"level_placement", levelPlacement}, {"level_number", levelNumber}});
}

// The first-win mark is a number that goes out unchanged, and the default time is sent under the
// name time_default. The arguments are nearly all of type int, so the compiler will not notice two
// that are swapped.
void GameTracking::Track_LevelComplete(const std::string& levelPlacement, int continueTimes, int timeSpentSeconds,
                                       int starLevel, int usingHint, int defaultTime, int isFirstWin,
                                       int numberPlayToWin, int totalBoosterToWin, int levelNumber) {
    SendAsTexts(CommonEvent::level_complete, {{"level_placement", levelPlacement},
                                              {"level_number", levelNumber},
                                              {"continue_times", continueTimes},
                                              {"time_spent_seconds", timeSpentSeconds},
                                              {"star_level", starLevel},
                                              {"using_hint", usingHint},
                                              {"time_default", defaultTime},
                                              {"is_first_win", isFirstWin},
                                              {"number_play_to_win", numberPlayToWin},
                                              {"total_booster_to_win", totalBoosterToWin}});
}

// The step number is a text here, while the other numbers are int. Parameters common to this event
// and level_complete use the same names, so renaming one means changing both.
void GameTracking::Track_LevelFail(const std::string& levelPlacement, const std::string& stepName,
                                   const std::string& stepNumber, int continueTimes, int timeSpentSeconds,
                                   int usingHint, int defaultTime, int numberPlay, int levelNumber) {
    SendAsTexts(CommonEvent::level_failure, {{"level_placement", levelPlacement},
                                             {"level_number", levelNumber},
                                             {"step_name", stepName},
                                             {"step_number", stepNumber},
                                             {"continue_times", continueTimes},
                                             {"time_spent_seconds", timeSpentSeconds},
                                             {"using_hint", usingHint},
                                             {"time_default", defaultTime},
                                             {"number_play", numberPlay}});
}

void GameTracking::Track_LoadingStart() { SendAsTexts(CommonEvent::loading_start); }

void GameTracking::Track_LoadingComplete(int timeLoading) {
    SendAsTexts(CommonEvent::loading_complete, {{"time_loading", timeLoading}});
}

void GameTracking::Track_StepByStep(const std::string& levelPlacement, const std::string& stepName,
                                    const std::string& stepNumber, int sessionCount) {
    SendAsTexts(CommonEvent::step_by_step, {{"level_placement", levelPlacement},
                                            {"step_name", stepName},
                                            {"step_number", stepNumber},
                                            {"session_count", sessionCount}});
}

void GameTracking::Track_TutBegin(const std::string& tutorialPlacement, int stepTutorial) {
    SendAsTexts(CommonEvent::tutorial_begin,
                {{"tutorial_placement", tutorialPlacement}, {"step_tutorial", stepTutorial}});
}

void GameTracking::Track_TutComplete(const std::string& tutorialPlacement) {
    SendAsTexts(CommonEvent::tutorial_complete, {{"tutorial_placement", tutorialPlacement}});
}

// The names of the step events are literals and not members of an event enumeration, so the
// compiler does not catch a misspelt one.
void GameTracking::TrackGameStepBegin(int level, int step) {
    SendAsTexts("step_begin", {{"level", level}, {"step_number", step}});
}

void GameTracking::TrackGameStepEnd(int level, int step) {
    SendAsTexts("step_end", {{"level", level}, {"step_number", step}});
}

// Uses the event name of TrackGameStepEnd. The two can be told apart by their parameters: this one
// has a placement and no step_number.
void GameTracking::TrackSkipLevel(int level, const std::string& placement) {
    SendAsTexts("step_end", {{"level", level}, {"placement", placement}});
}

// Sends whatever amounts the caller has already put into customData, and adds none itself.
void GameTracking::TrackAssetIncrease(const DBGameData* gameData, const std::string& type, const std::string& location,
                                      EventData& customData) {
    SendAssetChange(gameData, TYPE_INCREASE, type, location, customData);
}

// The member's name becomes the location text, so renaming a TrackingLocation member changes what
// is reported.
void GameTracking::TrackAssetIncrease(const DBGameData* gameData, const std::string& type, TrackingLocation location,
                                      EventData& customData) {
    TrackAssetIncrease(gameData, type, EnumName(location), customData);
}

// Amounts already in customData under value_change, value_after or value_before are replaced by
// the arguments.
void GameTracking::TrackAssetIncrease(const DBGameData* gameData, const std::string& type, const std::string& location,
                                      std::int64_t valueChange, std::int64_t valueAfter, std::int64_t valueBefore,
                                      EventData& customData) {
    SendAssetChange(gameData, TYPE_INCREASE, type, location, customData, Amounts(valueChange, valueAfter, valueBefore));
}

void GameTracking::TrackAssetDecrease(const DBGameData* gameData, const std::string& type, const std::string& location,
                                      EventData& customData) {
    SendAssetChange(gameData, TYPE_DECREASE, type, location, customData);
}

// The change is sent with the sign it is given. The direction is told by change_type, not by
// turning the number negative.
void GameTracking::TrackAssetDecrease(const DBGameData* gameData, const std::string& type, const std::string& location,
                                      std::int64_t valueChange, std::int64_t valueAfter, std::int64_t valueBefore,
                                      EventData& customData) {
    SendAssetChange(gameData, TYPE_DECREASE, type, location, customData, Amounts(valueChange, valueAfter, valueBefore));
}

// Raises the play count and uses it as the level number in the partner's log, so the first play is
// logged as 1 if the count began at 0. TrackGameEnd logs the same number as long as no other play
// has started in between.
void GameTracking::TrackGamePlayStart() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return;
    const int count = ++gameData->data.game_start_count;
    SimpleLog::Log(fmt::format("Track game play count {}", count));
    TravinTracking::SetFirebaseUserProperty(UserProperty::GAME_START_COUNT, std::to_string(count));
    MyPartnerSDK::LevelLog(count, TimeSpan(), 0, "", GameEnums::LevelStatus::Start);
    // Saved last, but the new count is already in the record that the calls above may read.
    DBHelper::SaveGameData(*gameData, true);
}

// Hands the data over with its value types, unlike TrackGameEnd, which sends texts. No counter
// changes here; that is the work of TrackGamePlayStart.
void GameTracking::TrackGameStart(const DBGameData* gameData, const EventData* trackingData) {
    if (!gameData || !trackingData) return;
    WriteMatchLines("Track match start", *trackingData);
    TravinTracking::FirebaseLogEvent(FirebaseEvent::MATCH_START, *trackingData);
}

// Sends the match_end event for any ending, but only a pass or a fail goes on to change the
// counters, save the record and write the partner's level log. If the record or the data is null,
// nothing is sent at all.
void GameTracking::TrackGameEnd(float timePlayInSeconds, GameEnums::LevelStatus endType, DBGameData* gameData,
                                const EventData* trackingData) {
    using GameEnums::LevelStatus;
    if (!gameData || !trackingData) return;
    WriteMatchLines("Track match end", *trackingData);
    SendAsTexts(FirebaseEvent::MATCH_END, *trackingData);

    // A reference into the caller's record, so the increments below are part of what SaveGameData
    // stores.
    DBUserProperty& progress = gameData->data;
    LevelStatus status = endType;
    if (endType == LevelStatus::Pass) {
        MyPartnerFirebaseTracking::TrackEvent_LevelComplete("0");
        // The first win keeps the status Pass; from the second on, when the count reaches 2, it is
        // ReplayPass. The count covers all wins of the player, not those of one level. Losses work
        // the same way with their own count.
        if (++progress.game_win_count >= 2) status = LevelStatus::ReplayPass;
    } else if (endType == LevelStatus::Fail) {
        MyPartnerFirebaseTracking::TrackEvent_LevelFail("0");
        if (++progress.game_lose_count >= 2) status = LevelStatus::ReplayFail;
    } else {
        // Other endings stop here, so they leave the counts and the stored record untouched.
        return;
    }
    DBHelper::SaveGameData(*gameData, true);
    // Reports the count that TrackGamePlayStart has set, which ties this entry to the one for the
    // start.
    MyPartnerSDK::LevelLog(progress.game_start_count, TimeSpan::FromSeconds(timePlayInSeconds), 0, "", status);
}

// Counts one rewarded video. It is separate from the interstitial count, so the two user
// properties do not affect each other.
void GameTracking::TrackRewardAds(const std::string& location) {
    CountAd(&DBUserProperty::ad_rewarded_video_watched, &DBUserProperty::ad_rewarded_video_watched_to_show_remove_ad,
            "ad", UserProperty::AD_WATCHED, location);
}

void GameTracking::TrackInterAds(const std::string& location) {
    CountAd(&DBUserProperty::ad_inter_watched, &DBUserProperty::ad_inter_watched_to_show_remove_ad, "inter",
            UserProperty::INTER_WATCHED, location);
}

// Adds the purchase to the totals in the caller's record and then reports it. The record is
// changed in memory and not saved here.
void GameTracking::TrackPurchase(DBGameData* gameData, int count, const std::string& location,
                                 const PurchaseItemData* purchase, float realUsdPrice) {
    if (!gameData || !purchase) return;
    DBUserProperty& progress = gameData->data;
    progress.purchase_count += count;
    progress.usd_spent += realUsdPrice;
    // Comes after the totals are raised, so a tester's or an invalid purchase is added to the
    // record but not reported.
    if (GameUtils::IsTester() || !purchase->isValid) return;

    // Tests the total after the addition: from 0, a count of 1 gives 1 and sends first_iap, and
    // the next purchase makes it 2 and does not.
    if (progress.purchase_count == 1) {
        TravinTracking::LogEvent(TravinTrackingCode::first_iap, {{"iap", purchase->productId},
                                                                 {"location", location},
                                                                 {"priceUsd", realUsdPrice},
                                                                 {"price", fmt::to_string(purchase->price)}});
    }
    // Joins both totals into one property: 1.5 spent in 1 purchase gives "1.5 | 1".
    TravinTracking::SetFirebaseUserProperty(UserProperty::PURCHASE,
                                            fmt::format("{} | {}", progress.usd_spent, progress.purchase_count));
}

}  // namespace scoop
