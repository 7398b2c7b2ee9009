#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/record.hpp"
#include "sdk/core/remote/remote_config_key.hpp"

namespace scoop::sdk {

// From level `key` on, `value` applies.
template <class T>
struct KeyCondition {
    int key = 0;
    T value{};
    RECORD_FIELDS(key, value)
};

// A value that steps with the player's level: {"data":[{"key":0,"value":60},{"key":10,"value":45}]}, keys ascending.
template <class T>
struct ByLevelCollection {
    std::vector<KeyCondition<T>> data;
    RECORD_FIELDS(data)

    T ValueAt(int level, T defaultValue) const {
        for (const KeyCondition<T>& step : data) {
            if (step.key > level) break;
            defaultValue = step.value;
        }
        return defaultValue;
    }
};

// Such a table, held by a remote key.
template <class T>
struct ByLevelCollectionRemote : ByLevelCollection<T> {
    explicit ByLevelCollectionRemote(RemoteConfigKey remoteKey) : key(remoteKey) {}

    std::string GetKey() const { return EnumName(key); }
    std::string GetString() const;
    // Throws DataError for a text that is no table.
    void Load();

    RemoteConfigKey key;
};

using IntKeyCondition = KeyCondition<int>;
using StringByCondition = KeyCondition<std::string>;
using IntByLevelCollection = ByLevelCollection<int>;
using StringByLevelCollection = ByLevelCollection<std::string>;
using IntByLevelCollectionRemote = ByLevelCollectionRemote<int>;
using StringByLevelCollectionRemote = ByLevelCollectionRemote<std::string>;

// A developer's aid: logs two sample tables in the form that the remote values take.
class JsonSampleCreator : public Component {
public:
    IntByLevelCollection interstitialTimeGapByLevel;
    StringByLevelCollection rewardedAdIdByLevel;

    void LogTimeGap() const;
};

}  // namespace scoop::sdk
