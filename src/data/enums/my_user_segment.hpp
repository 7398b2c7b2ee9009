#pragma once

#include "engine/core/named_enum.hpp"

namespace scoop {

// How a player is treated by advertisements and offers. The save holds the member name.
NAMED_ENUM(MyUserSegment, Unknow = -1, Tester, Ad_NonValue, Ad_ExploreGame, Ad_AddictedAds, Ad_SpamAds, IAP_Minnow,
           IAP_Dolphin, IAP_Whale, Tier_Whale, Tier_Dolphin, Tier_Minnow, Tier_NonSpender);

}  // namespace scoop
