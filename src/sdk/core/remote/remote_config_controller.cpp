/*
 * Merges the registered defaults, installs them, fetches the remote configuration and spreads the
 * result. InitRemoteConfig runs SetDefaults and then FetchData, whose answer arrives in
 * FetchComplete; if the platform reports success, UseFetchedValues activates the values, signals
 * OnInitialized, stores the device copies and builds the tables by level, and Ready follows in any
 * case. The static FetchStatus ties the steps together, since it decides whether remote values may
 * be read. The lists of defaults must be filled before the first lookup, because their merged form
 * is kept from then on.
 */
#include "sdk/core/remote/remote_config_controller.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "platform/analytics.hpp"
#include "sdk/ads_analytics/app_flyer_controller.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

using platform::RemoteConfig;

constexpr double kRefetchWindowSeconds = 300;

// A failed fetch counts as ended too, so RemoteHasValue may still find a value after one.
bool FetchHasEnded() {
    const ConfigFetchStatus status = SharedRemoteConfigController::FetchStatus;
    return status == ConfigFetchStatus::Fetched || status == ConfigFetchStatus::FetchedFail;
}

// Gives the first match, as a pointer into the vector that holds only until the vector changes.
template <class Entry, class Key>
const Entry* FindByKey(const std::vector<Entry>& entries, const Key& key) {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : &*found;
}

template <class Table>
std::vector<Table> LoadTables(const std::vector<RemoteConfigKey>& keys) {
    std::vector<Table> tables;
    for (RemoteConfigKey key : keys) {
        // The table joins the list before it loads, so a key whose data throws DataError still has
        // an entry, and the loop goes on to the next key.
        Table& table = tables.emplace_back(key);
        try {
            table.Load();
        } catch (const DataError& error) {
            platform::CrashReports().LogException(error);
            Log::Error("{}", error.what());
            Log::Error("{}:{}", table.GetKey(), table.GetString());
        }
    }
    return tables;
}

std::optional<platform::RemoteDefault> RemoteFormOf(const BaseRemoteConfigDefault& entry) {
    switch (entry.dataType) {
        case DataType::String: return entry.defaultString;
        case DataType::Int: return std::int64_t{entry.defaultInt};
        case DataType::Float: return double{entry.defaultFloat};
        case DataType::Boolean: return entry.defaultBoolean;
        // A Json entry whose resource gives no text is installed as an empty string and does not
        // stop the installation.
        case DataType::Json: return Resources::ReadText(entry.jsonTextAsset).value_or("");
        default: return std::nullopt;
    }
}

}  // namespace

SharedRemoteConfigController* SharedRemoteConfigController::Current() {
    const auto* analytics = Kernel::Resolve<FireBaseController>();
    return analytics ? analytics->remoteConfigController.Get() : nullptr;
}

