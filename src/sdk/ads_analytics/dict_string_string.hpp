#pragma once

#include <string>
#include <vector>

#include "engine/core/record.hpp"

namespace scoop::sdk {

// A small map of texts in insertion order, stored as two lists of equal length.
struct DictStringString2 {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    RECORD_FIELDS(keys, values)

    bool Exist(const std::string& key) const;
    // A missing key logs an error and gives the empty text.
    std::string Get(const std::string& key) const;
    void Set(const std::string& key, const std::string& value);
    int Count() const { return static_cast<int>(keys.size()); }
    // "a:1,b:2"
    std::string GetString() const;
    // The same pairs, in any order.
    bool Equal(const DictStringString2& other) const;
};

}  // namespace scoop::sdk
