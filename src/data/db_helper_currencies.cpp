// Changes of gold, ruby and skip-ads tokens, and their trail in analytics.

#include <fmt/format.h>

#include "data/db_helper.hpp"
#include "data/records/amounts.hpp"
#include "data/rewards/award_utils.hpp"
#include "data/rewards/limited_offer_triggers.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/analytics/my_partner_firebase_tracking.hpp"
#include "services/analytics/travin_tracking.hpp"

namespace scoop {
namespace {

// Applies gains and losses of gold, ruby and skip-ads tokens to the given save and reports each to
// analytics. The balance moves first; a Change holding the new balance then goes to Report, which
// fills the event data and sends the events. Gold and ruby losses share Spend, which also raises
// the lifetime spent total and records a limited-offer trigger. Tokens have no such total or
// trigger, so both their directions call Report directly.
enum class Flow { Increase, Decrease };

// The direction lives in flow, so amount is given as a positive size for losses too. The after
// field is the balance once the change has been applied, which is why a Change is built only after
// the update.
struct Change {
    RewardType currency;
    Flow flow;
    std::int64_t amount;
    std::int64_t after;
};

void Describe(const Change& change, const DBGameData& gameData, CustomData& data) {
    const bool increase = change.flow == Flow::Increase;
    const bool gold = change.currency == RewardType::gold;
    data["asset_type"] = EnumName(change.currency);
    data["change_type"] = increase ? GameTracking::TYPE_INCREASE : GameTracking::TYPE_DECREASE;
    data["change_value"] = std::to_string(change.amount);
    data["change_after"] = std::to_string(change.after);
    // The old balance is worked back from the new one. Gaining 30 to reach 130 gives 130 - 30 =
    // 100; losing 30 to reach 70 gives 70 + 30 = 100.
    data["change_before"] = std::to_string(increase ? change.after - change.amount : change.after + change.amount);
    // Left out only when gold decreases; ruby and token changes carry it in both directions.
    if (increase || !gold) data["user_level"] = std::to_string(gameData.level);
    if (increase && gold) {
        data["gold"] = std::to_string(gameData.gold);
        data["ruby"] = std::to_string(gameData.ruby);
        data["level"] = std::to_string(gameData.level);
    }
}

void Report(const Change& change, const DBGameData& gameData, const std::string& location, CustomData* customData) {
    CustomData ownData;
    // A caller's map is filled in place, so the caller sees the added keys afterwards and any
    // entries under the same names are replaced. With null, a local map is used and discarded.
    CustomData& data = customData ? *customData : ownData;
    data["location"] = location;
    Describe(change, gameData, data);
    // The property holds only ruby and gold figures, so a token change could not alter it. The
    // order is ruby, gold, ruby spent, gold spent, for example "5 | 380 | 10 | 320".
    if (change.currency != RewardType::skip_ads_token) {
        TravinTracking::SetFirebaseUserProperty(UserProperty::CURRENCY,
                                                fmt::format("{} | {} | {} | {}", gameData.ruby, gameData.gold,
                                                            gameData.data.ruby_spent, gameData.data.gold_spent));
    }
    TravinTracking::LogEvent(TravinTrackingCode::asset_change, data);
    // Both trackers share a signature, so one is picked as a function pointer and called once
    // below. That call passes the absolute amount, while change_value above keeps whatever sign it
    // was given.
    const auto track = change.flow == Flow::Increase ? MyPartnerFirebaseTracking::TrackEvent_EarnVirtualCurrency
                                                     : MyPartnerFirebaseTracking::TrackEvent_SpendVirtualCurrency;
    track(EnumName(change.currency), std::abs(change.amount), location);
}

// A currency that is spent: its balance, what has ever been spent of it, and the limited offers that spending it calls.
struct Purse {
    RewardType currency;
    // The references bind to fields of the save, so writing through a Purse changes the save
    // itself. A Purse must not outlive the DBGameData it was built from.
    std::int64_t& balance;
    std::int64_t& spent;
    LimitedOfferUtils::TriggerType trigger;
};

void Spend(const Purse& purse, std::int64_t change, DBGameData& gameData, const std::string& location,
           CustomData* customData) {
    purse.balance -= change;
    // Must come before Report, which publishes the spent totals along with the balances. Spending
    // 120 from a balance of 500 with 200 already spent leaves 380 and 320, and the event shows 500
    // before and 380 after.
    purse.spent += change;
    Report({purse.currency, Flow::Decrease, change, purse.balance}, gameData, location, customData);
    LimitedOfferUtils::RecordTrigger(gameData, purse.trigger, change);
}

}  // namespace

void DBHelper::IncreaseGold(DBGameData& gameData, std::int64_t change, const std::string& location,
                            CustomData* customData) {
    gameData.gold += change;
    // Gold earned also counts towards the EarnCoin achievement variable; the ruby and token
    // increases record no award.
    AwardUtils::RecordAward(gameData, GameAchievementVariable::EarnCoin, change);
    Report({RewardType::gold, Flow::Increase, change, gameData.gold}, gameData, location, customData);
}

void DBHelper::DecreaseGold(DBGameData& gameData, std::int64_t change, const std::string& location,
                            CustomData* customData) {
    Spend({RewardType::gold, gameData.gold, gameData.data.gold_spent, LimitedOfferUtils::TriggerType::SpendGold},
          change, gameData, location, customData);
}

void DBHelper::IncreaseRuby(DBGameData& gameData, std::int64_t change, const std::string& location,
                            CustomData* customData) {
    gameData.ruby += change;
    Report({RewardType::ruby, Flow::Increase, change, gameData.ruby}, gameData, location, customData);
}

void DBHelper::DecreaseRuby(DBGameData& gameData, std::int64_t change, const std::string& location,
                            CustomData* customData) {
    Spend({RewardType::ruby, gameData.ruby, gameData.data.ruby_spent, LimitedOfferUtils::TriggerType::SpendRuby},
          change, gameData, location, customData);
}

void DBHelper::IncreaseSkipAdsToken(DBGameData& gameData, std::int64_t change, const std::string& location,
                                    CustomData* customData) {
    int& tokens = gameData.data.skip_ads_token;
    // The token count is an int but change has 64 bits, so the sum is formed in 64 bits and goes
    // through Limit before it is stored.
    tokens = amounts::Limit(tokens + change);
    // Reports the stored count, as it stands after Limit.
    Report({RewardType::skip_ads_token, Flow::Increase, change, tokens}, gameData, location, customData);
}

void DBHelper::DecreaseSkipAdsToken(DBGameData& gameData, std::int64_t change, const std::string& location,
                                    CustomData* customData) {
    int& tokens = gameData.data.skip_ads_token;
    tokens = amounts::Limit(tokens - change);
    Report({RewardType::skip_ads_token, Flow::Decrease, change, tokens}, gameData, location, customData);
}

}  // namespace scoop
