#pragma once

#include <vector>

#include "engine/render/graphic.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

// A band through points, in the interface or in the world, plain or with a tile repeated along it.
class Line : public Graphic {
public:
    std::vector<Vec2> points;
    // Whether the points are world positions rather than the node's own.
    bool worldSpace = false;
    // In design units, in both spaces.
    float width = 4;
    Picture picture;
    Vec2 textureOffset{0};

    void Draw(DrawContext& context) override;
};

}  // namespace scoop
