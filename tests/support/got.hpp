#pragma once

#include <gtest/gtest.h>

#include <optional>

namespace scoop {

// What an optional holds; an empty one fails the test and reads as a default value.
template <class T>
T Got(const std::optional<T>& value) {
    EXPECT_TRUE(value.has_value());
    return value.value_or(T{});
}

}  // namespace scoop
