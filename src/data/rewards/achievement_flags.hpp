#pragma once

#include <string>

namespace scoop {

struct DBGameData;

// Whether an achievement's reward has been received. The home screen adds the progress rules to this namespace.
namespace AchievementUtils {

// Saves.
void SetAchievementComplete(const std::string& key);
void ResetAchievementComplete(const std::string& key);
bool GetAchievementComplete(const std::string& key);
bool GetAchievementComplete(const DBGameData& gameData, const std::string& key);

}  // namespace AchievementUtils
}  // namespace scoop
