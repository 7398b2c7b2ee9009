#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.hpp"

namespace scoop {

// The game's keys in the device's preferences, and typed access to them. Every setter saves the store at once; a
// missing key reads as the caller's default.
class GamePlayerPrefs {
public:
    static constexpr const char* PREF_GAME_PLAYER_ID = "game_player_id";
    static constexpr const char* PREF_GAME_PLAYER_TOKEN = "game_token";
    static constexpr const char* PREF_FB_ID = "fb_id";
    static constexpr const char* PREF_FB_NAME = "fb_name";
    static constexpr const char* PREF_CONFIG_FPS = "config_fps";
    static constexpr const char* PREF_OPEN_GAME_COUNT = "pref_open_game_count";
    static constexpr const char* PREF_MY_COUNTRY = "my_country";
    static constexpr const char* PREF_MY_LOCALIZE = "my_localize";
    static constexpr const char* PREF_FIRST_OPEN = "pref_first_open";
    static constexpr const char* PREF_SHOW_UPDATE_MSG = "pref_show_update_msg";
    static constexpr const char* PREF_CLICK_RATE = "pref_click_rate";
    static constexpr const char* PLAYER_LAST_CONFIG = "pref_last_config";
    static constexpr const char* PREF_CLIENT_LAST_VERSION = "pref_client_last_version";
    static constexpr const char* ACHIVEMENT_NOTI = "pref_achievement_noti_";
    static constexpr const char* PREF_LAST_PLAY_TIME = "pref_last_play_time";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    // A stored text that is no number reads as 0.
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static void SetDouble(const std::string& key, double value);
    // Throws DataError, naming the key, for a stored text that is no date; so does CheckLastTime.
    static std::optional<DateTime> GetDate(const std::string& key);
    static void SetDate(const std::string& key, DateTime date);
    // The whole seconds since SetLastTimeNow, or -1 if it never ran.
    static int CheckLastTime(const std::string& key);
    static void SetLastTimeNow(const std::string& key);
    // Adds the item to a comma-separated list that lacks it.
    static void SetList(const std::string& list_key, const std::string& item);
    static bool IsInList(const std::string& list_key, const std::string& item);
    static void ClearAll();

    static int GetConfigFPS();
    static void SetConfigFPS(int fps);
    static std::string GetLocalize();
    static void SaveLocalize(const std::string& code);
    static int GetOpenGameCount();
    static void IncreaseOpenGameCount();
    static int GetPlayCountLevel(int level);
    static void IncreasePlayCountLevel(int level);

    static std::string GetCurMissionStats();
    static void SaveCurMissionStats(const std::string& stats);
    static int GetCurMissionID();
    static void SaveCurMissionID(int id);
    static std::string GetOneSignalUserID();
    static void SaveOneSignalUserID(const std::string& id);
    static bool IsSaveOneSignalID();
    static void SetIsSaveOneSignalID(bool saved = true);
    static std::string GetAdsConfig();
    static void SaveAdsConfig(const std::string& config);
    static bool IsWatchedIntro();
    static void SetWatchedIntro(bool watched = true);
    static bool IsShouldReloadPlayerData();
    // A value of 1 also drops the cached game data, so that the next read loads it again.
    static void SetReloadPlayerData(int value);
    static bool IsGearImageCache(int gearId);
    static void SetGearImageCacheOk(int gearId);
};

}  // namespace scoop
