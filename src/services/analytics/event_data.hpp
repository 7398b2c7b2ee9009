#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/named_enum.hpp"

namespace scoop {

// One parameter of an analytics event: a whole number, a real, a text or nothing. Flags and enumerations become texts.
class EventValue {
public:
    using Variant = std::variant<std::monostate, std::int64_t, double, std::string>;

    EventValue() = default;
    EventValue(std::string text) : m_Value(std::move(text)) {}
    EventValue(std::string_view text) : m_Value(std::string(text)) {}
    EventValue(const char* text) : m_Value(text ? Variant(std::string(text)) : Variant()) {}
    EventValue(bool flag) : EventValue(flag ? "True" : "False") {}
    template <std::integral Number>
    EventValue(Number number) : m_Value(static_cast<std::int64_t>(number)) {}
    template <std::floating_point Number>
    EventValue(Number number) : m_Value(static_cast<double>(number)) {}
    template <NamedEnum E>
    EventValue(E member) : m_Value(EnumName(member)) {}
    template <class T>
    EventValue(const std::optional<T>& value) : EventValue(value ? EventValue(*value) : EventValue()) {}

    const Variant& Get() const { return m_Value; }
    bool HasValue() const { return m_Value.index() != 0; }
    std::string ToString() const;
    bool operator==(const EventValue&) const = default;

private:
    Variant m_Value;
};

// The parameters of an event, in the order in which they were added, each name once. It is made from a braced list or
// from any map: LogEvent("show_offer", {{"offer_id", id}, {"price", 1.5}}).
class EventData {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventData() = default;
    EventData(std::initializer_list<Entry> entries) { AddAll(entries); }
    template <class Map>
        requires requires(const Map& map) { Entry(map.begin()->first, map.begin()->second); }
    EventData(const Map& entries) {
        AddAll(entries);
    }

    // Keeps the value that the name already has.
    void Add(const std::string& name, EventValue value);
    template <class Entries>
    void AddAll(const Entries& entries) {
        for (const auto& [name, value] : entries) Add(name, value);
    }
    // Replaces the value that the name already has.
    void Set(const std::string& name, EventValue value);
    // No value if there is no such name.
    EventValue Get(std::string_view name) const;
    // The entries that have a value, each as its text.
    std::vector<std::pair<std::string, std::string>> ToTexts() const;

    std::vector<Entry>::const_iterator begin() const { return m_Entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_Entries.end(); }
    bool operator==(const EventData&) const = default;

private:
    std::vector<Entry> m_Entries;
};

}  // namespace scoop
