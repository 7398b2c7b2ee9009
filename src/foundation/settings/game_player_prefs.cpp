/*
 * Offers typed settings on top of a preference store that is used here for integers and strings
 * alone. Flags become integers, while doubles, dates and lists become text. The setters end in
 * SetInt or SetString, which save the store at once, so a value is written out before the call
 * returns. The named settings below add just a key and, for some, a default.
 */
#include "foundation/settings/game_player_prefs.hpp"

#include <algorithm>

#include "data/db_helper.hpp"
#include "engine/core/resources.hpp"
#include "foundation/text/string_utils.hpp"
#include "platform/preferences.hpp"

namespace scoop {

namespace {

using platform::Prefs;

constexpr const char* kMissionStats = "pref_cur_mission_stats";
constexpr const char* kMission = "cur_mission";
constexpr const char* kPushUserId = "one_signal_user_id";
constexpr const char* kPushUserIdSaved = "is_save_one_signal_user_id";
constexpr const char* kAdsConfig = "ads_config";
constexpr const char* kWatchedIntro = "pref_watched_intro";
constexpr const char* kReloadPlayerData = "pref_should_reload_player_data";
constexpr const char* kCachedGear = "pref_load_cache_gear";

std::string PlayCountKey(int level) { return fmt::format("pref_click_play_count_{}", level); }

// A stored date is its ticks, with its kind in the two bits above them.
constexpr int kKindShift = 62;

std::string PackDate(DateTime date) {
    // Combined as unsigned, since a kind of 2 or 3 reaches the sign bit. Kind 1 with 5 ticks is
    // stored as 4611686018427387909, kind 2 with 5 ticks as -9223372036854775803.
    const auto kind = static_cast<std::uint64_t>(date.Kind()) << kKindShift;
    return std::to_string(static_cast<std::int64_t>(kind | static_cast<std::uint64_t>(date.Ticks())));
}

DateTime UnpackDate(const std::string& key, const std::string& text) {
    const std::optional<long long> packed = StringUtils::ParseLong(text);
    // The mask strips the kind, from negative numbers too. Text that is no number counts as 0 here
    // and is refused by the next check.
    const std::int64_t ticks = packed.value_or(0) & ((1LL << kKindShift) - 1);
    // 62 bits can hold more ticks than the latest date has, so the range is checked before a date
    // is built.
    if (!packed || ticks > DateTime::MaxValue().Ticks())
        throw DataError(fmt::format("the preference \"{}\" holds \"{}\", which is not a date", key, text));
    // Shifted as unsigned, so that the sign bit does not spread: the -9223372036854775803 from
    // above gives 2 again.
    const auto kind = static_cast<DateTimeKind>(static_cast<std::uint64_t>(*packed) >> kKindShift);
    // Two bits can hold a value above Local, which is taken as Local.
    return DateTime::FromTicks(ticks, std::min(kind, DateTimeKind::Local));
}

}  // namespace

int GamePlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Prefs().GetInt(key, defaultValue); }

void GamePlayerPrefs::SetInt(const std::string& key, int value) {
    Prefs().SetInt(key, value);
    Prefs().Save();
}

std::string GamePlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Prefs().GetString(key, defaultValue);
}

void GamePlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Prefs().SetString(key, value);
    Prefs().Save();
}

double GamePlayerPrefs::GetDouble(const std::string& key, double defaultValue) {
    // The default makes the trip through text as well. It stands in for a missing key only; stored
    // text that is no number gives 0.
    return StringUtils::ParseNumber(GetString(key, fmt::to_string(defaultValue))).value_or(0);
}

void GamePlayerPrefs::SetDouble(const std::string& key, double value) { SetString(key, fmt::to_string(value)); }

std::optional<DateTime> GamePlayerPrefs::GetDate(const std::string& key) {
    const std::string text = GetString(key);
    // Empty text means that there is no date, while other text that does not unpack throws.
    if (text.empty()) return std::nullopt;
    return UnpackDate(key, text);
}

void GamePlayerPrefs::SetDate(const std::string& key, DateTime date) { SetString(key, PackDate(date)); }

int GamePlayerPrefs::CheckLastTime(const std::string& key) {
    const std::string text = GetString(key, "0");
    // -1 stands for no recorded time. A recorded time that lies in the future also gives a
    // negative result.
    if (text == "0") return -1;
    const double seconds = (DateTime::Now() - UnpackDate(key, text)).TotalSeconds();
    // Clamped first, because casting a double outside the range of int is undefined. Fractions are
    // dropped: 90.7 seconds give 90.
    return static_cast<int>(std::clamp<double>(seconds, INT32_MIN, INT32_MAX));
}

