/*
 * Stores a convex polygon in a fixed array and clips it by half-planes, rewriting the corners in
 * place. Cutting to a rectangle is four such cuts, and new corners get interpolated uv and effect,
 * so the texture stays put on what remains.
 */
#include "engine/render/gl/polygon.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace scoop {

Polygon::Polygon(const Rect& rect, const Rect& uv, Vec2 effect) {
    Add({rect.min, uv.min, effect});
    Add({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, effect});
    Add({rect.max, uv.max, effect});
    Add({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, effect});
}

void Polygon::Add(const Corner& corner) {
    // Corners beyond the array's sixteen are ignored.
    if (m_Count < m_Corners.size()) m_Corners[m_Count++] = corner;
}

Rect Polygon::Bounds() const {
    if (m_Count == 0) return {};
    Rect bounds{m_Corners[0].position, m_Corners[0].position};
    for (const Corner& corner : Corners()) bounds = Union(bounds, {corner.position, corner.position});
    return bounds;
}

// Sums a fan of triangles around the first corner; the winding does not matter, and fewer than
// three corners give 0.
float Polygon::Area() const {
    float twice = 0;
    for (std::size_t i = 2; i < m_Count; ++i) {
        const Vec2 a = m_Corners[i - 1].position - m_Corners[0].position;
        const Vec2 b = m_Corners[i].position - m_Corners[0].position;
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

void Polygon::Transform(const Affine& transform) {
    for (Corner& corner : Corners()) corner.position = transform.Apply(corner.position);
}

void Polygon::Cut(Vec2 point, Vec2 inward) {
    // Scaled by the length of `inward`, which need not be 1: only signs and ratios of depths are
    // used.
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.position - point, inward); };
    // Also returns for a polygon without corners, which back() below relies on.
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    const Polygon whole = *this;
    m_Count = 0;
    const Corner* previous = &whole.Corners().back();
    for (const Corner& corner : whole.Corners()) {
        if (depth(*previous) * depth(corner) < 0) {
            // Depths of 3 and -1 give t = 0.75. A corner exactly on the line makes the product 0,
            // so it is kept once and not doubled.
            const float t = depth(*previous) / (depth(*previous) - depth(corner));
            Add({Lerp(previous->position, corner.position, t), Lerp(previous->uv, corner.uv, t),
                 Lerp(previous->effect, corner.effect, t)});
        }
        if (depth(corner) >= 0) Add(corner);
        previous = &corner;
    }
}

void Polygon::Cut(const Rect& kept) {
    const Rect bounds = Bounds();
    if (!bounds.Overlaps(kept) || kept.Width() <= 0 || kept.Height() <= 0) {
        m_Count = 0;
    } else if (Intersection(bounds, kept) != bounds) {
        Cut(kept.min, {1, 0});
        Cut(kept.min, {0, 1});
        Cut(kept.max, {-1, 0});
        Cut(kept.max, {0, -1});
    }
}

Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

std::array<Rect, 4> Surroundings(const Rect& hole, const Rect& whole) {
    // Clamped, a hole reaching past `whole` gives empty sides, not inverted ones. The four do not
    // overlap, so a blended polygon split by them is not drawn twice anywhere.
    const Vec2 low = glm::clamp(hole.min, whole.min, whole.max);
    const Vec2 high = glm::clamp(hole.max, whole.min, whole.max);
    return {Rect{whole.min, {whole.max.x, low.y}}, Rect{{whole.min.x, high.y}, whole.max},
            Rect{{whole.min.x, low.y}, {low.x, high.y}}, Rect{{high.x, low.y}, {whole.max.x, high.y}}};
}

}  // namespace scoop
