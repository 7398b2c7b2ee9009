#pragma once

#include "engine/core/named_enum.hpp"

namespace scoop {

// What the player unlocks by level. The member name is the key in texts, picture paths, analytics and the save.
NAMED_ENUM(GameFeature, None = -1, Shop, Supermarket, PartTimeJob, DailyLogin, LuckyWheel, Decoration, PK, DailyQuest,
           Milktea, Collaboration, Lunch);

}  // namespace scoop
