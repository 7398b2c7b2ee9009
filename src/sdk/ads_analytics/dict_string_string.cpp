/*
 * A lookup by linear search over two parallel lists, where the position of a key in keys is the
 * position of its text in values.
 */
#include "sdk/ads_analytics/dict_string_string.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace scoop::sdk {

bool DictStringString2::Exist(const std::string& key) const { return std::ranges::count(keys, key) > 0; }

std::string DictStringString2::Get(const std::string& key) const {
    if (Exist(key)) return values.at(std::ranges::find(keys, key) - keys.begin());
    Log::Error("not found");
    return {};
}

void DictStringString2::Set(const std::string& key, const std::string& value) {
    if (!Exist(key)) keys.push_back(key);
    // Evens out the lists first, so that a new key, or one whose text is missing, has a place to
    // be written to.
    values.resize(keys.size());
    values[std::ranges::find(keys, key) - keys.begin()] = value;
}

std::string DictStringString2::GetString() const {
    std::string text;
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
        text += (i ? "," : "") + keys[i] + ":" + values[i];
    return text;
}

bool DictStringString2::Equal(const DictStringString2& other) const {
    return Count() == other.Count() && std::ranges::all_of(other.keys, [&](const std::string& key) {
               // Exist goes first, so that a key absent here gives false without Get logging an
               // error.
               return Exist(key) && Get(key) == other.Get(key);
           });
}

}  // namespace scoop::sdk
