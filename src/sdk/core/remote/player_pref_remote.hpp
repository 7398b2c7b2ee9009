#pragma once

#include <string>
#include <vector>

#include "engine/core/record.hpp"
#include "sdk/core/remote/remote_config_key.hpp"

namespace scoop::sdk {

// A preference that follows the remote value of the same key. Reading it after a fetch stores that value, which then
// holds on later starts, also once the remote key is dropped.
template <class T>
struct PlayerPrefRemote {
    std::string key;
    // The default.
    T value{};
    RECORD_FIELDS(key, value)

    PlayerPrefRemote() = default;
    PlayerPrefRemote(std::string name, T defaultValue) : key(std::move(name)), value(std::move(defaultValue)) {}
    PlayerPrefRemote(RemoteConfigKey name, T defaultValue) : PlayerPrefRemote(EnumName(name), defaultValue) {}

    T Value() const;
    // These two ignore the remote value.
    T SavedData() const;
    void SetSavedData(const T& saved) const;
};

using PlayerPrefRemoteInt = PlayerPrefRemote<int>;
using PlayerPrefRemoteFloat = PlayerPrefRemote<float>;
using PlayerPrefRemoteBool = PlayerPrefRemote<bool>;
// Follows only a fetch that succeeded.
using PlayerPrefRemoteArrayInt = PlayerPrefRemote<std::vector<int>>;

struct PlayerPrefRemoteString : PlayerPrefRemote<std::string> {
    using PlayerPrefRemote::PlayerPrefRemote;

    std::string DefaultValueWhenEmpty() const;
};

}  // namespace scoop::sdk
