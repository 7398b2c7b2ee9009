/*
 * Copies the granted amounts into an offer, so that the offer's own listing turns them into reward
 * lines.
 */
#include "shell/rewards/chest_result_data.hpp"

#include "data/records/item_reward_data.hpp"

namespace scoop {

std::vector<ItemRewardData> ChestResultData::ChestLines() const {
    OfferData amounts;
    amounts.gold = gold;
    amounts.ruby = ruby;
    amounts.exp = exp;
    amounts.stamina = stamina;
    amounts.daily_quest_token = daily_quest_token;
    amounts.weekly_quest_token = weekly_quest_token;
    std::vector<ItemRewardData> lines = amounts.GetListItems();
    // The offer was given only an amount of stamina, so its kind is added afterwards.
    for (ItemRewardData& line : lines)
        if (line.type == RewardType::stamina) line.stamina_type = stamina_type;
    return lines;
}

}  // namespace scoop
