#pragma once

#include <string>
#include <vector>

#include "content/items/ice_cream_enums.hpp"
#include "content/items/lunch_food_so.hpp"
#include "content/items/sm_item_so.hpp"
#include "data/rewards/award_utils.hpp"

// The balance tables in "ScriptableObjects/DataConfig/" and their rows. Every range includes both ends.

namespace scoop {

struct PlayerLevel {
    int level = 0;
    int exp_need = 0;  // To leave the level.
    RECORD_FIELDS(level, exp_need)
};

struct PlayerLevelFollow {
    int level = 0;
    int min_follow = 0;
    int max_follow = 0;
    RECORD_FIELDS(level, min_follow, max_follow)
};

struct EndLiveHeartComment {
    int level = 0;
    int min = 0;
    int max = 0;
    RECORD_FIELDS(level, min, max)
};

struct PlayerFollowAchievmentData {
    int id = 0;
    int follower_need = 0;
    std::string rank;  // A term of Profile.
    bool is_last_rank = false;
    RECORD_FIELDS(id, follower_need, rank, is_last_rank)
};

struct LunchUnlockData {
    LunchFoodNamecode foodNamecode{};
    int point = 0;
    RECORD_FIELDS(foodNamecode, point)
};

// For each part of a request, the chance that it is something that the player does not own yet.
struct IceCreamPriorityConfig {
    float ingredientPriority = 0;
    float cupPriority = 0;
    float decoPriority = 0;
    float siroPriority = 0;
    float toppingPriority = 0;
    RECORD_FIELDS(ingredientPriority, cupPriority, decoPriority, siroPriority, toppingPriority)
};

struct PlayerLevelConfig {
    std::vector<PlayerLevel> m_LevelTable;
    RECORD_FIELDS(m_LevelTable)
};

struct PlayerLevelFollowConfig {
    std::vector<PlayerLevelFollow> config;
    RECORD_FIELDS(config)
};

struct PlayerEndLiveConfig {
    std::vector<EndLiveHeartComment> table;
    RECORD_FIELDS(table)
};

struct PlayerFollowAchievmentConfig {
    std::vector<PlayerFollowAchievmentData> data;
    RECORD_FIELDS(data)
};

struct AwardDataConfig {
    std::vector<AwardDataModel> m_MissionConfig;
    RECORD_FIELDS(m_MissionConfig)
};

struct LunchUnlockFoodConfig {
    std::vector<LunchUnlockData> m_UnlockConfig;
    RECORD_FIELDS(m_UnlockConfig)
};

// Supermarket products by name code.
struct PremiumFoodConfig {
    std::vector<std::string> listItems;
    RECORD_FIELDS(listItems)
};
using SupermarketGachaMachineConfigSO = PremiumFoodConfig;

struct IceCreamModeConfig {
    std::vector<IceCreamType> list_mode;
    RECORD_FIELDS(list_mode)
};

}  // namespace scoop
