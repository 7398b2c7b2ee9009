/*
 * Answers typed reads by trying sources in turn: the remote value, the registered default or its
 * stored copy, and then what the caller or an unregistered copy offers. Remote does the first step
 * and Registered finds the entry for the second. Reads by text and by member share both helpers
 * but differ in how they treat errors and in their last fallback.
 */
#include "sdk/core/remote/remote_config_helper.hpp"

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "platform/preferences.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"

namespace scoop::sdk {
namespace {

using platform::Prefs;
using platform::RemoteValue;

template <class T>
using Conversion = std::optional<T> (RemoteValue::*)() const;

// None when the key has no remote value.
template <class T>
std::optional<T> Remote(const std::string& key, Conversion<T> convert) {
    // Checked first, so that an empty result means the value is absent, while a text that fails to
    // convert throws below.
    if (!RemoteConfigController::RemoteHasValue(key)) return std::nullopt;
    const RemoteValue value = RemoteConfigController::GetValue(key);
    if (const std::optional<T> converted = (value.*convert)()) return converted;
    throw DataError(fmt::format("The remote value {} is of the wrong kind: \"{}\"", key, value.text));
}

// Turns the error into an empty result, so the caller goes on to the registered default as if
// there were no remote value.
template <class T>
std::optional<T> Remote(RemoteConfigKey key, Conversion<T> convert) {
    try {
        return Remote(EnumName(key), convert);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

template <class... Lookup>
const BaseRemoteConfigDefault* Registered(const Lookup&... lookup) {
    // Null when no analytics service is registered; the reads then skip the registered defaults.
    const SharedRemoteConfigController* controller = SharedRemoteConfigController::Current();
    return controller ? controller->GetDefault(lookup...) : nullptr;
}

std::string CopyOf(const std::string& key) { return BaseRemoteConfigDefault::PlayerPrefKey(key); }

}  // namespace

double RemoteConfigHelper::GetValueDouble(RemoteConfigKey key) {
    if (const auto remote = Remote(key, &RemoteValue::AsDouble)) return *remote;
    const auto* registered = Registered(key);
    return registered ? registered->GetDefaultFloat(true) : 0;
}

std::string RemoteConfigHelper::GetValueString(RemoteConfigKey key, bool log) {
    // RemoteHasValue would also accept a failed fetch. The read by text does accept one, so after
    // a failure the two can answer differently for the same key.
    if (RemoteConfigController::FetchStatus == ConfigFetchStatus::Fetched &&
        RemoteConfigController::RemoteHasValue(key))
        return RemoteConfigController::GetValue(key).text;
    const auto* registered = Registered(key, log);
    return registered ? registered->GetDefaultString(true) : "";
}

bool RemoteConfigHelper::GetValueBoolean(RemoteConfigKey key, bool defaultValue) {
    if (const auto remote = Remote(key, &RemoteValue::AsBool)) return *remote;
    const auto* registered = Registered(key);
    return registered ? registered->GetDefaultBoolean(true) : defaultValue;
}

std::int64_t RemoteConfigHelper::GetValueInt(RemoteConfigKey key, std::int64_t defaultValue) {
    if (const auto remote = Remote(key, &RemoteValue::AsLong)) return *remote;
    const auto* registered = Registered(key);
    // Uses the entry's int field whatever its type: for an entry built from a string and with no
    // stored copy, that is 0 and not defaultValue.
    return registered ? registered->GetDefaultInt(true) : defaultValue;
}

double RemoteConfigHelper::GetValueDouble(const std::string& key) {
    if (const auto remote = Remote(key, &RemoteValue::AsDouble)) return *remote;
    const auto* registered = Registered(key);
    // Without an entry, a copy left from a time when the key was registered can still answer.
    return registered ? registered->GetDefaultFloat(true) : Prefs().GetFloat(CopyOf(key));
}

std::string RemoteConfigHelper::GetValueString(const std::string& key) {
    if (HasKey(key)) return RemoteConfigController::GetValue(key).text;
    const auto* registered = Registered(key);
    return registered ? registered->GetDefaultString(true) : Prefs().GetString(CopyOf(key));
}

bool RemoteConfigHelper::GetValueBoolean(const std::string& key, bool defaultValue) {
    // Passes over a registered default, so a key registered as true gives the caller's false until
    // a remote value is there.
    return Remote(key, &RemoteValue::AsBool).value_or(defaultValue);
}

std::int64_t RemoteConfigHelper::GetValueInt(const std::string& key, int defaultValue) {
    if (const auto remote = Remote(key, &RemoteValue::AsLong)) return *remote;
    const auto* registered = Registered(key);
    // defaultValue counts only if the key has neither an entry nor a copy.
    return registered ? registered->GetDefaultInt(true) : Prefs().GetInt(CopyOf(key), defaultValue);
}

bool RemoteConfigHelper::HasKey(const std::string& key) { return RemoteConfigController::RemoteHasValue(key); }

}  // namespace scoop::sdk
