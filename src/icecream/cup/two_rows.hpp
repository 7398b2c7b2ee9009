#pragma once

#include "engine/core/math.hpp"

namespace scoop {

// Where one of up to four things stands: in pairs, the first pair on the first row, and an odd one in the middle.
inline Vec2 PlaceInTwoRows(std::size_t index, std::size_t count, float column, float firstRow, float secondRow) {
    const bool left = index % 2 == 0;
    const bool alone = left && index + 1 == count;
    return {alone ? 0 : left ? -column : column, index < 2 ? firstRow : secondRow};
}

}  // namespace scoop
