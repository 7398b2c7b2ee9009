#include "engine/render/line.hpp"

#include <glm/glm.hpp>

#include "engine/core/node.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/gl/polygon.hpp"
#include "engine/render/gl/texture.hpp"
#include "engine/render/picture_data.hpp"

namespace scoop {
namespace {

// From a point of the path to the band's left edge, for a half width of 1. Sharp turns get a blunted mitre.
Vec2 Mitre(const std::vector<Vec2>& path, std::size_t index) {
    const Vec2 in = index > 0 ? Normalized(path[index] - path[index - 1]) : Vec2(0);
    const Vec2 out = index + 1 < path.size() ? Normalized(path[index + 1] - path[index]) : in;
    const Vec2 along = Normalized(in + out);
    return Vec2(-along.y, along.x) / std::max(glm::dot(along, out), 0.5f);
}

}  // namespace

void Line::Draw(DrawContext& context) {
    const std::optional<Affine> toLocal = worldSpace ? GetNode().WorldTransform().Inverse() : Affine{};
    std::vector<Vec2> path = points;
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (!toLocal || path.size() < 2 || width <= 0) return;

    // In world positions the width does not depend on the node's scale, except for that of its canvas.
    const float bandWidth = width * context.ArtScale();
    const bool inWorld = context.ArtScale() != 1;
    const float halfWidth = bandWidth / 2 * (worldSpace && !inWorld ? context.PixelsPerUnit() : 1);
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        distances.push_back(distances.back() + Distance(path[i - 1], path[i]));

    // A tile keeps its shape and repeats; any other picture is stretched from end to end.
    const bool repeats = picture && picture.Data()->sharp.texture->Repeats();
    const float pictureLength = repeats ? 2 * halfWidth * picture.Size().x / picture.Size().y : distances.back();
    const Vec2 offset = repeats ? glm::fract(textureOffset) : Vec2(0);
    const Rect uv = UvOf(picture);
    const auto corner = [&](std::size_t index, float side) {
        const Vec2 fraction = offset + Vec2(distances[index] / pictureLength, (side + 1) / 2);
        return Corner{toLocal->Apply(path[index] + Mitre(path, index) * side * halfWidth),
                      uv.min + uv.Size() * fraction, Vec2(0)};
    };
    for (std::size_t i = 1; i < path.size(); ++i) {
        Polygon segment;
        for (const Corner& each : {corner(i - 1, -1), corner(i, -1), corner(i, 1), corner(i - 1, 1)}) segment.Add(each);
        context.DrawPolygon(segment, BrushOf(picture, color));
    }
}

}  // namespace scoop
