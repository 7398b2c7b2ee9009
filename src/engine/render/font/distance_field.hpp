#pragma once

#include <cstdint>
#include <vector>

namespace scoop {

// One byte a pixel, the top row first.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Turns the coverage of a shape into the distance to its edge, `reduction` times smaller each way. The edge is the
// middle grey; white and black lie `reach` pixels of the result inside and outside it.
GreyImage MakeDistanceField(const GreyImage& coverage, int reduction, float reach);

}  // namespace scoop
