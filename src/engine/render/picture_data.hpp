#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.hpp"
#include "engine/render/gl/brush.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// What a Picture stands for: a part of a texture, and its measures in design units.
struct PictureData {
    // The picture baked into one texture.
    struct Copy {
        std::shared_ptr<Texture> texture;
        // `min` is the texture coordinate of the bottom left corner.
        Rect uv;
        bool opaque = false;
    };

    std::string path;
    Copy sharp;
    // The same picture in fewer pixels, drawn while the screen shows at most `lightUpTo` pixels a design unit.
    std::optional<Copy> light;
    float lightUpTo = 0;
    Rect bounds;
    Insets borders;
    std::shared_ptr<const Bitmap> bitmap;

    // The copy that fits the screen as it is now.
    const Copy& Shown() const;
};

// An empty picture gives the plain colour.
Brush BrushOf(const Picture& picture, Color color);
Rect UvOf(const Picture& picture);

}  // namespace scoop