const SharedRemoteConfigController::Defaults& SharedRemoteConfigController::AllDefaultConfigs() const {
    // Later changes to the lists or the database have no effect once this is filled. In return,
    // the entries that lookups point to stay in place.
    if (m_AllDefaults) return *m_AllDefaults;
    Defaults& all = m_AllDefaults.emplace();
    // Copies each entry as its concrete type, so that GetKey still reaches the right override
    // through the base pointer.
    const auto add = [&]<class Entry>(const Entry& entry) { all.push_back(std::make_unique<Entry>(entry)); };
    std::ranges::for_each(defaultConfigs, add);
    // For a key in both places the first list wins and the database's entry is dropped. The second
    // list gets no such check, so a key it shares with the others shows up as a duplicate in
    // SetDefaults.
    if (defaultRemoteDatabase)
        for (const auto& entry : defaultRemoteDatabase->defaultConfigs)
            if (!FindByKey(defaultConfigs, entry.key)) add(entry);
    for (const auto& entry : defaultConfigs2)
        if (entry.dataType != DataType::Json || !entry.jsonTextAsset.empty()) add(entry);
    return all;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::FindMerged(const std::string& key) const {
    for (const auto& entry : AllDefaultConfigs())
        if (entry->GetKey() == key) return entry.get();
    return nullptr;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(RemoteConfigKey key, bool log) const {
    const BaseRemoteConfigDefault* entry = FindMerged(EnumName(key));
    if (!entry && log)
        UIDebugLog::LogWarning("not found remote config " + EnumName(key) +
                               "(so it  also cannot  receive playerpref value from remote, please set it)");
    return entry;
}

// Also searches the second list directly, because the merge leaves out its Json entries that name
// no asset.
const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(const std::string& key) const {
    const BaseRemoteConfigDefault* entry = FindMerged(key);
    if (!entry) entry = FindByKey(defaultConfigs2, key);
    if (!entry) UIDebugLog::LogWarning("not found remote config " + key);
    return entry;
}

const FireBaseDefaultSetting& SharedRemoteConfigController::setting() const {
    static const FireBaseDefaultSetting builtIn;
    return defaultRemoteDatabase ? defaultRemoteDatabase->setting : builtIn;
}

// Replaces both sets of tables, so pointers obtained earlier from GetIntCollectionByKey or
// GetStringCollectionByKey are no longer valid afterwards.
void SharedRemoteConfigController::ResolveDataByLevel(const std::vector<RemoteConfigKey>& intKeys,
                                                      const std::vector<RemoteConfigKey>& stringKeys) {
    m_IntTables = LoadTables<IntByLevelCollectionRemote>(intKeys);
    m_StringTables = LoadTables<StringByLevelCollectionRemote>(stringKeys);
}

const IntByLevelCollectionRemote* SharedRemoteConfigController::GetIntCollectionByKey(RemoteConfigKey key) const {
    return FindByKey(m_IntTables, key);
}

const StringByLevelCollectionRemote* SharedRemoteConfigController::GetStringCollectionByKey(RemoteConfigKey key) const {
    return FindByKey(m_StringTables, key);
}

int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey key, int level, int defaultValue) const {
    const auto* table = GetIntCollectionByKey(key);
    return table ? table->ValueAt(level, defaultValue) : defaultValue;
}

std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey key, int level,
                                                          const std::string& defaultValue) const {
    const auto* table = GetStringCollectionByKey(key);
    return table ? table->ValueAt(level, defaultValue) : defaultValue;
}

// With two arguments the number is the default and not a level: GetValueByLevel(key, 5) looks up
// the stored user level and gives 5 if there is no table.
int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey key, int defaultValue) const {
    return GetValueByLevel(key, FireBaseController::UserPropertyLevel(), defaultValue);
}

std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey key, const std::string& defaultValue) const {
    return GetValueByLevel(key, FireBaseController::UserPropertyLevel(), defaultValue);
}

bool RemoteConfigController::RemoteHasValue(const std::string& key) {
    return FetchHasEnded() && !GetValue(key).text.empty();
}

platform::RemoteValue RemoteConfigController::GetValue(const std::string& key) { return RemoteConfig().GetValue(key); }

platform::RemoteValue RemoteConfigController::GetValue(RemoteConfigKey key) {
    // Only logs; the platform is asked all the same.
    if (!FetchHasEnded()) Log::Error("don't call if not initialized'");
    return GetValue(EnumName(key));
}

void RemoteConfigController::InitRemoteConfig(RemoteDefaults defaults) {
    if (SetDefaults(std::move(defaults))) FetchData(true);
}

