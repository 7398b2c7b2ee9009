/*
 * Collects one frame's polygons into a draw list for the screen and one for each mask layer. Begin
 * makes clip 0 the whole screen; ClipToRect and ClipToShapes then derive a clip from an earlier
 * one and mostly append it to m_Clips, so a ClipId is an index that holds only until the next
 * Begin. Add sends a polygon to the screen and ClipToShapes sends mask shapes to a layer, both
 * through Emit, which cuts them to their clip and works out where the mask is read.
 */
#include "engine/render/gl/frame.hpp"

#include <glm/glm.hpp>

#include "engine/render/gl/texture.hpp"

namespace scoop {
namespace {

constexpr float kLayerWidth = 1024;
// Below this many pixels, sharing a batch saves more than not blending does.
constexpr float kLargeArea = 40'000;
// From this many texels a pixel on, the shader would take a reduced copy.
constexpr float kReducedFrom = 2.3f;

}  // namespace

// Compares texels with pixels along the first two edges, so the polygon needs at least three
// corners. 300 texels across 100 pixels count as reduced (300 > 230.01), 200 do not.
bool Frame::IsReduced(const Polygon& polygon, const Brush& brush) {
    if (!brush.texture || brush.shader == Shader::Glyph) return false;
    const Vec2 texels(brush.texture->Width(), brush.texture->Height());
    const auto shrinks = [&](const Corner& a, const Corner& b) {
        return glm::length((a.uv - b.uv) * texels) > kReducedFrom * glm::length(a.position - b.position) + 0.01f;
    };
    const auto corners = polygon.Corners();
    return shrinks(corners[0], corners[1]) || shrinks(corners[1], corners[2]);
}

void Frame::Begin(Vec2 screenSize) {
    m_Screen.Reset();
    // The lists stay as they were: a usedSize of zero tells Reserve to reset a layer's list when
    // its first patch of the frame is placed.
    for (MaskLayer& layer : m_Layers) layer.usedSize = layer.cursor = Vec2(0);
    m_Clips.assign(1, Clip{.bounds = {Vec2(0), screenSize}});
}

Frame::ClipId Frame::Keep(const Clip& clip) {
    m_Clips.push_back(clip);
    return static_cast<ClipId>(m_Clips.size()) - 1;
}

// Works on a copy, so the outer clip's edges and mask still hold and only the bounds shrink.
Frame::ClipId Frame::ClipToRect(ClipId outer, const Rect& rect) {
    Clip clip = m_Clips[outer];
    clip.bounds = Intersection(clip.bounds, rect);
    return Keep(clip);
}

Frame::ClipId Frame::ClipToShapes(ClipId outer, std::span<const Shape> shapes, bool inverted) {
    Rect extent = shapes.empty() ? Rect{} : shapes[0].polygon.Bounds();
    for (const Shape& shape : shapes) extent = Union(extent, shape.polygon.Bounds());
    const Rect outerBounds = m_Clips[outer].bounds;
    const Rect seen = Intersection(extent, outerBounds);
    // With nothing of the shapes in sight, an inverted mask hides nothing and the outer clip
    // serves as it is, while a plain one shows nothing.
    if (!(seen.Width() > 0 && seen.Height() > 0)) return inverted ? outer : ClipToRect(outer, {});

    if (!inverted) {
        if (const std::optional<Clip> clip = CutMask(m_Clips[outer], shapes, seen)) return Keep(*clip);
    }
    // A clip has room for one mask only, patch or picture, so a picture can mask only where the
    // outer clip has none. The outer edges are carried over by hand, as PictureMask does not see
    // the outer clip.
    if (!inverted && !m_Clips[outer].Masks()) {
        if (std::optional<Clip> clip = PictureMask(shapes, seen)) {
            clip->edges = m_Clips[outer].edges;
            return Keep(*clip);
        }
    }
    // Rounded outwards to whole pixels, so that patch offsets stay whole and mask pixels line up
    // with the screen's: 10.3 to 20.6 becomes 10 to 21.
    const Rect area{glm::floor(seen.min), glm::ceil(seen.max)};
    const Patch patch = Reserve(m_Clips[outer].patch.layer + 1, area);
    // Taken after Reserve, which may resize m_Layers and so move the lists.
    DrawList& list = m_Layers[patch.layer].list;
    // An inverted mask is first filled through the outer clip, then the shapes are erased from it.
    // Erasing needs no outer clip, as the fill left nothing outside that one.
    if (inverted)
        Emit(Polygon(area), Brush{.source = shapes[0].brush.source}, outer, {list, patch.offset, Blend::Over});
    for (const Shape& shape : shapes) {
        Polygon polygon = shape.polygon;
        // Without this cut a shape would spill into the neighbouring patches of the layer.
        polygon.Cut(area);
        Emit(polygon, shape.brush, inverted ? kWholeScreen : outer,
             {list, patch.offset, inverted ? Blend::Erase : Blend::Over});
    }
    // The patch already contains the outer clip's coverage. Outside the area an inverted mask
    // changes nothing, so there Emit goes back to the outer clip through `beyond`.
    return Keep(inverted ? Clip{.bounds = outerBounds, .area = area, .patch = patch, .beyond = outer}
                         : Clip{.bounds = seen, .area = area, .patch = patch});
}

std::optional<Frame::Clip> Frame::CutMask(const Clip& outer, std::span<const Shape> shapes, const Rect& seen) {
    if (shapes.size() != 1) return std::nullopt;
    const Shape& shape = shapes[0];
    const auto corners = shape.polygon.Corners();
    if (shape.brush.texture || shape.brush.shader != Shader::Flat || shape.brush.color.a < 1 || corners.size() < 3)
        return std::nullopt;
    // Twice the signed area: positive if the corners go counter-clockwise, negative if clockwise.
    // Zero leaves no inner side to keep, so such a shape is not cut by.
    float twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i].position;
        const Vec2 b = corners[(i + 1) % corners.size()].position;
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (twiceArea == 0) return std::nullopt;
    Clip clip = outer;
    clip.bounds = seen;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i].position;
        const Vec2 along = corners[(i + 1) % corners.size()].position - a;
        // Left of each edge if the corners go counter-clockwise.
        clip.edges.push_back({a, Vec2(-along.y, along.x) * (twiceArea > 0 ? 1.0f : -1.0f)});
    }
    return clip;
}

