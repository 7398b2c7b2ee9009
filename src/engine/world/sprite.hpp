#pragma once

#include "engine/render/graphic.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// The shape by which sprites are masked: its picture placed like a sprite's, or a centred square of one unit without
// one.
class SpriteMask : public Component {
public:
    Picture picture;
};

// A picture at its own size with its origin on the node's pivot, whatever the node's rectangle. In the world a hundred
// of its units make a world unit.
class Sprite : public Graphic {
public:
    explicit Sprite(Picture shown = {}, int order = 0) : picture(std::move(shown)) { sortingOrder = order; }

    Picture picture;
    bool flipX = false;
    bool flipY = false;
    // It shows only inside the mask, or only outside it. A disabled or inactive mask covers nothing.
    Ref<SpriteMask> mask;
    bool outsideMask = false;

    void Draw(DrawContext& context) override;
};

}  // namespace scoop
