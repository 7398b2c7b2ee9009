// Rewards and level-ups. The purchases are in offline_logic_shop.cpp.

#include "data/rewards/offline_logic.hpp"

#include "content/game_data_manager.hpp"
#include "data/records/amounts.hpp"
#include "data/records/meta_records.hpp"
#include "data/rewards/achievement_flags.hpp"
#include "data/rewards/limited_offer_triggers.hpp"
#include "data/sync/task_creator.hpp"
#include "foundation/simple_log.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/analytics/travin_tracking.hpp"

namespace scoop {
namespace {

// The result reports the bundle's amounts, whatever they come to for this player.
BaseRewardData ResultOf(const OfferData& offer) {
    // `level_up_rewards` starts empty and is filled by Experience when a level is gained.
    return {.gold = offer.gold,
            .ruby = offer.ruby,
            .exp = offer.exp,
            .stamina = offer.stamina,
            .follower = offer.follower,
            .level_up_rewards = std::nullopt,
            .daily_quest_token = offer.daily_quest_token,
            .weekly_quest_token = offer.weekly_quest_token,
            .foods = offer.foods,
            .pets = offer.pets,
            .skins = offer.skins,
            .tables = offer.tables,
            .walls = offer.walls};
}

// One bundle on its way into a player's record.
struct Grant {
    // The references and the pointer belong to the caller, so a Grant must not outlive the
    // GetReward call that builds it.
    DBGameData& gameData;
    const std::string& location;
    CustomData* customData;
    BaseRewardData result;

    // Appends what was unlocked, so the calls for the five kinds of decoration gather in one list.
    void Decorations(DecoItemType type, const TextMap<int>& items) {
        std::ranges::copy(DBHelper::UnlockDecorations(gameData, type, items, location),
                          std::back_inserter(result.new_deco));
    }

    // Adds the followers first, then looks up the milestone for the new total.
    void Followers(int amount) {
        gameData.follower += amount;
        const auto milestone = GameDataManager::GetCurrentFollowAchievement(gameData.follower);
        // The stored level only rises here. With level 3 stored, a milestone with id 3 is not
        // announced again, while id 4 is stored and flagged in the result.
        if (!milestone || milestone->id <= gameData.data.achievement_level) return;
        gameData.data.achievement_level = milestone->id;
        result.is_next_achievement = true;
    }

    void Stamina(int amount) {
        if (!gameData.stamina) gameData.stamina.emplace();
        int& stamina = gameData.stamina->value;
        // A copy is needed because `stamina` is a reference into the record, and the next line
        // changes it.
        const int before = stamina;
        amounts::AddTo(stamina, amount);
        Track("stamina", amount, before, stamina);
    }

    // Adds to the leftover experience of the current level, then lets CheckLevelUp turn the sum
    // into levels. With 90.5 stored, 20 granted and 100 needed, the total is 110.5; the check sees
    // 110, and 10 is left after one level.
    void Experience(int amount) {
        const float total = gameData.exp + static_cast<float>(amount);
        // Tracked ahead of the level check, so the event carries the undivided total and not what
        // remains after levelling.
        Track("exp", amount, gameData.exp, total);
        // Starts from `old_level`, which GetReward has raised to at least 1, and not from the raw
        // level in the record.
        const LevelUpData check = OfflineLogic::CheckLevelUp(result.old_level, static_cast<std::int64_t>(total));
        SimpleLog::Log("Is level up", check.can_level_up, check.next_level, check.new_exp);
        gameData.exp = check.can_level_up ? static_cast<float>(check.new_exp) : total;
        if (!check.can_level_up) return;

        gameData.level = check.next_level;
        result.is_next_level = true;
        result.level_up_rewards =
            OfferData{.gold = check.gold_reward, .ruby = check.ruby_reward, .stamina = check.stamina};
        TravinTracking::SetFirebaseUserProperty(UserProperty::LEVEL, std::to_string(gameData.level));
        // Recorded without a forced save; it reaches storage with the save that the caller of
        // GetReward makes.
        LimitedOfferUtils::RecordTrigger(gameData, LimitedOfferUtils::TriggerType::LevelUpAccount, gameData.level);
    }

