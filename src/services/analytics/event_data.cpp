/*
 * Keeps an event's parameters in a vector that is searched by name, which preserves their order,
 * and turns them into texts on request.
 */
#include "services/analytics/event_data.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace scoop {

std::string EventValue::ToString() const {
    if (const auto* text = std::get_if<std::string>(&m_Value)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&m_Value)) return std::to_string(*whole);
    // Gives the shortest text that reads back as the same number: 1.5 becomes "1.5", where
    // std::to_string would give "1.500000".
    if (const auto* real = std::get_if<double>(&m_Value)) return fmt::to_string(*real);
    return {};
}

void EventData::Add(const std::string& name, EventValue value) {
    const auto named = [&](const Entry& entry) { return entry.first == name; };
    if (std::none_of(m_Entries.begin(), m_Entries.end(), named)) m_Entries.emplace_back(name, std::move(value));
}

void EventData::Set(const std::string& name, EventValue value) {
    for (Entry& entry : m_Entries) {
        if (entry.first != name) continue;
        // The entry keeps its place, so replacing a value does not change the order.
        entry.second = std::move(value);
        return;
    }
    m_Entries.emplace_back(name, std::move(value));
}

EventValue EventData::Get(std::string_view name) const {
    for (const Entry& entry : m_Entries)
        if (entry.first == name) return entry.second;
    return {};
}

std::vector<std::pair<std::string, std::string>> EventData::ToTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    // An empty text still counts as a value and is kept; only an entry that holds std::monostate
    // is left out.
    for (const auto& [name, value] : m_Entries)
        if (value.HasValue()) texts.emplace_back(name, value.ToString());
    return texts;
}

}  // namespace scoop
