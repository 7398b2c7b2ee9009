#pragma once

#include <optional>
#include <string>

#include "engine/render/gl/draw_list.hpp"

namespace scoop {

// A kind of texture, as far as the GL builds its own code for drawing from it: its format, whether each side is a
// power of two, whether it is drawn from its reduced copies, and whether it repeats.
struct TextureKind {
    bool grey = false;
    bool wideByTwos = true;
    bool highByTwos = false;
    bool reduced = false;
    bool repeats = false;

    bool operator==(const TextureKind&) const = default;
};

// A kind of drawing, as far as the GL builds its own code for it when it first meets it, in the draw call that does,
// which then takes tens of milliseconds: the shader, the blending, the texture drawn from, what masks it and by which
// texture, and the format of what it is drawn into. A mask layer is a texture whose sides are powers of two, with
// pixels of another format than the window's; so is the framebuffer of a screen read back.
struct DrawKind {
    Shader shader = Shader::Picture;
    Blend blend = Blend::Over;
    std::optional<TextureKind> picture;
    // 0 for none, 1 by a mask layer's pixel, 2 by the alpha of a picture's texture.
    int masking = 0;
    std::optional<TextureKind> mask;
    // Into a texture, as a mask layer is, rather than into the window.
    bool intoTexture = false;

    bool operator==(const DrawKind&) const = default;
};

// In the terms of the kinds above, such as "Picture over, from RGBA 2^n x m reduced, into the window".
std::string NameOf(const DrawKind& kind);

}  // namespace scoop
