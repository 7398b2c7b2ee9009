#include "engine/render/font/distance_field.hpp"

#include <algorithm>
#include <cmath>

namespace scoop {
namespace {

constexpr float kFar = 1e8f;

// Replaces each value of a row or column by the least of (value + squared distance) along it, by finding the lower
// envelope of the parabolas that stand on the values.
class LineTransform {
public:
    explicit LineTransform(int longest) : m_Values(longest), m_Starts(longest + 1), m_Parabolas(longest) {}

    void Apply(float* line, int count, int stride) {
        for (int i = 0; i < count; ++i) m_Values[i] = line[i * stride];
        int last = -1;
        for (int i = 0; i < count; ++i) {
            if (m_Values[i] >= kFar) continue;
            while (last >= 0 && Crossing(m_Parabolas[last], i) <= m_Starts[last]) --last;
            m_Starts[last + 1] = last < 0 ? -kFar : Crossing(m_Parabolas[last], i);
            m_Parabolas[++last] = i;
        }
        for (int i = 0, current = 0; i < count && last >= 0; ++i) {
            while (current < last && m_Starts[current + 1] < i) ++current;
            const int apex = m_Parabolas[current];
            line[i * stride] = m_Values[apex] + static_cast<float>((i - apex) * (i - apex));
        }
    }

private:
    float Crossing(int a, int b) const { return ((m_Values[b] - m_Values[a]) / (b - a) + a + b) / 2; }

    std::vector<float> m_Values;
    std::vector<float> m_Starts;
    std::vector<int> m_Parabolas;
};

// The squared distance from each pixel to the nearest one that is on the given side of the edge.
std::vector<float> SquaredDistances(const GreyImage& coverage, bool toInside) {
    std::vector<float> distances(coverage.pixels.size());
    std::ranges::transform(coverage.pixels, distances.begin(),
                           [&](std::uint8_t value) { return (value >= 128) == toInside ? 0 : kFar; });
    LineTransform transform(std::max(coverage.width, coverage.height));
    for (int x = 0; x < coverage.width; ++x) transform.Apply(&distances[x], coverage.height, coverage.width);
    for (int y = 0; y < coverage.height; ++y) transform.Apply(&distances[y * coverage.width], coverage.width, 1);
    return distances;
}

}  // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, int reduction, float reach) {
    const std::vector<float> toInside = SquaredDistances(coverage, true);
    const std::vector<float> toOutside = SquaredDistances(coverage, false);
    const auto depthAt = [&](int index) {
        const std::uint8_t value = coverage.pixels[index];
        if (value > 0 && value < 255) return value / 255.0f - 0.5f;  // The edge runs through this pixel.
        return value ? std::sqrt(toOutside[index]) - 0.5f : 0.5f - std::sqrt(toInside[index]);
    };

    GreyImage field{coverage.width / reduction, coverage.height / reduction};
    field.pixels.reserve(field.width * field.height);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            float sum = 0;
            for (int row = y * reduction; row < (y + 1) * reduction; ++row)
                for (int column = x * reduction; column < (x + 1) * reduction; ++column)
                    sum += depthAt(row * coverage.width + column);
            const float depth = sum / (reduction * reduction * reduction);
            field.pixels.push_back(std::lround(255 * std::clamp(0.5f + depth / (2 * reach), 0.0f, 1.0f)));
        }
    }
    return field;
}

}  // namespace scoop
