/*
 * Two kinds of handle share this code. The int and string handles ask the store at each read, so
 * several on one key agree. The long and list handles read it when constructed and then answer
 * from memory, so a second handle on the same key can go stale and overwrite the other's change.
 */
#include "sdk/core/player_pref.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "platform/preferences.hpp"
#include "sdk/core/sdk_extensions.hpp"

namespace scoop::sdk {

using platform::Prefs;

PlayerPrefInt::PlayerPrefInt(std::string key, int defaultValue) : m_Key(std::move(key)) {
    if (!HasKey()) Prefs().SetInt(m_Key, defaultValue);
}

int PlayerPrefInt::Value() const { return Prefs().GetInt(m_Key); }

// The store is written before the event is raised, so a listener that reads Value sees the new
// number.
void PlayerPrefInt::SetValue(int value) const {
    if (value == Value()) return;
    Prefs().SetInt(m_Key, value);
    OnChanged(value);
}

int PlayerPrefInt::Increase() const {
    SetValue(Value() + 1);
    return Value();
}

// Compares as flags, not numbers: a stored 5 already counts as true, so setting true leaves the 5.
void PlayerPrefInt::SetBoolValue(bool value) const {
    if (value != BoolValue()) SetValue(value);
}

bool PlayerPrefInt::HasKey() const { return Prefs().HasKey(m_Key); }

PlayerPrefLong::PlayerPrefLong(std::string key) : m_Key(std::move(key)) {
    const std::string text = Prefs().GetString(m_Key);
    if (const auto value = ParseWhole<std::int64_t>(text))
        m_Value = *value;
    else if (!text.empty())
        Log::Error("The preference {} is not a whole number: \"{}\"", m_Key, text);
}

// The exchange updates the copy in memory and yields the old value for the comparison. Setting 0
// on an absent key therefore stores nothing.
void PlayerPrefLong::SetValue(std::int64_t value) {
    if (std::exchange(m_Value, value) == value) return;
    Prefs().SetString(m_Key, std::to_string(value));
    OnChanged(value);
}

bool PlayerPrefString::Exist() const { return !Prefs().GetString(m_Key).empty(); }

std::string PlayerPrefString::Value() const { return Prefs().GetString(m_Key, m_Default); }

// Value falls back to the default, so setting the default on an absent key stores nothing and
// Exist stays false.
void PlayerPrefString::SetValue(const std::string& value) const {
    if (value != Value()) Prefs().SetString(m_Key, value);
}

void PlayerPrefString::Clear() const { Prefs().DeleteKey(m_Key); }

// Get reads m_Key and m_Default, so both must stay declared before m_Current.
PlayerPrefListInt::PlayerPrefListInt(std::string key, std::vector<int> defaultValue)
    : m_Key(std::move(key)), m_Default(std::move(defaultValue)), m_Current(Get()) {}

std::vector<int> PlayerPrefListInt::Get() const {
    if (!Prefs().HasKey(m_Key)) return m_Default;
    return PelkoSerializationExtensions::ListIntFromString(Prefs().GetString(m_Key));
}

bool PlayerPrefListInt::Contains(int value) const { return std::ranges::count(m_Current, value) > 0; }

bool PlayerPrefListInt::AddDistinct(int value) {
    if (Contains(value)) return false;
    Add(value);
    return true;
}

void PlayerPrefListInt::Add(int value) {
    m_Current.push_back(value);
    Save();
}

// Takes out the first match alone: removing 3 from 3, 5, 3 leaves 5, 3. The list is saved even if
// nothing matched.
void PlayerPrefListInt::Remove(int value) {
    if (const auto first = std::ranges::find(m_Current, value); first != m_Current.end()) m_Current.erase(first);
    Save();
}

void PlayerPrefListInt::RemoveAll(int value) {
    std::erase(m_Current, value);
    Save();
}

void PlayerPrefListInt::Clear() {
    m_Current.clear();
    Save();
}

void PlayerPrefListInt::Save() const { Prefs().SetString(m_Key, PelkoSerializationExtensions::ToString(m_Current)); }

}  // namespace scoop::sdk
