#pragma once

#include "engine/core/named_enum.hpp"

namespace scoop {

// The member name is also the `item_type` of a configured reward and the name of a currency in analytics.
NAMED_ENUM(RewardType, gold, exp, ruby, stamina, gacha_box, remove_ads, skin, pet, food, table, wall, follower,
           bp_token, daily_quest_token, weekly_quest_token, skip_ads_token);

}  // namespace scoop