void GamePlayerPrefs::SetLastTimeNow(const std::string& key) { SetDate(key, DateTime::Now()); }

void GamePlayerPrefs::SetList(const std::string& list_key, const std::string& item) {
    // Each item goes in with a comma before it, so adding 12 to ",7" gives ",7,12". An item must
    // not hold a comma itself, as IsInList compares it with the pieces between commas.
    if (!IsInList(list_key, item)) SetString(list_key, GetString(list_key) + "," + item);
}

bool GamePlayerPrefs::IsInList(const std::string& list_key, const std::string& item) {
    // Compares whole pieces, so 7 is not found in ",17,70".
    return std::ranges::count(StringUtils::Split(GetString(list_key), ','), item) > 0;
}

void GamePlayerPrefs::ClearAll() {
    // Empties the whole store, not just the keys named here; afterwards the getters give their
    // defaults again, such as 60 for the frame rate and 1 for the mission.
    Prefs().DeleteAll();
    Prefs().Save();
}

int GamePlayerPrefs::GetConfigFPS() { return GetInt(PREF_CONFIG_FPS, 60); }
void GamePlayerPrefs::SetConfigFPS(int fps) { SetInt(PREF_CONFIG_FPS, fps); }

std::string GamePlayerPrefs::GetLocalize() { return GetString(PREF_MY_LOCALIZE, "en"); }
void GamePlayerPrefs::SaveLocalize(const std::string& code) { SetString(PREF_MY_LOCALIZE, code); }

int GamePlayerPrefs::GetOpenGameCount() { return GetInt(PREF_OPEN_GAME_COUNT); }
void GamePlayerPrefs::IncreaseOpenGameCount() { SetInt(PREF_OPEN_GAME_COUNT, GetOpenGameCount() + 1); }

int GamePlayerPrefs::GetPlayCountLevel(int level) { return GetInt(PlayCountKey(level)); }
// Each level counts under its own key, level 3 under "pref_click_play_count_3".
void GamePlayerPrefs::IncreasePlayCountLevel(int level) { SetInt(PlayCountKey(level), GetPlayCountLevel(level) + 1); }

std::string GamePlayerPrefs::GetCurMissionStats() { return GetString(kMissionStats); }
void GamePlayerPrefs::SaveCurMissionStats(const std::string& stats) { SetString(kMissionStats, stats); }

int GamePlayerPrefs::GetCurMissionID() { return GetInt(kMission, 1); }
void GamePlayerPrefs::SaveCurMissionID(int id) { SetInt(kMission, id); }

std::string GamePlayerPrefs::GetOneSignalUserID() { return GetString(kPushUserId); }
void GamePlayerPrefs::SaveOneSignalUserID(const std::string& id) { SetString(kPushUserId, id); }

bool GamePlayerPrefs::IsSaveOneSignalID() { return GetInt(kPushUserIdSaved) > 0; }
void GamePlayerPrefs::SetIsSaveOneSignalID(bool saved) { SetInt(kPushUserIdSaved, saved); }

std::string GamePlayerPrefs::GetAdsConfig() { return GetString(kAdsConfig); }
void GamePlayerPrefs::SaveAdsConfig(const std::string& config) { SetString(kAdsConfig, config); }

bool GamePlayerPrefs::IsWatchedIntro() { return GetInt(kWatchedIntro) > 0; }
void GamePlayerPrefs::SetWatchedIntro(bool watched) { SetInt(kWatchedIntro, watched); }

// Defaults to 1, so a store that has never held the key asks for a reload.
bool GamePlayerPrefs::IsShouldReloadPlayerData() { return GetInt(kReloadPlayerData, 1) > 0; }

void GamePlayerPrefs::SetReloadPlayerData(int value) {
    SetInt(kReloadPlayerData, value);
    // Exactly 1 leads to this call, whereas the getter takes any positive value as true. The flag
    // is already saved by then.
    if (value == 1) DBHelper::SaveGameData(nullptr, true);
}

// The gear ids share one list, as decimal text.
bool GamePlayerPrefs::IsGearImageCache(int gearId) { return IsInList(kCachedGear, std::to_string(gearId)); }
void GamePlayerPrefs::SetGearImageCacheOk(int gearId) { SetList(kCachedGear, std::to_string(gearId)); }

}  // namespace scoop
