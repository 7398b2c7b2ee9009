/*
 * Builds a random id from fresh device entropy, with the fixed version and variant digits of a
 * version 4 UUID.
 */
#include "data/records/guid.hpp"

#include <fmt/format.h>

#include <random>

namespace scoop {

std::string NewGuid() {
    std::random_device source;
    // Keeps the top bits of a 32-bit draw; count must be 1 to 32, as a shift by 32 is undefined.
    const auto bits = [&](int count) { return source() >> (32 - count); };
    // Or-ed with 14 random bits this gives 8000 to bfff, so the fourth group starts with 8, 9, a
    // or b.
    constexpr unsigned kVariant = 0x8000;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), kVariant | bits(14),
                       bits(16), bits(32));
}

}  // namespace scoop
