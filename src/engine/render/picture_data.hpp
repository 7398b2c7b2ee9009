#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.hpp"
#include "engine/render/gl/brush.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// What a Picture stands for: a part of a texture, and its measures in design units.
struct PictureData {
    std::string path;
    std::shared_ptr<Texture> texture;
    // `min` is the texture coordinate of the bottom left corner.
    Rect uv;
    Rect bounds;
    Insets borders;
    bool opaque = false;
    std::shared_ptr<const Bitmap> bitmap;
};

// An empty picture gives the plain colour.
Brush BrushOf(const Picture& picture, Color color);
Rect UvOf(const Picture& picture);

}  // namespace scoop
