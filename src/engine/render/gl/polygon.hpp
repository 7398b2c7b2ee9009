#pragma once

#include <array>
#include <span>

#include "engine/core/math.hpp"

namespace scoop {

// A corner of a polygon. `effect` means what the polygon's shader takes it to mean.
struct Corner {
    Vec2 position;
    Vec2 uv;
    Vec2 effect;
};

// A small convex polygon. Clipping, fills and the bounds of masks all cut polygons before they reach the GPU, so none
// of them costs a change of state or a hidden pixel.
class Polygon {
public:
    Polygon() {}
    // `uv.min` is the texture coordinate at the rectangle's bottom left corner.
    explicit Polygon(const Rect& rect, const Rect& uv = {}, Vec2 effect = Vec2(0));

    void Add(const Corner& corner);
    bool IsEmpty() const { return m_Count < 3; }
    std::span<Corner> Corners() { return {m_Corners.data(), m_Count}; }
    std::span<const Corner> Corners() const { return {m_Corners.data(), m_Count}; }
    Rect Bounds() const;
    float Area() const;

    void Transform(const Affine& transform);
    // Keeps the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void Cut(const Rect& kept);

private:
    std::array<Corner, 16> m_Corners;
    std::size_t m_Count = 0;
};

Rect Intersection(const Rect& a, const Rect& b);
Rect Union(const Rect& a, const Rect& b);
// What is left of `whole` around `hole`: below, above, left and right of it. Some may be empty.
std::array<Rect, 4> Surroundings(const Rect& hole, const Rect& whole);

}  // namespace scoop
