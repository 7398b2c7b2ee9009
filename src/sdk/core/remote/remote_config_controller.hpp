#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "sdk/core/base_action.hpp"
#include "sdk/core/remote/by_level_collection.hpp"
#include "sdk/core/remote/default_remote_database.hpp"

namespace scoop::sdk {

// The registered defaults of the remote configuration, its signals, and its tables by level.
class SharedRemoteConfigController : public Component {
public:
    static inline ConfigFetchStatus FetchStatus = ConfigFetchStatus::NotStarted;
    // One-shot: after the first successful fetch, before the tables by level exist.
    static inline BooleanAction OnInitialized;

    // The controller of the kernel's analytics service; null if there is none.
    static SharedRemoteConfigController* Current();

    // With true after every fetch attempt, however it ended.
    BooleanAction Ready;
    // May be null.
    std::shared_ptr<const DefaultRemoteDatabase> defaultRemoteDatabase;
    std::vector<RemoteConfigDefaultByKey> defaultConfigs;
    std::vector<RemoteConfigDefaultByString> defaultConfigs2;

    using Defaults = std::vector<std::unique_ptr<const BaseRemoteConfigDefault>>;
    // The first list, then what the database adds to it, then the second list; merged once, at the first use.
    const Defaults& AllDefaultConfigs() const;
    // Null for a key with no default.
    const BaseRemoteConfigDefault* GetDefault(RemoteConfigKey key, bool log = true) const;
    const BaseRemoteConfigDefault* GetDefault(const std::string& key) const;
    // The database's, or the built-in one.
    const FireBaseDefaultSetting& setting() const;

    // Builds the tables afresh. One that does not parse is reported and stays empty.
    virtual void ResolveDataByLevel(const std::vector<RemoteConfigKey>& intKeys,
                                    const std::vector<RemoteConfigKey>& stringKeys);
    const IntByLevelCollectionRemote* GetIntCollectionByKey(RemoteConfigKey key) const;
    const StringByLevelCollectionRemote* GetStringCollectionByKey(RemoteConfigKey key) const;
    // The default applies below the table's first step, and until the first successful fetch.
    int GetValueByLevel(RemoteConfigKey key, int level, int defaultValue) const;
    std::string GetValueByLevel(RemoteConfigKey key, int level, const std::string& defaultValue) const;
    // The same at the stored user level.
    int GetValueByLevel(RemoteConfigKey key, int defaultValue) const;
    std::string GetValueByLevel(RemoteConfigKey key, const std::string& defaultValue) const;

private:
    const BaseRemoteConfigDefault* FindMerged(const std::string& key) const;

    mutable std::optional<Defaults> m_AllDefaults;
    std::vector<IntByLevelCollectionRemote> m_IntTables;
    std::vector<StringByLevelCollectionRemote> m_StringTables;
};

// Installs the defaults and fetches: first when the analytics service asks, then on a pause, at most once in 300 s.
class RemoteConfigController : public SharedRemoteConfigController {
public:
    // Whether a fetch has ended and the key's value is not empty.
    static bool RemoteHasValue(const std::string& key);
    static bool RemoteHasValue(RemoteConfigKey key) { return RemoteHasValue(EnumName(key)); }
    static platform::RemoteValue GetValue(const std::string& key);
    static platform::RemoteValue GetValue(RemoteConfigKey key);

    // Fetches only if the defaults could be installed.
    void InitRemoteConfig(RemoteDefaults defaults = {});
    // A key that occurs twice, or a type with no remote form, is logged and nothing is installed.
    bool SetDefaults(RemoteDefaults defaults = {}) const;
    void FetchData(bool first);

    void OnApplicationPause(bool paused) override;

private:
    void FetchComplete(platform::Outcome outcome);
    void UseFetchedValues();

    int m_FetchWindow = 0;
};

}  // namespace scoop::sdk
