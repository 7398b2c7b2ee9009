/*
 * Finds an achievement's row by id and keeps its running value in the player's data under that
 * same id. RecordAchievement changes the value by the row's rule, and CheckAchievementSuccess
 * compares it with the row's target. Both read it through GetAchivementValue, so they agree on
 * where an unstored value starts. Rows whose id begins with "World" are judged by another key
 * instead.
 */
#include "home/achievements/achievement_utils.hpp"

#include "data/db_helper.hpp"
#include "data/row_search.hpp"
#include "data/user_data.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/simple_log.hpp"

namespace scoop {
namespace {

// These are the values of a row's rtype. GetAchivementValue tests the range from the first to the
// last, so a new rule has to keep it unbroken.
enum Rule { kAdd, kKeepLargest, kKeepSmallest };
// A first result must be below this to count under kKeepSmallest: 1200 is dropped, 45 is stored.
constexpr int kNoSmallestYet = 999;

std::optional<DBAchievement> FindRow(const std::string& achievementId) {
    return FirstRow(DBHelper::GetList<DBAchievement>(), &DBAchievement::achieveId, achievementId);
}

}  // namespace

namespace AchievementUtils {

void RecordAchievement(const DBBattlePassTask& task, int value) {
    SimpleLog::Log("Record achivement " + task.action);
    const std::optional<DBAchievement> row = FindRow(task.action);
    if (!row) return;
    const int stored = GetAchivementValue(*row);
    // With 5 stored, a value of 3 leaves 8, 5 or 3 under the three rules in turn. An unknown rtype
    // writes nothing.
    if (row->rtype == kAdd)
        UserData::SetDataInt(row->achieveId, stored + value);
    else if ((row->rtype == kKeepLargest && value > stored) || (row->rtype == kKeepSmallest && value < stored))
        UserData::SetDataInt(row->achieveId, value);
}

void ClearAchievement(const std::string& type) {
    for (const DBAchievement& row : DBHelper::GetListAchievementByType(type)) UserData::ClearKey(row.achieveId);
}

int GetAchivementValue(const DBAchievement& row) {
    if (row.rtype < kAdd || row.rtype > kKeepSmallest) return 0;
    return UserData::GetDataInt(row.achieveId, row.rtype == kKeepSmallest ? kNoSmallestYet : 0);
}

int GetAchivementValue(const std::string& achievementId) {
    const std::optional<DBAchievement> row = FindRow(achievementId);
    return row ? GetAchivementValue(*row) : 0;
}

int GetAchievementProgress(const std::string& achievementId) { return UserData::GetDataInt(achievementId); }

bool CheckAchievementSuccess(const DBAchievement& row) {
    // The score comes from the key named in variable, and the row's comparison is ignored.
    if (row.achieveId.starts_with("World")) return UserData::GetDataInt(row.variable) >= row.value;
    return CheckValue(row.comparison, GetAchivementValue(row), row.value);
}

bool CheckAchievementSuccess(const std::string& achievementId) {
    const std::optional<DBAchievement> row = FindRow(achievementId);
    return row && CheckAchievementSuccess(*row);
}

bool CheckValue(const std::string& comparison, int savedValue, int baseValue) {
    // Equality satisfies three of the signs; an unknown sign is never met.
    if (savedValue == baseValue) return comparison == "=" || comparison == ">=" || comparison == "<=";
    return savedValue > baseValue ? comparison == ">" || comparison == ">=" : comparison == "<" || comparison == "<=";
}

void SetNoti(const std::string& achievementId, int value) {
    GamePlayerPrefs::SetInt(GamePlayerPrefs::ACHIVEMENT_NOTI + achievementId, value);
}

bool CanNoti(const std::string& achievementId) {
    return GamePlayerPrefs::GetInt(GamePlayerPrefs::ACHIVEMENT_NOTI + achievementId) <= 0;
}

}  // namespace AchievementUtils

}  // namespace scoop
