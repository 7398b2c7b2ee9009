#pragma once

#include "engine/core/math.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

class Polygon;
struct Brush;

// What a Graphic draws through, in its node's own units. The context applies the node's transform, the groups' alpha,
// the graphic's grey-out and the masks around it, and batches what it is given.
class DrawContext {
public:
    // Fills the rectangle with the picture, or with the plain colour if it is empty. The transform comes first.
    virtual void DrawPicture(const Picture& picture, const Rect& rect, Color color, const Affine& transform = {}) = 0;
    // Until the matching PopMask, shows only what falls where the picture is opaque (or, with outside, where it is
    // not).
    virtual void PushMask(const Picture& picture, const Rect& rect, const Affine& transform = {},
                          bool outside = false) = 0;
    virtual void PopMask() = 0;
    // The size of a design unit in the node's units: 1 below a canvas, 1 / kUnitsPerWorldUnit in the world.
    virtual float ArtScale() const = 0;

    // For shapes that are no rectangle; see gl/polygon.hpp and gl/brush.hpp.
    virtual void DrawPolygon(const Polygon& polygon, const Brush& brush) = 0;
    // The size of one of the node's units on the screen.
    virtual float PixelsPerUnit() const = 0;

protected:
    ~DrawContext() = default;
};

inline constexpr float kUnitsPerWorldUnit = 100;

}  // namespace scoop
