/*
 * Names the preference keys of the data service and lists the keys of a text map in the map's own
 * order, without the values.
 */
#pragma once

#include <vector>

#include "data/records/text_map.hpp"

// Preference keys reserved for the data service.
namespace scoop::DataUtils {

constexpr char PREF_PLAYER_ID[] = "dataservice_player_id";
constexpr char PREF_DEVICE_ID[] = "dataservice_device_id";
constexpr char PREF_TOKEN[] = "dataservice_token";

inline std::vector<std::string> GetKeys(const TextMap<float>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

}  // namespace scoop::DataUtils
