#pragma once

// Typed handles over the device's preferences. Reads and writes go straight to the store; none asks it to flush.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/named_enum.hpp"

namespace scoop::sdk {

NAMED_ENUM(PlayerPrefEnum, test_device_id, cache_consent_admob, level_difficulty, played, current_placement,
           passed_level);

// A whole number, 0 while absent, that also serves as a flag. Writing the value that it has does nothing.
class PlayerPrefInt {
public:
    explicit PlayerPrefInt(std::string key) : m_Key(std::move(key)) {}
    // Stores the default if the key is absent.
    PlayerPrefInt(std::string key, int defaultValue);
    explicit PlayerPrefInt(PlayerPrefEnum slot) : m_Key("extra_" + EnumName(slot)) {}

    int Value() const;
    void SetValue(int value) const;
    // Adds one, and gives the new value.
    int Increase() const;
    bool BoolValue() const { return Value() != 0; }
    void SetBoolValue(bool value) const;
    bool HasKey() const;

    Event<int> OnChanged;

private:
    std::string m_Key;
};

// A 64-bit number, stored as text and read once. A text that is no number is logged and counts as 0.
class PlayerPrefLong {
public:
    explicit PlayerPrefLong(std::string key);

    std::int64_t Value() const { return m_Value; }
    void SetValue(std::int64_t value);

    Event<std::int64_t> OnChanged;

private:
    std::string m_Key;
    std::int64_t m_Value = 0;
};

class PlayerPrefString {
public:
    explicit PlayerPrefString(std::string key, std::string defaultValue = {})
        : m_Key(std::move(key)), m_Default(std::move(defaultValue)) {}

    // Whether a text is stored and not empty.
    bool Exist() const;
    std::string Value() const;
    void SetValue(const std::string& value) const;
    void Clear() const;

private:
    std::string m_Key;
    std::string m_Default;
};

// A list of whole numbers, read once and stored whole at every change.
class PlayerPrefListInt {
public:
    explicit PlayerPrefListInt(std::string key, std::vector<int> defaultValue = {});

    // What is stored now, which another handle may have changed.
    std::vector<int> Get() const;
    const std::vector<int>& Current() const { return m_Current; }
    int Count() const { return static_cast<int>(m_Current.size()); }
    bool Contains(int value) const;
    bool AddDistinct(int value);
    void Add(int value);
    void Remove(int value);
    void RemoveAll(int value);
    void Clear();
    void Save() const;

private:
    std::string m_Key;
    std::vector<int> m_Default;
    std::vector<int> m_Current;
};

}  // namespace scoop::sdk
