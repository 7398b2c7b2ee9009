#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

class DrawContext;

// Whatever is drawn. Below a canvas it is drawn in hierarchy order; elsewhere it is in the world, drawn through the
// camera by sorting order. A disabled graphic is neither drawn nor hit.
class Graphic : public Component {
public:
    Color color = kWhite;
    // Whether the node's rectangle takes the pointer, visible or not.
    bool raycastTarget = false;
    // Widens the rectangle for the pointer only.
    float touchMargin = 0;
    bool greyedOut = false;
    // In the world only.
    int sortingOrder = 0;

    virtual void Draw(DrawContext& context) = 0;
    // The size that layout gives it when it may choose, at the given width (0 for no limit).
    virtual Vec2 PreferredSize(float width) const { return Vec2(0); }
};

// Takes the pointer and draws nothing.
class TouchArea : public Graphic {
public:
    TouchArea() { raycastTarget = true; }
    void Draw(DrawContext&) override {}
};

// Every active, enabled graphic from back to front, as they would be drawn now.
std::vector<Graphic*> GraphicsInDrawOrder();

}  // namespace scoop
