/*
 * Gathers polygons into batches that share one vertex array, so that fewer draw calls give the
 * same picture. For each polygon, Add has BatchFor pick or open a batch and merge the material and
 * bounds into it, then appends the vertices and the batch's own indices. The order of the Add
 * calls is the painting order, and Reset starts a new list.
 */
#include "engine/render/gl/draw_list.hpp"

#include <glm/glm.hpp>

namespace scoop {

PackedColor Premultiply(const Color& color) {
    const auto byte = [](float value) {
        // The comparison also turns NaN into 0. A red of 1 at alpha 0.5 gives 127.5, stored as
        // 128.
        return static_cast<std::uint8_t>(value > 0 ? std::lround(Clamp01(value) * 255) : 0);
    };
    const float alpha = Clamp01(color.a);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

bool Material::CanJoin(const Material& other) const {
    const bool fills = IsPlain() || other.IsPlain() || (shader == other.shader && texture == other.texture);
    const bool masks =
        (maskLayer == other.maskLayer && maskPicture == other.maskPicture) || !IsMasked() || !other.IsMasked();
    // Not symmetric: a batch that blends over takes a replacing polygon, but a replacing batch
    // takes no blended one.
    return fills && masks && (blend == other.blend || (blend == Blend::Over && other.blend == Blend::Replace));
}

Material Material::JoinedWith(const Material& other) const {
    // Needs a pair that CanJoin accepts, or one side's texture or mask would be lost.
    Material joined = IsPlain() ? other : *this;
    const Material& masked = IsMasked() ? *this : other;
    joined.maskLayer = masked.maskLayer;
    joined.maskPicture = masked.maskPicture;
    joined.blend = blend;
    return joined;
}

namespace {

// Below this many pixels, sharing a batch saves more than sampling what they do not need costs.
constexpr float kSharedArea = 40'000;

// Whether some pixel may lie in both; rectangles that only touch share none.
bool Share(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

}  // namespace

void DrawList::Reset() {
    m_Vertices.clear();
    m_BatchCount = 0;
}

void DrawList::Add(const Polygon& polygon, const Material& material, PackedColor color, const Affine& toMask,
                   bool reduced, const void* source) {
    Batch& batch = BatchFor(material, reduced, polygon, source);
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    const bool plain = material.IsPlain();
    const bool masked = material.IsMasked();
    for (Corner corner : polygon.Corners()) {
        if (plain) corner.uv = kNone;
        m_Vertices.push_back({corner, masked ? toMask.Apply(corner.position) : kNone, color});
    }
    // A fan around the first corner: four corners from vertex 8 give the triangles 8 9 10 and 8 10
    // 11.
    for (std::uint32_t last = first + 2; last < m_Vertices.size(); ++last) {
        for (std::uint32_t index : {first, last - 1, last}) batch.indices.push_back(index);
    }
}

DrawList::Batch& DrawList::BatchFor(const Material& material, bool reduced, const Polygon& polygon,
                                    const void* source) {
    const Rect bounds = polygon.Bounds();
    const float area = polygon.Area();
    const float sharp = reduced ? 0 : area;
    const float unmasked = material.IsMasked() ? 0 : area;
    const float plain = material.IsPlain() ? area : 0;
    // A limit applies once the batch or the polygon needs that sampling: a masked batch with
    // 30,000 unmasked pixels takes 10,000 more but refuses 15,000.
    const auto takes = [&](const Batch& batch) {
        return batch.material.CanJoin(material) &&
               (!(batch.reduced || reduced) || batch.sharpArea + sharp <= kSharedArea) &&
               (!(batch.material.IsMasked() || material.IsMasked()) || batch.unmaskedArea + unmasked <= kSharedArea) &&
               ((batch.material.IsPlain() && material.IsPlain()) || batch.plainArea + plain <= kSharedArea);
    };
    // The last batch that draws under the polygon, which must go into it or a later one.
    std::size_t index = m_BatchCount;
    while (index > 0) {
        const Batch& batch = m_Batches[index - 1];
        if (Share(batch.bounds, bounds) &&
            std::ranges::any_of(batch.areas, [&](const Rect& area) { return Share(area, bounds); }))
            break;
        --index;
    }
    // Steps back onto the overlapped batch itself, since triangles within a draw call are painted
    // in index order. With no overlap, the search starts at the first batch.
    index = index > 0 ? index - 1 : 0;
    while (index < m_BatchCount && !takes(m_Batches[index])) ++index;

    if (index == m_BatchCount) {
        // A batch left from an earlier list is reused, so each field must be set anew; clearing
        // its vectors keeps their memory.
        if (++m_BatchCount > m_Batches.size()) m_Batches.emplace_back();
        Batch& batch = m_Batches[index];
        batch.material = material;
        batch.reduced = false;
        batch.sharpArea = batch.unmaskedArea = batch.plainArea = 0;
        batch.indices.clear();
        batch.areas.clear();
        batch.bounds = bounds;
        batch.source = source;
    }
    Batch& batch = m_Batches[index];
    // Must come before the join, after which the batch's material is no longer plain.
    if (batch.material.IsPlain() && !material.IsPlain()) batch.source = source;
    batch.material = batch.material.JoinedWith(material);
    batch.reduced |= reduced;
    batch.sharpArea += sharp;
    batch.unmaskedArea += unmasked;
    batch.plainArea += plain;
    batch.bounds = Union(batch.bounds, bounds);
    // An area inside the last one adds nothing to the overlap test, so skipping it keeps the list
    // short.
    if (batch.areas.empty() || !Contains(batch.areas.back(), bounds)) batch.areas.push_back(bounds);
    return batch;
}

}  // namespace scoop
