#pragma once

#include <string>

namespace scoop {

struct DBGameData;

// Named values that travel with the player's progress: tutorials seen, first-time flags, dates of daily resets.
// Setting one saves at once. A missing or empty value reads as the default.
class UserData {
public:
    static constexpr char WORLD_LEVEL[] = "World{0}.Times";
    static constexpr char BEST_WORLD[] = "best_world";
    static constexpr char KEY_CUR_WORLD[] = "cur_world";
    static constexpr char KEY_WORLD_STORY[] = "world_type";

    // A stored text that is not a number reads as 0.
    static int GetDataInt(const std::string& key, int defaultValue = 0);
    static int GetDataInt(const DBGameData& gameData, const std::string& key, int defaultValue);
    static void SetDataInt(const std::string& key, int value);
    static std::string GetDataString(const std::string& key, const std::string& defaultValue = "");
    static void SetDataString(const std::string& key, const std::string& value);
    // Does not save.
    static void ClearKey(const std::string& key);
    static bool CheckRemoveAds();

    static int GetBestWorld();
    static void SetBestWorld(int bestWorld);
    static int GetCurWorldID();
    static void SaveCurWorldID(int actID, bool reCalcUserSegment);
    static int GetWorldLevelComplete(int world);
    static bool IsWorldComplete(int worldId);
};

}  // namespace scoop
