#pragma once

#include <algorithm>
#include <list>
#include <string>
#include <string_view>

namespace scoop {

// A small map from text that keeps its keys in the order they were first added, as the save and the screens show them.
// It is used like std::map, and references to its values stay valid as entries come and go.
template <class Value>
class TextMap {
public:
    using key_type = std::string;
    using mapped_type = Value;
    using value_type = std::pair<std::string, Value>;

    TextMap() = default;
    TextMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    auto find(std::string_view key) { return std::find_if(begin(), end(), HasKey{key}); }
    auto find(std::string_view key) const { return std::find_if(begin(), end(), HasKey{key}); }
    bool contains(std::string_view key) const { return find(key) != end(); }
    bool empty() const { return m_Entries.empty(); }
    std::size_t size() const { return m_Entries.size(); }

    // Adds the key, with a zero or empty value, if it is missing.
    Value& operator[](std::string_view key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : m_Entries.emplace_back(std::string(key), Value{}).second;
    }
    // Reads without adding.
    Value Get(std::string_view key, Value fallback = {}) const {
        const auto entry = find(key);
        return entry != end() ? entry->second : fallback;
    }
    std::size_t erase(std::string_view key) { return m_Entries.remove_if(HasKey{key}); }
    void clear() { m_Entries.clear(); }

    bool operator==(const TextMap&) const = default;

private:
    struct HasKey {
        std::string_view key;
        bool operator()(const value_type& entry) const { return entry.first == key; }
    };

    std::list<value_type> m_Entries;
};

}  // namespace scoop
