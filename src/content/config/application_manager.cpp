/*
 * Compares the device's memory and battery with limits that Start takes from the remote
 * configuration; before that, the defaults in the class apply. It also keeps the player's country
 * in the preferences, and GameConfigManager calls its second start-up hook once the configuration
 * check has ended.
 */
#include "content/config/application_manager.hpp"

#include "content/config/game_config_manager.hpp"
#include "content/config/my_firebase.hpp"
#include "content/game_data_manager.hpp"
#include "data/server/api_helper.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/string_utils.hpp"
#include "foundation/utils/formula_utils.hpp"
#include "platform/device.hpp"
#include "services/ads/android_memory_checker.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {

void ApplicationManager::InitApp_GameOpen() { SimpleLog::Log("Init App Game Open start"); }

void ApplicationManager::InitApp_AfterLoadConfig() {
    SimpleLog::Log("Init App after load config start");
    // GameConfigManager::OnConfigChecked runs this before its own callback, so an error that got
    // out here would keep that callback from running.
    try {
        MyUtils::LoadFunc();
    } catch (const std::exception& error) {
        Log::Error("Init App Error: - Msg: {} - StackTrace: InitApp_AfterLoadConfig", error.what());
    }
}

bool ApplicationManager::CheckIsLowMem() {
    // This limit is read at every call, unlike low_mem_device, which is read once in Start.
    return AndroidMemoryChecker::IsDeviceWeak(TravinFirebase_RemoteConfig::GetConfigInt("low_mem_warning", 50));
}

bool ApplicationManager::CheckIsLowBattery() {
    const float level = platform::Device().BatteryLevel();
    SimpleLog::Log(fmt::format("System info: battery level {}%", level * 100));
    // A level of zero or less never counts as low. With a limit of 0.1, a level of 0.08 is low and
    // 0.2 is not.
    return level > 0 && level <= low_battery;
}

bool ApplicationManager::CheckIsLowDevice() {
    const int memory = platform::Device().SystemMemoryMb();
    SimpleLog::Log(fmt::format("System info: total mem: {} Mb", memory));
    // The limit itself is not low: with 4096, a device that reports 4096 passes and one that
    // reports 4095 does not.
    return memory < low_mem_device;
}

void ApplicationManager::UpdateCountry() {
    const std::string code = GetCountryCode();
    SimpleLog::Log("Country: current " + code);
    // The answer is stored by SetCountryCode, so the code is still empty right after this call. An
    // empty answer leaves it unknown, and the next call asks again.
    if (MyUtils::CheckInternet() && code.empty()) APIHelper::RequestCountry(SetCountryCode);
}

std::string ApplicationManager::GetCountryCode() {
    return GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_COUNTRY);
}

void ApplicationManager::SetCountryCode(const std::string& country) {
    SimpleLog::Log("Country: update " + country);
    // Kept in lower case, so "US" is read back as "us".
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_MY_COUNTRY, StringUtils::ToLower(country));
}

void ApplicationManager::Start() {
    low_mem_device = TravinFirebase_RemoteConfig::GetConfigInt("low_mem_device", 4096);
    low_battery = MyFirebase::GetRemoteConfigFloat("low_battery", 0.1f);
    platform::Device().lowMemory.Add(this, [] {
        SimpleLog::Log("System info: On Low Memory");
        Renderer::ReleaseIdleTextures();
    });
    // This also stores 60 as the frame rate, in place of one saved earlier.
    GameConfigManager::SetFPSMode(FPSMode::FPS60);
}

void ApplicationManager::OnApplicationQuit() {
    if (!InGameManager::IS_PLAYING) return;
    // The cast drops the fraction, so 90.7 is reported as 90.
    GameTracking::Track_PlayTime(EnumName(GameDataManager::getInstance().m_GameMode), InGameManager::PLAY_DONE,
                                 static_cast<int>(Time::Now() - InGameManager::TIME_START_PLAY));
}

}  // namespace scoop
