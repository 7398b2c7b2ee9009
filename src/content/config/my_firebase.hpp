#pragma once

#include <string>
#include <vector>

#include "content/config/remote_keys.hpp"
#include "engine/core/task.hpp"
#include "foundation/single_instance.hpp"
#include "platform/notifications.hpp"
#include "platform/remote_config.hpp"

namespace scoop {

// The game's own front to the remote configuration: it registers the default table and reads typed values, giving the
// caller's default for a value that is missing or of another kind. Unlike with TravinFirebase_RemoteConfig, 0 is a
// value. It also saves the game whenever the application pauses.
class MyFirebase : public SingleInstance<MyFirebase>, public RemoteKeys {
public:
    static MyFirebase& getInstance() { return InstanceOrCreate("MyFirebase"); }

    static inline bool m_FirebaseAvailable = false;

    // A missing key reads as the empty text; the default is only for a service that fails.
    static std::string GetRemoteConfigString(const std::string& key, const std::string& defaultValue);
    // Gives the default for an empty text too.
    static std::string GetRemoteConfigStringvalue(const std::string& key, const std::string& defaultValue);
    static int GetRemoteConfigInt(const std::string& key, int defaultValue);
    static float GetRemoteConfigFloat(const std::string& key, float defaultValue);
    static bool GetRemoteConfigBool(const std::string& key, bool defaultValue);

    // The set of configuration tables that the game server is asked for.
    static std::string GetConfigSetName();
    static std::vector<std::string> GetEnableLanguages();
    static bool IsChooseReward() { return GetRemoteConfigInt(CHOOSE_REWARD(), 0) > 0; }
    static std::string GetTestPrefix();

    // Brings the service up without the publisher's kernel, fetches, and tells whether it is available.
    Task<bool> InitAsync();
    Task<> InitializeRemoteConfig();
    // Hands the fetched values to those who keep copies.
    void OnFirebaseInitComplete();
    void OnTokenReceived(const std::string& token);
    // Logs who sent it and what the device shows for it; nothing else of a message is logged.
    void OnMessageReceived(const platform::PushMessage& message);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void LoadDefaultData();
    Routine Connect();

    platform::RemoteDefaults m_DefaultData;
    bool connecting = false;
    bool connected = false;
};

}  // namespace scoop
