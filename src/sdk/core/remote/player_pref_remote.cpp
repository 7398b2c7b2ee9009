/*
 * Mirrors remote values into device preferences and reads them back from there. Value first lets
 * Refresh copy a present remote value into the preference, then answers through SavedData, so a
 * caller gets what is stored and not the remote value directly. The overloads of Stored, Store and
 * Refresh choose how each type is kept.
 */
#include "sdk/core/remote/player_pref_remote.hpp"

#include <cmath>

#include "platform/preferences.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"
#include "sdk/core/sdk_extensions.hpp"

namespace scoop::sdk {
namespace {

using platform::Prefs;
using Read = RemoteConfigHelper;
using IntList = std::vector<int>;

int Stored(const std::string& key, int fallback) { return Prefs().GetInt(key, fallback); }
bool Stored(const std::string& key, bool fallback) { return Prefs().GetInt(key, fallback) != 0; }
float Stored(const std::string& key, float fallback) { return Prefs().GetFloat(key, fallback); }
std::string Stored(const std::string& key, const std::string& fallback) { return Prefs().GetString(key, fallback); }
IntList Stored(const std::string& key, const IntList& fallback) {
    return Prefs().HasKey(key) ? PelkoSerializationExtensions::ListIntFromString(Prefs().GetString(key)) : fallback;
}

// Also takes bools, which have no overload of their own: promotion to int beats conversion to
// float, and Stored reads them back as an int.
void Store(const std::string& key, int value) { Prefs().SetInt(key, value); }
void Store(const std::string& key, float value) { Prefs().SetFloat(key, value); }
void Store(const std::string& key, const std::string& value) { Prefs().SetString(key, value); }
void Store(const std::string& key, const IntList& value) { Store(key, PelkoSerializationExtensions::ToString(value)); }

// Stored and Store must stay declared above this template, since for ints and standard types its
// calls find only earlier declarations. A missing preference counts as the default: with default 5
// and remote 5, nothing is written.
template <class T>
void StoreIfChanged(const std::string& key, const T& remote, const T& fallback) {
    if (remote != Stored(key, fallback)) Store(key, remote);
}

void Refresh(const std::string& key, int fallback) {
    StoreIfChanged(key, static_cast<int>(Read::GetValueInt(key)), fallback);
}
void Refresh(const std::string& key, bool fallback) { StoreIfChanged(key, Read::GetValueBoolean(key), fallback); }
void Refresh(const std::string& key, const std::string& fallback) {
    StoreIfChanged(key, Read::GetValueString(key), fallback);
}
void Refresh(const std::string& key, float fallback) {
    const auto remote = static_cast<float>(Read::GetValueDouble(key));
    // Differences up to 0.001 count as equal: with 0.5 stored, a remote 0.5004 is dropped and
    // 0.502 is written.
    if (std::abs(remote - Stored(key, fallback)) > 0.001f) Store(key, remote);
}
void Refresh(const std::string& key, const IntList& fallback) {
    // Hands over to the string overload, so lists are compared as text and one that differs only
    // in spacing is stored again.
    if (RemoteConfigController::FetchStatus == ConfigFetchStatus::Fetched)
        Refresh(key, PelkoSerializationExtensions::ToString(fallback));
}

}  // namespace

template <class T>
T PlayerPrefRemote<T>::Value() const {
    if (Read::HasKey(key)) RunCallback("remote preference", [this] { Refresh(key, value); });
    return SavedData();
}

template <class T>
T PlayerPrefRemote<T>::SavedData() const {
    return Stored(key, value);
}

template <class T>
void PlayerPrefRemote<T>::SetSavedData(const T& saved) const {
    Store(key, saved);
}

// The members are defined in this file, so a further value type needs its own line here to link.
template struct PlayerPrefRemote<int>;
template struct PlayerPrefRemote<float>;
template struct PlayerPrefRemote<bool>;
template struct PlayerPrefRemote<std::string>;
template struct PlayerPrefRemote<IntList>;

std::string PlayerPrefRemoteString::DefaultValueWhenEmpty() const {
    const std::string text = Value();
    return text.empty() ? value : text;
}

}  // namespace scoop::sdk
