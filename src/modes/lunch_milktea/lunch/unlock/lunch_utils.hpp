#pragma once

#include <string>

#include "content/items/lunch_food_so.hpp"
#include "engine/core/task.hpp"

namespace scoop {

struct LunchUnlockData;

// Which foods and drinks the player has, and which one the lunch points are going toward.
struct LunchUtils {
    // Null for a name that is no food's, or whose record is missing.
    static const LunchFoodSO* FindFood(const std::string& namecode);
    static std::string LocalizedName(const LunchFoodSO& food);
    // Its row of the goal table; null for a food that is free from the start.
    static const LunchUnlockData* FindGoal(LunchFoodNamecode food);
    static bool IsUnlocked(LunchFoodNamecode food);

    // Keeps a goal that is still locked, or else takes the table's first locked one. Sets HAVE_LUNCH_GOAL.
    static void CheckLunchGoal();
    static void UnlockLunchFood(const std::string& namecode);
    // Offers the food for a video, and unlocks and announces it if that is watched. Says whether it was.
    static Task<bool> UnlockByAdvertisement(const LunchFoodSO* food);
};

}  // namespace scoop
