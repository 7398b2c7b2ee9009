#pragma once

#include "engine/core/math.hpp"

namespace scoop {

class Texture;

enum class Shader : std::uint8_t {
    Flat,
    Picture,
    Grey,
    Shine,  // A corner's `effect.x` runs from -1 to 1 across the bright band, and `effect.y` is its strength.
    Glyph,  // The coverage is the texture's distance times `effect.x`, plus `effect.y`.
};
inline constexpr int kShaderCount = 5;

// What a polygon is filled with.
struct Brush {
    Color color;
    Shader shader = Shader::Flat;
    Texture* texture = nullptr;
    // Whether the shader covers every pixel fully, before the colour's alpha.
    bool opaque = true;
};

}  // namespace scoop
