#pragma once

#include <memory>
#include <optional>

#include "data/records/db_game_data.hpp"
#include "data/records/deco_reward_show_item.hpp"
#include "data/records/item_reward_data.hpp"

namespace scoop {

enum class RewardResultType { Original, Converted };

// What a reward gave, for the screens to show. The amounts are the bundle's: gold paid for a decoration that was
// already owned is not among them.
struct BaseRewardData {
    std::shared_ptr<DBGameData> game_data;
    int gold = 0;
    int ruby = 0;
    int exp = 0;
    int stamina = 0;
    int stamina_type = 1;
    int follower = 0;
    int old_level = 0;
    bool is_next_level = false;
    bool is_next_achievement = false;  // A follower milestone was reached.
    std::vector<DecoRewardShowItem> new_deco;
    std::optional<OfferData> level_up_rewards = OfferData();
    int bp_token = 0;
    int daily_quest_token = 0;
    int weekly_quest_token = 0;
    TextMap<int> foods;
    TextMap<int> pets;
    TextMap<int> skins;
    TextMap<int> tables;
    TextMap<int> walls;
    RECORD_FIELDS(game_data, gold, ruby, exp, stamina, stamina_type, follower, old_level, is_next_level,
                  is_next_achievement, new_deco, level_up_rewards, bp_token, daily_quest_token, weekly_quest_token,
                  foods, pets, skins, tables, walls)

    // Takes everything but `stamina_type` and `old_level`.
    void ImportFrom(const BaseRewardData& rewards);
    // Adds the amounts (except `bp_token`), the level-up bundle and the maps. The flags and `new_deco` stay.
    void AddReward(const BaseRewardData& rewards);
    // Scales the amounts and the maps, but not the level-up bundle. A factor below 2 changes nothing.
    void Multiple(int x);
    static std::vector<ItemRewardData> GetListItemRewardData(const BaseRewardData& data,
                                                             RewardResultType type = RewardResultType::Original);
};

// The envelope of every reply, from the server or from the local reward logic.
struct BaseResponse {
    using BaseRewardData = scoop::BaseRewardData;

    int success = 0;  // 1 when the operation was done.
    int error_code = 0;
    std::string requestPath;
    float requestTime = 0;
    int gold_need = 0;
    int ruby_need = 0;
    RewardType resourceType = RewardType::gold;
    int resourceNeed = 0;
    RECORD_FIELDS(success, error_code, requestPath, requestTime, gold_need, ruby_need, resourceType, resourceNeed)
};

template <class Data>
struct Response : BaseResponse {
    std::optional<Data> data;
    DERIVED_RECORD_FIELDS(BaseResponse, data)
};

struct BaseRewardResponse : Response<BaseRewardData> {
    BaseRewardResponse() = default;
    // A successful reply.
    explicit BaseRewardResponse(BaseRewardData result) {
        success = 1;
        data = std::move(result);
    }
};

}  // namespace scoop
