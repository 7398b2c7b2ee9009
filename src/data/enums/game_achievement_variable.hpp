#pragma once

#include "engine/core/named_enum.hpp"

namespace scoop {

// The counters that awards are measured on. The member name is the key in the save.
NAMED_ENUM(GameAchievementVariable, Login, RepeatLogin, Eat, EatSweet, EatSpicy, Crane, MainLivestream, PlayPartTime,
           SupermarketLivestream, GetDeco, EarnCoin, GetSkin, PlayMilktea, PlayLunch, PlayCollab);

}  // namespace scoop
