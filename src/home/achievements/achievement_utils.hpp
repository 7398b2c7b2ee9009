#pragma once

#include <string>
#include <vector>

#include "data/records/meta_records.hpp"
#include "data/rewards/achievement_flags.hpp"

namespace scoop {

struct TaskModel {
    std::string taskName;
    int value = 1;
};

// Progress on the achievement rows of the local store, kept among the player's free values. A row that is missing, as
// all are until a server delivers the table, records nothing and is never complete.
namespace AchievementUtils {

// Applies the value to the row that the task's action names, by that row's rule, and saves.
void RecordAchievement(const DBBattlePassTask& task, int value);
// Tasks that come by name have no rows to go to.
inline void RecordAchievement(const std::vector<TaskModel>& listTask) {}
inline void RecordAchievement(const std::string& taskName, int value) {}
// Does not save.
void ClearAchievement(const std::string& type);

// With the starting value of the row's rule; GetAchievementProgress always starts from 0.
int GetAchivementValue(const DBAchievement& row);
int GetAchivementValue(const std::string& achievementId);
int GetAchievementProgress(const std::string& achievementId);
bool CheckAchievementSuccess(const DBAchievement& row);
bool CheckAchievementSuccess(const std::string& achievementId);
bool CheckValue(const std::string& comparison, int savedValue, int baseValue);

// Whether it has been announced is kept for the device, not for the player.
void SetNoti(const std::string& achievementId, int value);
bool CanNoti(const std::string& achievementId);

}  // namespace AchievementUtils

}  // namespace scoop
