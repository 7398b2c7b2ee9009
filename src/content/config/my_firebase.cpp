/*
 * Connects to the online service, fetches the remote configuration and hands its values to the
 * rest of the game. InitAsync leads through Connect, which checks the dependencies, sets defaults,
 * fetches and activates, and then OnFirebaseInitComplete spreads the values and tells listeners.
 * The getters share Read, which falls back to the caller's default, so they give an answer whether
 * or not a key has a value. The component also stores the push token and saves the game when the
 * application pauses.
 */
#include "content/config/my_firebase.hpp"

#include "content/config/build_configs.hpp"
#include "content/config/game_config_manager.hpp"
#include "data/db_helper.hpp"
#include "data/server/api_helper.hpp"
#include "data/server/api_service.hpp"
#include "engine/core/scenes.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/string_utils.hpp"
#include "platform/analytics.hpp"
#include "platform/device.hpp"
#include "platform/notifications.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "services/analytics/travin_tracking_code.hpp"
#include "services/analytics/user_property.hpp"
#include "services/app/my_time_manager.hpp"
#include "shell/dialogs/popup_update_version.hpp"

namespace scoop {
namespace {

// Chooses whether Read writes the value it found to the log.
enum class Logged { No, Yes };

// convert gives none for a value of another kind.
template <class T, class Convert>
T Read(const std::string& key, const T& defaultValue, Logged logged, Convert convert) {
    // Errors from the lookup or the conversion end in the default as well, so callers have nothing
    // to catch.
    try {
        // std::invoke accepts both a plain function such as AsText and a pointer to a member such
        // as RemoteValue::AsLong.
        if (const auto value = std::invoke(convert, platform::RemoteConfig().GetValue(key))) {
            if (logged == Logged::Yes) SimpleLog::Log("RemoteConfig:", key, *value);
            // Narrows to the type of the default, for example from double to float.
            return static_cast<T>(*value);
        }
    } catch (const std::exception& error) {
        SimpleLog::Log(error.what());
    }
    SimpleLog::LogWarning("RemoteConfig: key not found " + key);
    return defaultValue;
}

std::optional<std::string> AsText(const platform::RemoteValue& value) { return value.text; }

void LogSinceOpening(const char* eventName) {
    TravinTracking::LogEvent(eventName, {{"time", MyTimeManager::getInstance().GetTimeFromOpenGame()}});
}

}  // namespace

std::string MyFirebase::GetRemoteConfigString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue, Logged::Yes, AsText);
}

std::string MyFirebase::GetRemoteConfigStringvalue(const std::string& key, const std::string& defaultValue) {
    const std::string text = Read(key, defaultValue, Logged::No, AsText);
    // Empty text counts as missing here, while GetRemoteConfigString can return it.
    return text.empty() ? defaultValue : text;
}

int MyFirebase::GetRemoteConfigInt(const std::string& key, int defaultValue) {
    return Read(key, defaultValue, Logged::Yes, &platform::RemoteValue::AsLong);
}

float MyFirebase::GetRemoteConfigFloat(const std::string& key, float defaultValue) {
    return Read(key, defaultValue, Logged::No, &platform::RemoteValue::AsDouble);
}

bool MyFirebase::GetRemoteConfigBool(const std::string& key, bool defaultValue) {
    return Read(key, defaultValue, Logged::Yes, &platform::RemoteValue::AsBool);
}

std::string MyFirebase::GetConfigSetName() {
    // A name stored on the device wins over the remote one, which is then not read at all.
    if (std::string forced = GamePlayerPrefs::GetString("config_test"); !forced.empty()) return forced;
    // With a CONFIG_VERSION of 1 this is "update_1".
    const std::string fallback = fmt::format("update_{}", BuildConfigs::NullableInstance()->CONFIG_VERSION);
    const std::string name = GetRemoteConfigString(KEY_CONFIG_SET_OVERRIDE(), fallback);
    SimpleLog::Log("ConfigSet: " + name);
    // The remote value may exist and still be empty, and an empty name must not reach the requests
    // that use it.
    return name.empty() ? fallback : name;
}

std::vector<std::string> MyFirebase::GetEnableLanguages() {
    // "en,fr" gives two languages; without a remote value the list holds just "en".
    return StringUtils::Split(GetRemoteConfigStringvalue(LANGUAGE_ENABLE(), "en"), ',');
}

std::string MyFirebase::GetTestPrefix() { return ApplicationConfig::TEST_MODE ? "test_" : ""; }

Task<bool> MyFirebase::InitAsync() {
    SimpleLog::Log("MyFirebase: InitAsync");
    // While another call is checking the dependencies, this one waits and then uses the result
    // instead of starting a second check.
    co_await Until([this] { return !connecting; });
    try {
        // A failed attempt leaves connected false, so a later call tries again.
        if (!connected) co_await Connect();
    } catch (const std::exception& error) {
        // An error can leave Connect before it clears the flag. Without this reset, every later
        // call would wait for ever.
        connecting = false;
        SimpleLog::LogError(error.what());
    }
    co_return connected;
}