void Frame::CutTo(Polygon& polygon, const Clip& clip) {
    polygon.Cut(clip.bounds);
    for (const Edge& edge : clip.edges) polygon.Cut(edge.point, edge.inward);
}

std::optional<Frame::Clip> Frame::PictureMask(std::span<const Shape> shapes, const Rect& seen) {
    if (shapes.size() != 1) return std::nullopt;
    const Shape& shape = shapes[0];
    const auto corners = shape.polygon.Corners();
    const Rect bounds = shape.polygon.Bounds();
    // Only an upright rectangle fills its own bounds: a 10 by 10 square turned by 45 degrees has
    // an area of 100 in bounds of 200.
    if (!shape.brush.texture || shape.brush.shader != Shader::Picture || shape.brush.color.a < 1 ||
        corners.size() != 4 || std::abs(shape.polygon.Area() - bounds.Width() * bounds.Height()) > 0.01f)
        return std::nullopt;
    // The texture coordinate is affine in the position: solve it from three corners, and check the fourth.
    const Vec2 across = corners[1].position - corners[0].position;
    const Vec2 along = corners[2].position - corners[0].position;
    const std::optional<Affine> fromUnit = Affine{across, along, corners[0].position}.Inverse();
    if (!fromUnit) return std::nullopt;
    // Applied from right to left: screen position to shares of `across` and `along`, then to uv.
    // Halfway from corner 0 to corner 1 gives the shares (0.5, 0) and the uv midway between
    // theirs.
    const Affine toPicture =
        Affine{corners[1].uv - corners[0].uv, corners[2].uv - corners[0].uv, corners[0].uv} * *fromUnit;
    if (glm::length(toPicture.Apply(corners[3].position) - corners[3].uv) > 1e-4f) return std::nullopt;
    return Clip{.bounds = seen, .picture = shape.brush.texture, .toPicture = toPicture};
}

Frame::Patch Frame::Reserve(int layerIndex, const Rect& area) {
    if (layerIndex >= std::ssize(m_Layers)) m_Layers.resize(layerIndex + 1);
    MaskLayer& layer = m_Layers[layerIndex];
    if (layer.usedSize == Vec2(0)) layer.list.Reset();
    // Patches fill rows from left to right, and a new row starts below everything placed so far.
    // After a patch 600 wide and 40 high, one 500 wide goes to (0, 40). One wider than a layer
    // still gets a row, as a cursor at 0 never wraps.
    if (layer.cursor.x > 0 && layer.cursor.x + area.Width() > kLayerWidth) layer.cursor = {0, layer.usedSize.y};
    const Patch patch{layerIndex, layer.cursor - area.min};
    layer.usedSize = glm::max(layer.usedSize, layer.cursor + area.Size());
    layer.cursor.x += area.Width();
    return patch;
}

void Frame::Add(const Polygon& polygon, const Brush& brush, ClipId clip) {
    Blend blend = Blend::Over;
    if (brush.opaque && brush.color.a >= 1 && !m_Clips[clip].Masks()) {
        Polygon seen = polygon;
        CutTo(seen, m_Clips[clip]);
        const float area = seen.Area();
        if (area >= kLargeArea) blend = Blend::Replace;
        // Must come before Emit, or it would drop this polygon too. The one pixel of slack allows
        // for rounding.
        if (area >= Size().x * Size().y - 1) m_Screen.Reset();  // It hides all that came before.
    }
    Emit(polygon, brush, clip, {m_Screen, Vec2(0), blend});
}

void Frame::Emit(Polygon polygon, const Brush& brush, ClipId clipId, const Pass& pass) {
    const Clip& clip = m_Clips[clipId];
    CutTo(polygon, clip);
    if (clip.beyond && !polygon.IsEmpty()) {
        // Clear of the patch, the polygon needs no splitting. The recursion ends because `beyond`
        // is always an earlier clip.
        if (!polygon.Bounds().Overlaps(clip.area)) return Emit(polygon, brush, *clip.beyond, pass);
        for (const Rect& side : Surroundings(clip.area, clip.bounds)) {
            Polygon part = polygon;
            part.Cut(side);
            Emit(part, brush, *clip.beyond, pass);
        }
        polygon.Cut(clip.area);
    }
    if (polygon.IsEmpty()) return;
    // Only after the cuts, since clips are in screen pixels. The mapping to the mask therefore
    // takes this offset off again before it adds the patch's own.
    if (pass.offset != Vec2(0)) polygon.Transform({.origin = pass.offset});
    const Affine toMask = clip.picture ? clip.toPicture * Affine{.origin = -pass.offset}
                                       : Affine{.origin = clip.patch.offset - pass.offset};
    pass.list.Add(polygon, {brush.shader, brush.texture, clip.patch.layer, clip.picture, pass.blend},
                  Premultiply(brush.color), toMask, IsReduced(polygon, brush), brush.source);
}

}  // namespace scoop