    template <class Number>
    void Track(const char* asset, int change, Number before, Number after) const {
        // Each event gets its own data object, with the caller's entries as a base if there are
        // any.
        EventData data = customData ? EventData(*customData) : EventData();
        data.Set("change_value", std::to_string(change));
        data.Set("change_after", fmt::to_string(after));
        data.Set("change_before", fmt::to_string(before));
        GameTracking::TrackAssetIncrease(&gameData, asset, location, data);
    }
};

// Common end of the Receive methods: the record is saved before the task for the server is queued.
BaseRewardResponse SaveAndSync(BaseRewardData result) {
    DBHelper::SaveGameData();
    TaskCreator::AddTaskUpdateGameData();
    return BaseRewardResponse(std::move(result));
}

}  // namespace

BaseRewardData OfflineLogic::GetReward(const OfferData& offerData, DBGameData& gameData, const std::string& location,
                                       CustomData* customData) {
    Grant grant{gameData, location, customData, ResultOf(offerData)};
    // `lock` gives null for a record that no shared pointer owns, where `shared_from_this` would
    // throw.
    grant.result.game_data = gameData.weak_from_this().lock();
    // Must be set before Experience runs, which counts levels from it. A record at level 0 counts
    // as level 1.
    grant.result.old_level = std::max(gameData.level, 1);

    grant.Decorations(DecoItemType::Food, offerData.foods);
    grant.Decorations(DecoItemType::Pet, offerData.pets);
    grant.Decorations(DecoItemType::Skin, offerData.skins);
    grant.Decorations(DecoItemType::Table, offerData.tables);
    grant.Decorations(DecoItemType::Wall, offerData.walls);
    // From here on, amounts of zero or less are skipped, so a negative amount in a bundle takes
    // nothing from the player.
    if (offerData.gold > 0) DBHelper::IncreaseGold(gameData, offerData.gold, location, customData);
    if (offerData.follower > 0) grant.Followers(offerData.follower);
    if (offerData.ruby > 0) DBHelper::IncreaseRuby(gameData, offerData.ruby, location, customData);
    if (offerData.remove_ads > 0)
        DBHelper::SetUserProperty(gameData, "remove_ads", std::to_string(offerData.remove_ads));
    // Done even when the bundle holds no stamina, so the record has a stamina entry after any
    // grant.
    if (!gameData.stamina) gameData.stamina.emplace();
    if (offerData.stamina > 0) grant.Stamina(offerData.stamina);
    if (offerData.exp > 0) grant.Experience(offerData.exp);
    return grant.result;
}

BaseRewardData OfflineLogic::GetReward(const OfferData& offerData, DBGameData& gameData, const std::string& location,
                                       CustomData customData) {
    // The parameter lives until the inner call returns, so its address stays valid even if the
    // caller passed a temporary.
    return GetReward(offerData, gameData, location, &customData);
}

std::optional<BaseRewardData> OfflineLogic::GetReward(const std::optional<OfferData>& offerData, DBGameData& gameData,
                                                      const std::string& location, CustomData* customData) {
    if (offerData) return GetReward(*offerData, gameData, location, customData);
    SimpleLog::LogError("GachaBox offer null");
    return std::nullopt;
}

// Takes the need of each level off the experience until the rest is too small or no row exists for
// the level, which ends the climb with the rest kept. With needs of 100, 150 and 200 from level 1,
// 270 experience gives level 2 with 170, then level 3 with 20. An exact match counts as a level
// gained.
LevelUpData OfflineLogic::CheckLevelUp(int level, std::int64_t exp) {
    LevelUpData check{.next_level = level, .new_exp = exp};
    while (const auto row = GameDataManager::GetPlayerLevelConfig(check.next_level)) {
        if (check.new_exp < row->exp_need) break;
        check.new_exp -= row->exp_need;
        ++check.next_level;
    }
    check.can_level_up = check.next_level > level;
    return check;
}

BaseRewardResponse OfflineLogic::ReceiveInterReward(const OfferData& offerData, const std::string& location) {
    // The grant is tracked under the fixed name "inter_reward"; the caller's `location` goes into
    // the analytics event below.
    BaseRewardResponse reply = SaveAndSync(GetReward(offerData, DBHelper::GameData(), "inter_reward"));
    TravinTracking::LogEvent(TravinTrackingCode::receive_inter_reward, {{"location", location}});
    return reply;
}

BaseRewardResponse OfflineLogic::ReceiveAchievement(const DBAchievement& dbAchievement, std::optional<int> multiplier) {
    OfferData offer = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(dbAchievement.rewards);
    CustomData customData = {{"item_id", dbAchievement.achieveId}};
    if (multiplier) {
        // Multiplied before the grant, so that the player's record, the tracking and the reply
        // agree on the amounts.
        offer.Multiple(*multiplier);
        customData["multiplier"] = std::to_string(*multiplier);
    }
    BaseRewardData result = GetReward(offer, DBHelper::GameData(), "achievement", &customData);
    AchievementUtils::SetAchievementComplete(dbAchievement.achieveId);
    return SaveAndSync(std::move(result));
}

}  // namespace scoop
