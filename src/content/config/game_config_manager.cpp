/*
 * Copies remote configuration values into the game's tunable fields and applies the stored frame
 * rate. LoadConfigFromRemote runs when getInstance has to create the object and again from
 * MyFirebase after a fetch, so it must bear being repeated. The check for newer tables is
 * separate: it asks the game server and ends in OnConfigChecked, whether it succeeded or not.
 */
#include "content/config/game_config_manager.hpp"

#include "content/config/application_manager.hpp"
#include "content/config/my_firebase.hpp"
#include "data/server/api_helper.hpp"
#include "engine/core/engine.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/text/string_utils.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "services/analytics/travin_tracking_code.hpp"
#include "services/analytics/user_property.hpp"
#include "services/app/my_time_manager.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

using Remote = TravinFirebase_RemoteConfig;

// The current value is passed as the default, so a key without a remote value changes nothing. The
// overload follows the field's type, and so decides how the remote value is read.
void Refresh(int& value, const char* key) { value = Remote::GetConfigInt(key, value); }
void Refresh(float& value, const char* key) { value = MyFirebase::GetRemoteConfigFloat(key, value); }
void Refresh(std::string& value, const char* key) { value = Remote::GetConfigString(key, value); }

std::vector<std::string> RemoteList(const char* key) {
    const std::string text = Remote::GetConfigString(key, "");
    // Empty text gives an empty list, which callers can test for. "a,b" gives two entries.
    return text.empty() ? std::vector<std::string>() : StringUtils::Split(text, ',');
}

}  // namespace

GameConfigManager& GameConfigManager::getInstance() {
    // An instance that is found is returned as it is, without loading again.
    if (!FindInstance()) InstanceOrCreate("GameConfigManager").LoadConfigFromRemote();
    return *instance;
}

void GameConfigManager::LoadConfigFromRemote() {
    // An empty remote list keeps the current events, so tracking cannot be emptied by a missing
    // key.
    if (auto events = RemoteList("enable_event_tracking"); !events.empty()) ENABLE_EVENTS = std::move(events);
    if (auto properties = RemoteList("enable_property_tracking"); !properties.empty())
        UserProperty::ENABLE_PROPERTIES = std::move(properties);
    Refresh(CF_URL_PRIVACY_POLICY, "url_privacy_policy");
    Refresh(CF_URL_TERM_OF_SERVICE, "url_term_of_service");
    Refresh(CF_MAX_GOLD, "cf_max_gold");
    Refresh(CF_MAX_GOLD_CHANCE, "cf_max_gold_change");
    Refresh(CF_MAX_RUBY, "cf_max_ruby");
    Refresh(CF_MAX_RUBY_CHANCE, "cf_max_ruby_change");
    Refresh(CF_SHOW_SETTING_IN_GAME, "show_home_first_run");
    // Unlike Refresh, these two fall back to fixed numbers: without the key, the retry count
    // returns to 2 whatever an earlier load had set.
    CF_MAX_RETRY_API = Remote::GetConfigInt("cf_max_retry_api", 2);
    CF_REFERAL_RUBY_REWARD = Remote::GetConfigInt("referral_ruby_reward", 200);
    Refresh(CF_DAILY_QUEST_REWARD, "cf_daily_quest_reward");
    Refresh(CF_CONVERT_DECORATION_TO_GOLD, "cf_convert_decoration_to_gold");
    Refresh(CF_NO_PREMIUM_FOOD_TIME, "cf_time_show_premium_food");
    Refresh(CF_PREMIUM_FOOD_RATE, "cf_premium_food_rate");
    Refresh(CF_SHOW_INTER_BY_PLAY_COUNT, "cf_show_inter_by_play_count");
    Refresh(CF_SHOW_BANNER_BY_PLAY_COUNT, "cf_show_banner_by_play_count");
    CF_UNLOCK_SUPERMARKET_FIRST = true;
    // Replaced at every load, so a missing key clears the list.
    listTester = RemoteList("list_tester");
}

void GameConfigManager::CheckUpdateGameConfig(std::function<void(bool)> onUpdateConfigComplete) {
    // One callback is held at a time, and a new check replaces it.
    m_OnUpdateConfigComplete = std::move(onUpdateConfigComplete);
    APIHelper::CheckUpdateGameConfig(Guard([this](bool ok) { OnConfigChecked(ok); }));
}

void GameConfigManager::OnConfigChecked(bool ok) {
    // Runs after a failed check as well, and before the callback, so that whoever waits for the
    // check finds this step done.
    ApplicationManager::getInstance().InitApp_AfterLoadConfig();
    APIHelper::UpdateLowPriorityConfig();
    // Works on a copy, because the callback may start another check and so replace the member
    // while it is still running.
    if (const auto callback = m_OnUpdateConfigComplete) callback(ok);
    TravinTracking::LogEvent(ok ? TravinTrackingCode::load_config_success : TravinTrackingCode::load_config_fail,
                             {{"time", MyTimeManager::getInstance().GetTimeFromOpenGame()}});
    NotificationCenter::DefaultCenter().PostNotification(ok ? "UpdateGameConfigSuccess" : "UpdateGameConfigFail");
}

void GameConfigManager::SetFPSMode(FPSMode mode) { SetTargetFPS(mode == FPSMode::FPS60 ? 60 : 30); }

void GameConfigManager::SetTargetFPS(int fps) {
    // The preference is the only source of the frame rate: it is written first, and SetupFPS reads
    // it back.
    GamePlayerPrefs::SetConfigFPS(fps);
    SetupFPS();
}

void GameConfigManager::SetupFPS() { Engine::SetTargetFrameRate(GamePlayerPrefs::GetConfigFPS()); }

// On by default; a remote value of zero or less turns it off.
bool GameConfigManager::CheckEnable_Ad_Interstitial() { return Remote::GetConfigInt("enable_interstitial", 1) > 0; }
bool GameConfigManager::CheckEnable_Ad_Banner() { return Remote::GetConfigInt("enable_banner", 1) > 0; }

}  // namespace scoop
