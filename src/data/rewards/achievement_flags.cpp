/*
 * Keeps the received mark of an achievement as a user property under its key plus a suffix, so
 * "a1" is stored as "a1_rc".
 */
#include "data/rewards/achievement_flags.hpp"

#include "data/db_helper.hpp"

namespace scoop::AchievementUtils {
namespace {

// Part of the saved property name; changing it would make rewards already received read as not
// received.
constexpr char kReceivedSuffix[] = "_rc";

}  // namespace

void SetAchievementComplete(const std::string& key) { DBHelper::SetUserProperty(key + kReceivedSuffix, "1"); }

void ResetAchievementComplete(const std::string& key) { DBHelper::ClearUserProperty(key + kReceivedSuffix); }

bool GetAchievementComplete(const std::string& key) { return DBHelper::GetUserPropertyInt(key + kReceivedSuffix) > 0; }

// Reads the given game data, with 0, meaning not received, for a missing property.
bool GetAchievementComplete(const DBGameData& gameData, const std::string& key) {
    return DBHelper::GetUserPropertyInt(gameData, key + kReceivedSuffix, 0) > 0;
}

}  // namespace scoop::AchievementUtils
