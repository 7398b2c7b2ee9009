#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/math.hpp"

namespace scoop {

// The game's one source of chance; main thread only. A seed gives the same draws on every machine.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // The upper bound is excluded; an empty range gives min.
    static int Range(int min, int max);
    // Both bounds are included.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    static Vec2 InsideUnitCircle();

    // Throws when there is nothing to pick from.
    template <class List>
    static decltype(auto) Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("a random pick from an empty list");
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
    template <class List>
    static void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }
};

}  // namespace scoop
