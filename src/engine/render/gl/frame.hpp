#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/draw_list.hpp"

namespace scoop {

// An off-screen target that holds the coverage of masks, side by side.
struct MaskLayer {
    DrawList list;
    Vec2 usedSize{0};
    // Where the next mask goes.
    Vec2 cursor{0};
};

// One picture of the screen, collected as polygons in screen pixels without touching GL.
//
// A rectangular clip cuts polygons, and so does a mask that is one polygon of a solid plain colour, such as a turned
// rectangle, along its edges. A mask that is one upright picture multiplies by that picture's texture where it lies.
// A mask of any other shape is drawn into a patch of a mask layer, by which the shader multiplies: its edge is as
// smooth as its picture's, and differently masked polygons share a batch. A mask inside another is drawn through the
// outer one into the next layer.
class Frame {
public:
    using ClipId = int;
    static constexpr ClipId kWholeScreen = 0;

    struct Shape {
        Polygon polygon;
        Brush brush;
    };

    void Begin(Vec2 screenSize);
    ClipId ClipToRect(ClipId outer, const Rect& rect);
    ClipId ClipToShapes(ClipId outer, std::span<const Shape> shapes, bool inverted);
    void Add(const Polygon& polygon, const Brush& brush, ClipId clip);
    // Whether the polygon shows its texture so small that it is drawn from the texture's reduced copies.
    static bool IsReduced(const Polygon& polygon, const Brush& brush);

    Vec2 Size() const { return m_Clips[kWholeScreen].bounds.max; }
    const DrawList& ScreenList() const { return m_Screen; }
    std::span<const MaskLayer> MaskLayers() const { return m_Layers; }

private:
    // From screen pixels to those of a mask layer.
    struct Patch {
        int layer = -1;
        Vec2 offset{0};
    };
    // Keeps the side of the line through `point` that `inward` points to.
    struct Edge {
        Vec2 point;
        Vec2 inward;
    };
    struct Clip {
        // Nothing shows beyond this, nor beyond any of the edges.
        Rect bounds;
        std::vector<Edge> edges;
        // The part of the screen that the patch covers. Around it the clip `beyond` holds, or nothing shows.
        Rect area;
        Patch patch;
        // Or the texture of the picture that masks, and where a screen pixel lies on it.
        Texture* picture = nullptr;
        Affine toPicture;
        std::optional<ClipId> beyond;

        bool Masks() const { return patch.layer >= 0 || picture; }
    };
    // Where polygons go, and how.
    struct Pass {
        DrawList& list;
        Vec2 offset;
        Blend blend;
    };

    Patch Reserve(int layer, const Rect& area);
    // The clip of a mask whose `shapes` are one solid polygon of a plain colour, inside `outer`.
    static std::optional<Clip> CutMask(const Clip& outer, std::span<const Shape> shapes, const Rect& seen);
    // The mask of a clip that is one upright picture, if `shapes` are that.
    static std::optional<Clip> PictureMask(std::span<const Shape> shapes, const Rect& seen);
    static void CutTo(Polygon& polygon, const Clip& clip);
    void Emit(Polygon polygon, const Brush& brush, ClipId clipId, const Pass& pass);
    ClipId Keep(const Clip& clip);

    DrawList m_Screen;
    std::vector<MaskLayer> m_Layers;
    std::vector<Clip> m_Clips;
};

}  // namespace scoop