bool RemoteConfigController::SetDefaults(RemoteDefaults defaults) const {
    const Defaults& entries = AllDefaultConfigs();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string key = entries[index]->GetKey();
        const std::optional<platform::RemoteDefault> value = RemoteFormOf(*entries[index]);
        if (!value) {
            Log::Error("The remote default {} has the type {}, which has no remote form", key,
                       EnumName(entries[index]->dataType));
            return false;
        }
        // emplace keeps the entry that is already there, so a registered key that the caller also
        // passed in counts as a duplicate. The platform is called only after the loop, which keeps
        // a failure from installing part of the defaults.
        if (!defaults.emplace(key, *value).second) {
            Log::Error("duplicate key {} at {}", key, index);
            return false;
        }
    }
    RemoteConfig().SetDefaults(defaults);
    return true;
}

void RemoteConfigController::FetchData(bool first) {
    // A later fetch leaves the status alone, so values that are already readable stay readable
    // while it runs.
    if (first) FetchStatus = ConfigFetchStatus::Fetching;
    RemoteConfig().Fetch(Guard([this](platform::Outcome outcome) { FetchComplete(outcome); }));
}

void RemoteConfigController::FetchComplete(platform::Outcome outcome) {
    // Leaves FetchStatus as it was. After a cancelled first fetch that is Fetching, so remote
    // values stay hidden until another fetch ends.
    if (outcome == platform::Outcome::Cancelled) {
        Log::Info("Fetch canceled.");
    } else if (outcome == platform::Outcome::Faulted) {
        Log::Info("Fetch encountered an error.");
        FetchStatus = ConfigFetchStatus::FetchedFail;
    } else {
        Log::Info("Fetch completed successfully!");
        FetchStatus = ConfigFetchStatus::Fetched;
    }

    // The platform's own record, and not the outcome above, decides whether the values are used.
    // FetchStatus has to be set by now, because SavePlayerPref stores nothing unless it is
    // Fetched.
    const platform::RemoteConfigInfo info = RemoteConfig().Info();
    if (info.lastFetchStatus == platform::LastFetchStatus::Success)
        RunCallback("remote configuration", [this] { UseFetchedValues(); });
    else if (info.lastFetchStatus == platform::LastFetchStatus::Pending)
        Log::Info("Latest Fetch call still pending.");
    else if (info.failureReason == platform::FetchFailureReason::Throttled)
        Log::Info("Fetch throttled until {}", info.throttledEndTime.ToString());
    else if (info.failureReason == platform::FetchFailureReason::Error)
        Log::Info("Fetch failed for unknown reason");

    Ready(true);
    if (const auto* attribution = Kernel::Resolve<AppFlyerController>()) attribution->SendEvent("LaunchApp");
    Kernel::LogFirebase(EventNameEnum::app_loading);
}

void RemoteConfigController::UseFetchedValues() {
    // Comes first so that the listeners, the copies and the tables below all work with the
    // activated values.
    RemoteConfig().Activate();
    FireBaseController::FireBaseRemoteReady = true;
    OnInitialized(true);
    OnInitialized.Destroy();
    // Runs after OnInitialized, so a listener that reads a stored copy there still gets the one
    // from an earlier fetch.
    for (const auto& entry : AllDefaultConfigs()) RunCallback("remote value", [&] { entry->SavePlayerPref(); });
    Log::Info("Remote data loaded and ready (last fetch time {}).", RemoteConfig().Info().fetchTime.ToString());
    if (defaultRemoteDatabase)
        ResolveDataByLevel(defaultRemoteDatabase->listIntCollectionKeys,
                           defaultRemoteDatabase->listStringCollectionKeys);
}

void RemoteConfigController::OnApplicationPause(bool paused) {
    // Counts fixed windows of 300 s and not the time since the last fetch. Pauses at 100 s (window
    // 0) do nothing; pauses at 590 s and 610 s fall into windows 1 and 2, and both fetch.
    const int window = static_cast<int>(Time::Real() / kRefetchWindowSeconds);
    if (!paused || window <= m_FetchWindow) return;
    // Set before the result is known, so a failed fetch uses up its window too.
    m_FetchWindow = window;
    FetchData(!FireBaseController::FireBaseRemoteReady);
}

}  // namespace scoop::sdk
