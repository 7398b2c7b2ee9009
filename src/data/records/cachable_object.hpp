#pragma once

#include <concepts>
#include <string>

#include "engine/core/record.hpp"

namespace scoop {

struct TableInfo {
    const char* name;
    const char* primaryKey;
};

// A record that the memory cache can hold, under the key that getId() gives. That need not be its table's key.
template <class T>
concept CachableObject = requires(const T& record) {
    { record.getId() } -> std::convertible_to<std::string>;
};

}  // namespace scoop
