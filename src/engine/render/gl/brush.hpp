#pragma once

#include "engine/core/math.hpp"

namespace scoop {

class Texture;

enum class Shader : std::uint8_t {
    Flat,
    Picture,
    Grey,
    Shine,  // A corner's `effect.x` runs from -1 to 1 across the bright band, and `effect.y` is its strength.
    Glyph,  // `effect.x` is the range of the distance field in pixels; `effect.y`, if above 0, draws an outline that
            // wide.
};
inline constexpr int kShaderCount = 5;

// What a polygon is filled with.
struct Brush {
    Color color;
    Shader shader = Shader::Flat;
    Texture* texture = nullptr;
    // Whether the shader covers every pixel fully, before the colour's alpha.
    bool opaque = true;
    // What paints it, such as a node, for a slow drawing to name.
    const void* source = nullptr;
};

}  // namespace scoop
