#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl/brush.hpp"
#include "engine/render/gl/polygon.hpp"

namespace scoop {

enum class Blend : std::uint8_t { Over, Replace, Erase };

// What polygons must share to go into one draw call. Some differences a batch can bear, since its vertices tell the
// shader what each polygon needs: a plain colour goes with any texture and shader, and a polygon that no mask cuts
// with polygons under one mask. A polygon that replaces what is under it can also be blended over it, as it covers
// every pixel fully; but a batch that replaces stays so, as blending a large area costs more than a draw call.
struct Material {
    Shader shader = Shader::Flat;
    Texture* texture = nullptr;
    // The mask layer to multiply by; none if negative.
    int maskLayer = -1;
    // Or the texture of the one picture that makes the mask, to multiply by its alpha.
    Texture* maskPicture = nullptr;
    Blend blend = Blend::Over;

    bool operator==(const Material&) const = default;
    bool IsPlain() const { return shader == Shader::Flat && !texture; }
    bool IsMasked() const { return maskLayer >= 0 || maskPicture; }
    // Whether a batch of this material can take a polygon of `other`, and what the batch then has.
    bool CanJoin(const Material& other) const;
    Material JoinedWith(const Material& other) const;
};

// In place of a texture coordinate, this marks a vertex of a plain colour, and in place of a mask position, one that
// no mask cuts. Both lie below any real one.
inline constexpr float kNoneBelow = -2;
inline constexpr Vec2 kNone{2 * kNoneBelow};

// Premultiplied.
using PackedColor = std::array<std::uint8_t, 4>;
PackedColor Premultiply(const Color& color);

struct Vertex {
    Corner corner;
    // The pixel of the mask layer that lies under this vertex, or the texture coordinate of the mask's picture.
    Vec2 maskPosition;
    PackedColor color;
};

// The polygons of one target, sorted into as few batches as gives the same picture: a polygon joins the earliest
// batch of its material that is not drawn before anything whose bounds it overlaps. Polygons that need neither the
// reduced copies, the mask nor the texture that a batch samples for others join it only while they are small all
// together.
class DrawList {
public:
    struct Batch {
        Material material;
        // Some polygon shows its texture so small that it needs the reduced copies.
        bool reduced = false;
        // Of the polygons that need no reduced copy, of those that no mask cuts, and of those of a plain colour. The
        // shader runs both sides of its branches, so in a batch that samples the reduced copies, a mask or a texture,
        // every pixel pays for them.
        float sharpArea = 0;
        float unmaskedArea = 0;
        float plainArea = 0;
        std::vector<std::uint32_t> indices;
        // Around every polygon, and around each of them.
        Rect bounds;
        std::vector<Rect> areas;
        // What painted the polygon that gave it its material.
        const void* source = nullptr;
    };

    void Reset();
    // `toMask` takes a corner's position to its mask position; `source` painted it.
    void Add(const Polygon& polygon, const Material& material, PackedColor color, const Affine& toMask, bool reduced,
             const void* source = nullptr);

    std::span<const Vertex> Vertices() const { return m_Vertices; }
    std::span<const Batch> Batches() const { return {m_Batches.data(), m_BatchCount}; }

private:
    Batch& BatchFor(const Material& material, bool reduced, const Polygon& polygon, const void* source);

    std::vector<Vertex> m_Vertices;
    // Longer than m_BatchCount, to keep the memory of earlier frames.
    std::vector<Batch> m_Batches;
    std::size_t m_BatchCount = 0;
};

}  // namespace scoop
