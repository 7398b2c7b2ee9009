/*
 * Keeps a device copy of each registered key's fetched value and lets it stand in for the default
 * on later reads. SavePlayerPref writes the copy, and the GetDefault methods read it with the
 * registered default as fallback.
 */
#include "sdk/core/remote/remote_config_default.hpp"

#include <stdexcept>

#include "platform/preferences.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"

namespace scoop::sdk {

using platform::Prefs;

void BaseRemoteConfigDefault::SavePlayerPref() const {
    using Read = RemoteConfigHelper;
    const std::string key = GetKey();
    // HasKey alone also accepts a failed fetch, hence the check of the status. Without HasKey, the
    // reads below could fall back to the default and store that as if it had been fetched.
    if (RemoteConfigController::FetchStatus != ConfigFetchStatus::Fetched || !Read::HasKey(key)) return;
    switch (dataType) {
        case DataType::String: return Prefs().SetString(PlayerPrefKey(), Read::GetValueString(key));
        // Reads by text, so a value of the wrong kind throws before anything is written and the
        // earlier copy stays.
        case DataType::Int: return Prefs().SetInt(PlayerPrefKey(), static_cast<int>(Read::GetValueInt(key)));
        case DataType::Float: return Prefs().SetFloat(PlayerPrefKey(), static_cast<float>(Read::GetValueDouble(key)));
        case DataType::Boolean: return Prefs().SetInt(PlayerPrefKey(), Read::GetValueBoolean(key));
        case DataType::Json: return;
        default: throw std::out_of_range("The type of the remote default " + key + " has no remote form");
    }
}

int BaseRemoteConfigDefault::GetDefaultInt(bool playerPrefsOr) const {
    return playerPrefsOr ? Prefs().GetInt(PlayerPrefKey(), defaultInt) : defaultInt;
}

bool BaseRemoteConfigDefault::GetDefaultBoolean(bool playerPrefsOr) const {
    // The copy is an int, so the default goes in as 0 or 1 and comes back as a bool.
    return playerPrefsOr ? Prefs().GetInt(PlayerPrefKey(), defaultBoolean) != 0 : defaultBoolean;
}

float BaseRemoteConfigDefault::GetDefaultFloat(bool playerPrefsOr) const {
    return playerPrefsOr ? Prefs().GetFloat(PlayerPrefKey(), defaultFloat) : defaultFloat;
}

std::string BaseRemoteConfigDefault::GetDefaultString(bool playerPrefsOr) const {
    return playerPrefsOr ? Prefs().GetString(PlayerPrefKey(), defaultString) : defaultString;
}

}  // namespace scoop::sdk
