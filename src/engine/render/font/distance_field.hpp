#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace scoop {

// One byte a pixel, the top row first.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// A straight piece of a shape's edge, in pixels from the top left corner of its image.
struct Edge {
    Vec2 from;
    Vec2 to;
};

// Turns the coverage of a shape into the distance to its edges. They become the middle grey; white and black lie
// `reach` pixels inside and outside them.
GreyImage MakeDistanceField(GreyImage coverage, const std::vector<Edge>& edges, float reach);

}  // namespace scoop
