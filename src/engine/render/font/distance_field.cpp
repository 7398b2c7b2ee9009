/*
 * Turns a glyph's coverage and outline into a distance field. The edges give each pixel's
 * distance, measured from its centre, and the coverage tells only on which side it lies.
 */
#include "engine/render/font/distance_field.hpp"

#include <glm/glm.hpp>

namespace scoop {
namespace {

std::vector<float> SquaredDistances(glm::ivec2 size, const std::vector<Edge>& edges, float reach) {
    // Starting from the square of the reach caps the distance, so pixels that no edge comes near
    // need no visit.
    std::vector<float> nearest(static_cast<std::size_t>(size.x) * size.y, reach * reach);
    for (const auto& [from, to] : edges) {
        // An edge without length would divide by zero below.
        if (from == to) continue;
        const Vec2 along = to - from;
        const Vec2 projection = along / glm::dot(along, along);
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to) - reach), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to) + reach) + 1, size);
        for (int y = low.y; y < high.y; ++y) {
            float* row = nearest.data() + std::ptrdiff_t{y} * size.x;
            const float down = y + 0.5f - from.y;
            for (int x = low.x; x < high.x; ++x) {
                const float across = x + 0.5f - from.x;
                // The nearest point is held between the edge's ends. For an edge from (0, 0) to
                // (10, 0), the pixel (12, 3) has t = 1.25, cut to 1, and a squared distance of
                // 2.5² + 3.5² = 18.5.
                const float t = Clamp01(across * projection.x + down * projection.y);
                const float offX = across - t * along.x;
                const float offY = down - t * along.y;
                row[x] = std::min(row[x], offX * offX + offY * offY);
            }
        }
    }
    return nearest;
}

}  // namespace

GreyImage MakeDistanceField(GreyImage coverage, const std::vector<Edge>& edges, float reach) {
    const std::vector<float> squared = SquaredDistances({coverage.width, coverage.height}, edges, reach);
    for (std::size_t i = 0; i < squared.size(); ++i) {
        std::uint8_t& pixel = coverage.pixels[i];
        // Where contours overlap, an edge runs through the inside; a fully covered pixel knows better.
        const float distance = std::max(std::sqrt(squared[i]), pixel == 255 ? 0.5f : 0);
        // With a reach of 8, a distance of 4 gives 0.75 inside and 0.25 outside, stored as 191 and
        // 64.
        pixel = std::lround(255 * Clamp01(0.5f + (pixel >= 128 ? distance : -distance) / (2 * reach)));
    }
    return coverage;
}

}  // namespace scoop
