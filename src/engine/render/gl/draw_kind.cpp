/*
 * Spells out a DrawKind as one line of text: shader and blending come first, then the picture, the
 * mask and the target, and a texture kind that is not set adds nothing.
 */
#include "engine/render/gl/draw_kind.hpp"

#include <fmt/format.h>

#include <array>

namespace scoop {
namespace {

std::string NameOf(const TextureKind& kind) {
    return fmt::format("{} {} x {}{}{}", kind.grey ? "grey" : "RGBA", kind.wideByTwos ? "2^n" : "m",
                       kind.highByTwos ? "2^n" : "m", kind.reduced ? " reduced" : "", kind.repeats ? " repeating" : "");
}

}  // namespace

std::string NameOf(const DrawKind& kind) {
    // Both tables are indexed by an enum's value, so their entries must keep the order of its
    // enumerators.
    constexpr std::array<const char*, kShaderCount> kShaders = {"Flat", "Picture", "Grey", "Shine", "Glyph"};
    constexpr std::array<const char*, 3> kBlends = {"over", "replacing", "erasing"};
    std::string name =
        fmt::format("{} {}", kShaders[static_cast<int>(kind.shader)], kBlends[static_cast<int>(kind.blend)]);
    if (kind.picture) name += ", from " + NameOf(*kind.picture);
    if (kind.masking == 1) name += ", through a mask layer";
    if (kind.masking == 2) name += ", masked by a picture";
    if (kind.mask) name += " of " + NameOf(*kind.mask);
    name += kind.intoTexture ? ", into a texture" : ", into the window";
    return name;
}

}  // namespace scoop
