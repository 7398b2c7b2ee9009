#include "sdk/ads_analytics/events/integer_dictionary.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/log.hpp"
#include "engine/core/record_json.hpp"
#include "platform/preferences.hpp"

namespace scoop::sdk {

IntegerSerializableDictionary2 IntegerSerializableDictionary2::Load(const std::string& key) {
    IntegerSerializableDictionary2 dictionary;
    dictionary.m_Key = key;
    try {
        FromJson(ParseJson(platform::Prefs().GetString(key, "{}"), "its text"), dictionary);
        if (dictionary.keys.size() != dictionary.items.size()) throw DataError("its lists differ in length");
    } catch (const DataError& error) {
        Log::Warning("The preference {} starts afresh: {}", key, error.what());
        dictionary.ClearDict();
    }
    return dictionary;
}

void IntegerSerializableDictionary2::Save() const {
    if (!m_Key.empty()) platform::Prefs().SetString(m_Key, ToJson(*this).dump());
}

std::size_t IntegerSerializableDictionary2::PositionOf(int key) const {
    return std::ranges::find(keys, key) - keys.begin();
}

bool IntegerSerializableDictionary2::Exist(int key) const { return PositionOf(key) < keys.size(); }

int IntegerSerializableDictionary2::Get(int key) const { return Exist(key) ? items[PositionOf(key)] : m_Default; }

void IntegerSerializableDictionary2::Set(int key, int value) {
    if (Exist(key)) {
        items[PositionOf(key)] = value;
    } else {
        keys.push_back(key);
        items.push_back(value);
    }
}

void IntegerSerializableDictionary2::ClearDict() {
    keys.clear();
    items.clear();
}

IntegerSerializableDictionary2 IntegerSerializableDictionary2::Clone() const {
    IntegerSerializableDictionary2 copy;
    copy.keys = keys;
    copy.items = items;
    return copy;
}

int IntegerSerializableDictionary2::Sum() const { return std::accumulate(items.begin(), items.end(), 0); }

int IntegerSerializableDictionary2::Max() const { return keys.empty() ? -1 : std::ranges::max(keys); }

}  // namespace scoop::sdk
