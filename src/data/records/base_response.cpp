/*
 * Copies, adds up, scales and lists what a reward gave. The arithmetic is left to the amounts
 * helpers, which stop at the limits of an int, so 2,000,000,000 doubled gives 2,147,483,647.
 */
#include "data/records/base_response.hpp"

#include "data/records/amounts.hpp"

namespace scoop {

void BaseRewardData::ImportFrom(const BaseRewardData& rewards) {
    BaseRewardData imported = rewards;
    // Put back into the copy before it replaces the target whole, so a field added to the record
    // later is imported without a change here.
    imported.stamina_type = stamina_type;
    imported.old_level = old_level;
    *this = std::move(imported);
}

void BaseRewardData::AddReward(const BaseRewardData& rewards) {
    amounts::AddShared(*this, rewards);
    if (!rewards.level_up_rewards) return;
    // The merge needs a bundle to add to, so an absent one starts empty.
    if (!level_up_rewards) level_up_rewards.emplace();
    level_up_rewards->AddOffer(*rewards.level_up_rewards);
}

void BaseRewardData::Multiple(int x) {
    if (x < 2) return;
    amounts::ScaleShared(*this, x);
    // ScaleShared does not cover this amount, so it is scaled on its own.
    amounts::Scale(bp_token, x);
}

// The order of the calls is the order of the lines. An amount of 0 gives no line, but a map entry
// gives one whatever its count.
std::vector<ItemRewardData> BaseRewardData::GetListItemRewardData(const BaseRewardData& data, RewardResultType) {
    amounts::LineList list;
    list.Add(RewardType::gold, data.gold);
    list.Add(RewardType::exp, data.exp);
    list.Add(RewardType::ruby, data.ruby);
    list.Add(RewardType::stamina, data.stamina);
    list.Add(RewardType::bp_token, data.bp_token);
    list.Add(RewardType::daily_quest_token, data.daily_quest_token);
    list.Add(RewardType::weekly_quest_token, data.weekly_quest_token);
    list.Add(RewardType::follower, data.follower);
    list.Add(RewardType::food, data.foods);
    list.Add(RewardType::pet, data.pets);
    list.Add(RewardType::skin, data.skins);
    list.Add(RewardType::table, data.tables);
    list.Add(RewardType::wall, data.walls);
    return list.lines;
}

}  // namespace scoop
