/*
 * Draws a dimming layer with a rounded hole and times a sweeping shine. The dimmer finds its hole
 * in screen pixels, brings it into its own units, fills the area around it and rounds it off with
 * four mirrored copies of one corner picture. The shine keeps only its starting time and derives
 * everything else from the clock.
 */
#include "engine/render/effects.hpp"

#include <glm/glm.hpp>

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/gl/polygon.hpp"
#include "engine/world/camera.hpp"

namespace scoop {
namespace {

// A square less the disc around its bottom left corner.
Picture MakeCorner() {
    constexpr int kSide = 48;
    Bitmap bitmap = Bitmap::Filled(kSide, kSide, kClear);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            bitmap.Set(x, y, kWhite.WithAlpha((Length(Vec2(x, y) + 0.5f) - kSide) / 2 + 0.5f));
    return Picture::FromBitmap(std::move(bitmap));
}

}  // namespace

Dimmer::Dimmer() {
    color = Color::Hex(0x2b1420, 0.7f);
    raycastTarget = true;
}

Rect Dimmer::Hole() const {
    if (!target) return {};
    Rect hole = target->WorldRect();
    // Below a canvas world positions are screen pixels already; only a target in the world needs
    // the camera.
    if (!target->GetInParent<Canvas>() && Camera::Main()) hole = Camera::Main()->WorldToScreenTransform().Apply(hole);
    const Vec2 margin = padding * glm::abs(GetNode().WorldScale());
    return {hole.min - margin, hole.max + margin};
}

void Dimmer::Draw(DrawContext& context) {
    const Rect rect = GetNode().LocalRect();
    const auto toLocal = GetNode().WorldTransform().Inverse();
    // A transform that cannot be inverted gives no way to place the hole, so the whole rectangle
    // is dimmed.
    if (!target || !toLocal) return context.DrawPicture({}, rect, color);

    const Rect hole = toLocal->Apply(Hole());
    for (const Rect& side : Surroundings(hole, rect)) context.DrawPicture({}, side, color);

    static const Picture corner = MakeCorner();
    // Limiting the radius to half the hole keeps the corners from overlapping.
    const float radius = std::min({cornerRadius, hole.Width() / 2, hole.Height() / 2});
    for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        // In a hole of 100 by 60 with a radius of 24, the arcs' centres lie 26 across and 6 up or
        // down from the middle. The signs in `side` mirror the picture outward.
        const Vec2 center = hole.Center() + side * (hole.Size() / 2.0f - radius);
        context.DrawPicture(corner, {Vec2(0), Vec2(radius)}, color, Affine::From(center, 0, side));
    }
}

void Shine::Play() { m_StartedAt = Time::Unscaled(); }

void Shine::Stop() { m_StartedAt.reset(); }

bool Shine::IsPlaying() const { return m_StartedAt && (loop || Time::Unscaled() - *m_StartedAt < duration); }

std::optional<float> Shine::Sweep() const {
    if (!IsEnabled() || !m_StartedAt || !IsPlaying() || duration <= 0) return std::nullopt;
    // With a duration of 0.7 and a delay of 1.5 the cycle lasts 2.2: after 2.5 the band is at 0.3
    // / 0.7, about 0.43, while after 1.0 the result is above 1 and the band rests.
    const float progress = std::fmod(Time::Unscaled() - *m_StartedAt, duration + loopDelay) / duration;
    return progress < 1 ? std::optional(progress) : std::nullopt;
}

}  // namespace scoop
