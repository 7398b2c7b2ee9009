#include "engine/core/random.hpp"

#include <cmath>
#include <random>

namespace scoop {
namespace {

// The standard fixes this generator's output but not its distributions', so those are done by hand.
std::mt19937_64 generator;

}  // namespace

void Random::Seed(std::uint64_t seed) { generator.seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

float Random::Range(float min, float max) {
    constexpr float kLargest = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(generator() >> 40) / kLargest);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace scoop
