#pragma once

#include <cstdint>
#include <optional>

#include "data/enums/game_achievement_variable.hpp"
#include "data/enums/game_feature.hpp"
#include "engine/core/record.hpp"

namespace scoop {

struct DBGameData;

// A one-off badge, granted when its counter reaches the goal.
struct AwardDataModel {
    std::string namecode;
    GameAchievementVariable questType = GameAchievementVariable::Login;
    int goal = 0;
    GameFeature targetFeature = GameFeature::None;  // Where it is earned.
    RECORD_FIELDS(namecode, questType, goal, targetFeature)
};

// Keeps the award counters, and queues each award once, in table order, to be celebrated. The queue is not saved.
// The home screen adds the showing of them to this namespace.
namespace AwardUtils {

// Adds to a counter, which stops at the largest int. The caller saves.
void RecordAward(DBGameData& gameData, GameAchievementVariable variable, std::int64_t score = 1);
// Recounts the decorations owned and grants every award already reached; saves if that changed anything.
void CheckExistingAward();
// Takes the oldest award that has not been shown yet.
std::optional<std::string> CheckPendingUnlockAward();

}  // namespace AwardUtils
}  // namespace scoop