Routine MyFirebase::Connect() {
    connecting = true;
    // Turns the callback into something to await. The callback holds its own copy, which completes
    // the same task.
    const Completion<platform::DependencyStatus> checked;
    platform::Analytics().CheckDependencies([checked](platform::DependencyStatus status) { checked.Complete(status); });
    const platform::DependencyStatus status = co_await checked.GetTask();
    connecting = false;
    // Set before the fetch below, so a true result from InitAsync means that the service is
    // available, not that the remote values have arrived.
    m_FirebaseAvailable = connected = status == platform::DependencyStatus::Available;
    if (!connected) {
        SimpleLog::LogError("MyFirebase: the service's dependencies are not met: " + ToString(status));
        LogSinceOpening(TravinTrackingCode::load_firebase_remote_fail);
        co_return;
    }
    platform::CrashReports().SetCollectionEnabled(true);
    SimpleLog::Log("MyFirebase: ready");
    // Connect does not run again once connected is true, so the handler is added once.
    platform::Messaging().tokenReceived.Add(this, &MyFirebase::OnTokenReceived);

    co_await InitializeRemoteConfig();
    const Completion<> fetched;
    // The outcome is ignored on purpose of the flow: a failed fetch still completes the task, and
    // the start-up goes on with the values at hand.
    platform::RemoteConfig().Fetch([fetched](platform::Outcome) { fetched.Complete(); });
    co_await fetched.GetTask();
    // Has to come before OnFirebaseInitComplete, which reads the fetched values.
    platform::RemoteConfig().Activate();
    OnFirebaseInitComplete();
}

Task<> MyFirebase::InitializeRemoteConfig() {
    // The defaults go in before the fetch, so they are there even if it fails.
    if (m_FirebaseAvailable) platform::RemoteConfig().SetDefaults(m_DefaultData);
    platform::Analytics().SetCollectionEnabled(true);
    co_return;
}

void MyFirebase::OnFirebaseInitComplete() {
    const int configVersion = BuildConfigs::NullableInstance()->CONFIG_VERSION;
    TravinTracking::SetFirebaseUserProperty(UserProperty::PREDICTION_TYPE,
                                            GetRemoteConfigString(PREDICTION_TYPE, "none"));
    TravinTracking::SetFirebaseUserProperty(UserProperty::DEVICE_MEM_SIZE,
                                            std::to_string(platform::Device().SystemMemoryMb()));
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PLAYER_LAST_CONFIG, configVersion);
    // Set before the user property below, which reports the same name.
    APIHelper::CONFIG_SET_NAME = GetConfigSetName();
    SimpleLog::Log(SimpleLog::Colored(LogColor::cyan, "Splash: Config set name: " + APIHelper::CONFIG_SET_NAME));
    TravinTracking::SetFirebaseUserProperty(UserProperty::CONFIG_SET_NAME, APIHelper::CONFIG_SET_NAME);
    TravinTracking::SetFirebaseUserProperty(UserProperty::VERSION_CODE, std::to_string(configVersion));
    // The numbers given here apply when the remote configuration has no value for the key.
    TravinTracking::MAX_LAST_EVENT = GetRemoteConfigInt(LOG_LAST_EVENT, 3);
    APIService::REQUEST_TIME_OUT = GetRemoteConfigInt(REQUEST_TIME_OUT, 15);
    APIService::UPDATE_TIME_OUT = GetRemoteConfigInt(UPDATE_TIME_OUT, 5);
    LogSinceOpening(TravinTrackingCode::load_firebase_remote_success);
    // An instance made before the fetch still holds the earlier values, so the load is asked for
    // explicitly.
    GameConfigManager::getInstance().LoadConfigFromRemote();
    PopupUpdateVersion::CheckShow();
    // Posted last, so that listeners find the new values already applied.
    NotificationCenter::DefaultCenter().PostNotification("OnFirebaseInitComplete");
}

void MyFirebase::OnTokenReceived(const std::string& token) {
    const auto gameData = DBHelper::GetGameData();
    // Without game data there is nowhere to keep the token, and it is dropped.
    if (!gameData) return;
    gameData->data.fcm_token = token;
    DBHelper::SaveGameData();
}

void MyFirebase::OnMessageReceived(const platform::PushMessage& message) {
    SimpleLog::Log("Received a new message from: " + message.from);
    // A message can come without a notification part, and then has no title or body to log.
    if (!message.notification) return;
    SimpleLog::Log("Message title: " + message.notification->title);
    SimpleLog::Log("Message body: " + message.notification->body);
}

void MyFirebase::Awake() {
    // Only the object that becomes the single instance loads the defaults.
    if (ClaimInstance()) LoadDefaultData();
}

void MyFirebase::OnEnable() {
    // Registered under this object, which is how OnDisable finds the handler to remove. The two
    // must stay paired, or enabling again would log each scene twice.
    Scenes::OnLoaded().Add(this, [](const std::string& name) {
        SimpleLog::Log("OnSceneLoaded: " + name);
        SimpleLog::Log("Single");
    });
}

void MyFirebase::OnDisable() { Scenes::OnLoaded().RemoveAll(this); }

void MyFirebase::OnApplicationPause(bool paused) {
    // Coming back from a pause needs no work.
    if (!paused) return;
    // A paused application may be ended without further notice, so the save is written now.
    DBHelper::PersitGameData();
    GamePlayerPrefs::SetDate(GamePlayerPrefs::PREF_LAST_PLAY_TIME, MyTimeManager::getInstance().GetTimeNow().second);
}

}  // namespace scoop
