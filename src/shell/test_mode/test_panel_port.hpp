#pragma once

#include "engine/core/object.hpp"

namespace scoop {

// What the test panel asks of the screens and modes above it. The application connects these.
struct TestPanelPort {
    // Opens the daily quests' popup on the quests that are stored now.
    static inline Action showDailyQuests;
    static inline Action proceedToNextDailyLogin;
    static inline std::function<bool()> isDebugRecipeOn;
    // Switching it on also unlocks every recipe, without saving.
    static inline std::function<void(bool)> setDebugRecipe;
};

}  // namespace scoop
