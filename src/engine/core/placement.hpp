#pragma once

#include "engine/core/math.hpp"

namespace scoop {

// Where a node's rectangle sits in its parent's. Anchors are fractions of the parent, the pivot is a fraction of the
// node; offset leads from the anchors to the pivot, and size is added to the span between the anchors.
//
//     Top(180).Size(400, 48)     its centre 180 below the middle of the parent's top edge
//     BottomRight(70, 90)        its centre 70 from the right edge and 90 from the bottom
//     Stretch(20)                the parent less 20 on every side
struct Placement {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 offset{0};
    Vec2 size{0};

    Placement Size(float width, float height) const { return Size({width, height}); }
    Placement Size(float side) const { return Size({side, side}); }
    Placement Size(Vec2 newSize) const { return {anchorMin, anchorMax, pivot, offset, newSize}; }
    // Gives the size only to a placement that has neither a size nor a stretch.
    Placement SizeOr(Vec2 fallback) const { return size == Vec2(0) && anchorMin == anchorMax ? Size(fallback) : *this; }
    Placement Pivot(float x, float y) const { return {anchorMin, anchorMax, {x, y}, offset, size}; }
    Placement Shift(float right, float up) const {
        return {anchorMin, anchorMax, pivot, offset + Vec2(right, up), size};
    }
};

inline Placement Anchored(Vec2 anchor, Vec2 offset = Vec2(0)) { return {anchor, anchor, Vec2(0.5f), offset}; }
// From the parent's centre, y upward. In world space this is simply the local position.
inline Placement Center(float x = 0, float y = 0) { return Anchored(Vec2(0.5f), {x, y}); }
inline Placement Center(Vec2 offset) { return Anchored(Vec2(0.5f), offset); }
inline Placement Top(float down = 0, float x = 0) { return Anchored({0.5f, 1}, {x, -down}); }
inline Placement Bottom(float up = 0, float x = 0) { return Anchored({0.5f, 0}, {x, up}); }
inline Placement Left(float in = 0, float y = 0) { return Anchored({0, 0.5f}, {in, y}); }
inline Placement Right(float in = 0, float y = 0) { return Anchored({1, 0.5f}, {-in, y}); }
inline Placement TopLeft(float in = 0, float down = 0) { return Anchored({0, 1}, {in, -down}); }
inline Placement TopRight(float in = 0, float down = 0) { return Anchored({1, 1}, {-in, -down}); }
inline Placement BottomLeft(float in = 0, float up = 0) { return Anchored({0, 0}, {in, up}); }
inline Placement BottomRight(float in = 0, float up = 0) { return Anchored({1, 0}, {-in, up}); }

inline Placement Stretch(Insets in) {
    return {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(in.left - in.right, in.bottom - in.top) / 2.0f,
            -Vec2(in.left + in.right, in.top + in.bottom)};
}
inline Placement Stretch(float inset = 0) { return Stretch(Insets::All(inset)); }
// Bands as wide as the parent, a gap away from its top or bottom edge.
inline Placement TopBand(float height, float gap = 0) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -gap}, {0, height}}; }
inline Placement BottomBand(float height, float gap = 0) { return {{0, 0}, {1, 0}, {0.5f, 0}, {0, gap}, {0, height}}; }

}  // namespace scoop
