/*
 * Reads and writes named user properties through DBHelper as text, converting whole numbers on the
 * way. The world methods build on these properties and keep the chosen world within what the
 * player has reached and what is available.
 */
#include "data/user_data.hpp"

#include "data/db_helper.hpp"
#include "foundation/text/string_utils.hpp"
#include "services/segments/user_segment_manager.hpp"
#include "shell/game_utils.hpp"

namespace scoop {

int UserData::GetDataInt(const std::string& key, int defaultValue) {
    // The default makes the same trip through text: a missing value with default 3 gives 3, but a
    // stored "abc" gives 0, not 3.
    return StringUtils::ParseInt(DBHelper::GetUserProperty(key, std::to_string(defaultValue))).value_or(0);
}

int UserData::GetDataInt(const DBGameData& gameData, const std::string& key, int defaultValue) {
    return StringUtils::ParseInt(DBHelper::GetUserProperty(gameData, key, std::to_string(defaultValue))).value_or(0);
}

void UserData::SetDataInt(const std::string& key, int value) { DBHelper::SetUserProperty(key, std::to_string(value)); }

std::string UserData::GetDataString(const std::string& key, const std::string& defaultValue) {
    return DBHelper::GetUserProperty(key, defaultValue);
}

void UserData::SetDataString(const std::string& key, const std::string& value) {
    DBHelper::SetUserProperty(key, value);
}

void UserData::ClearKey(const std::string& key) { DBHelper::ClearUserProperty(key); }

bool UserData::CheckRemoveAds() { return GetDataInt("remove_ads") > 0; }

int UserData::GetBestWorld() { return DBHelper::GetUserPropertyInt(BEST_WORLD, 1); }

void UserData::SetBestWorld(int bestWorld) { SetDataInt(BEST_WORLD, bestWorld); }

int UserData::GetCurWorldID() {
    const int stored = DBHelper::GetUserPropertyInt(KEY_WORLD_STORY, 1);
    const int highest = GameUtils::GetMaxWorldAvail();
    const int best = GetBestWorld();
    // With 9 stored, 6 the highest and 4 the best, this gives 4.
    const int world = stored > highest ? best : stored;
    // A stored 0 is lifted to 1; a stored 5 with a best of 3 is cut to 3.
    const int allowed = std::min({std::max(world, 1), best, highest});
    if (allowed != world) SaveCurWorldID(allowed, false);
    return allowed;
}

void UserData::SaveCurWorldID(int actID, bool reCalcUserSegment) {
    SetDataInt(KEY_CUR_WORLD, actID);
    if (reCalcUserSegment) UserSegmentManager::getInstance().CheckMyUserSegment();
}

int UserData::GetWorldLevelComplete(int world) { return GetDataInt(StringUtils::Format(WORLD_LEVEL, world)); }

// The best world itself does not count as complete: with a best of 3, worlds 1 and 2 do.
bool UserData::IsWorldComplete(int worldId) { return worldId < GetBestWorld(); }

}  // namespace scoop
