#pragma once

#include "engine/core/named_enum.hpp"

namespace scoop {

// What a food sounds like when it is eaten, and when it is scooped.
NAMED_ENUM(FoodSound, Cream, Snack, Snack2, Eat1, Eat2, CrispyFood, Noodle, Drink);
NAMED_ENUM(FoodScoopSoundType, None, Food1, Food2, Food3, Corn, Egg, Paste, Peel, Peel_Liquid, Pencil, Squirt);

}  // namespace scoop
