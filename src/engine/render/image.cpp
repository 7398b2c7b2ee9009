/*
 * Turns an image into textured convex polygons. Drawing settles the rectangle first, then paints
 * it as one part, plain or with a repeating texture, or cuts the picture into nine, so that its
 * borders keep their shape while the middle stretches. All parts go through one painter that knows
 * the full rectangle, so fill and shine run unbroken across them. Positions grow upward.
 */
#include "engine/render/image.hpp"

#include <glm/glm.hpp>

#include "engine/core/node.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/gl/polygon.hpp"
#include "engine/render/gl/texture.hpp"
#include "engine/render/picture_data.hpp"

namespace scoop {
namespace {

constexpr float kShineStrength = 0.6f;

// Draws the parts of one image, cut to its fill and lit by its shine.
class PartPainter {
public:
    PartPainter(const Image& image, const Rect& rect, DrawContext& context)
        : m_Image(image), m_Rect(rect), m_Context(context), m_Brush(BrushOf(image.picture, image.color)) {
        // The image is itself a component of its node, so one that is alone there has no shine to
        // look for.
        const Shine* shine =
            image.picture && image.GetNode().Components().size() > 1 ? image.GetNode().Get<Shine>() : nullptr;
        if (shine) m_Sweep = shine->Sweep();
        if (m_Sweep) m_Brush.shader = Shader::Shine;
    }

    void Draw(const Rect& part, const Rect& uv) {
        if (part.Width() <= 0 || part.Height() <= 0) return;
        Polygon polygon(part, uv);
        if (m_Sweep) Light(polygon, *m_Sweep);
        const float amount = m_Image.fillAmount;
        // Cut keeps the side its direction points to, and measures from the whole rectangle, not
        // the part: from 0 to 200 at 0.25, Left keeps what is below x = 50 and Right what is above
        // 150.
        switch (amount >= 1 ? FillFrom::None : m_Image.fillFrom) {
            case FillFrom::None: break;
            case FillFrom::Left: polygon.Cut(Lerp(m_Rect.min, m_Rect.max, amount), {-1, 0}); break;
            case FillFrom::Bottom: polygon.Cut(Lerp(m_Rect.min, m_Rect.max, amount), {0, -1}); break;
            case FillFrom::Right: polygon.Cut(Lerp(m_Rect.max, m_Rect.min, amount), {1, 0}); break;
            case FillFrom::Top: polygon.Cut(Lerp(m_Rect.max, m_Rect.min, amount), {0, 1}); break;
            case FillFrom::Clockwise: return DrawSector(polygon, 1);
            case FillFrom::CounterClockwise: return DrawSector(polygon, -1);
        }
        m_Context.DrawPolygon(polygon, m_Brush);
    }

private:
    // Polygons must be convex, so the halves left and right of the centre are drawn apart.
    void DrawSector(const Polygon& polygon, float firstSide) {
        const float angle = 2 * kPi * m_Image.fillAmount;
        const bool pastHalf = angle > kPi;
        Polygon half = polygon;
        half.Cut(m_Rect.Center(), {firstSide, 0});
        if (pastHalf) {
            m_Context.DrawPolygon(half, m_Brush);
            half = polygon;
            half.Cut(m_Rect.Center(), {-firstSide, 0});
        }
        // The sector starts at the top. Clockwise at 0.25 the direction is (0, 1), which leaves
        // the upper right quarter; at 0.75 the right half is already drawn and (0, -1) leaves the
        // lower left quarter.
        half.Cut(m_Rect.Center(), {-firstSide * std::cos(angle), std::sin(angle)});
        m_Context.DrawPolygon(half, m_Brush);
    }

    void Light(Polygon& polygon, float sweep) const {
        constexpr Vec2 kAcross{0.9f, -0.44f};
        const float halfWidth = 0.35f * std::min(m_Rect.Width(), m_Rect.Height());
        // Half the rectangle's extent along the sweep plus half the band, so that the band is just
        // outside at 0 and at 1. For 100 by 50 that is 56 + 17.5 = 73.5.
        const float reach = glm::dot(m_Rect.Size(), glm::abs(kAcross)) / 2 + halfWidth;
        const float middle = Lerp(-reach, reach, sweep);
        for (Corner& corner : polygon.Corners())
            corner.effect = {(glm::dot(corner.position - m_Rect.Center(), kAcross) - middle) / halfWidth,
                             kShineStrength};
    }

    const Image& m_Image;
    Rect m_Rect;
    DrawContext& m_Context;
    Brush m_Brush;
    std::optional<float> m_Sweep;
};

void DrawSliced(PartPainter& painter, const Picture& picture, const Rect& rect, float scale) {
    const Insets borders = picture.Borders();
    const Vec2 low(borders.left, borders.bottom);
    const Vec2 high(borders.right, borders.top);
    // Borders that do not fit shrink both ways alike, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-3f));
    // Borders of 20 and 20 in a width of 30 give a room of 0.75, which then limits the height of
    // the borders too.
    scale = std::min({scale, room.x, room.y});

    const Rect uv = UvOf(picture);
    const Vec2 uvPerUnit = uv.Size() / picture.Size();
    const Vec2 inner = rect.min + low * scale;
    const std::array edges{rect.min, inner, glm::max(inner, rect.max - high * scale), rect.max};
    const std::array uvEdges{uv.min, uv.min + low * uvPerUnit, uv.max - high * uvPerUnit, uv.max};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) painter.Draw(cell(edges, x, y), cell(uvEdges, x, y));
}

}  // namespace

void Image::SetNativeSize() {
    if (picture) GetNode().SetSize(picture.Size());
}

void Image::Draw(DrawContext& context) {
    if ((!picture && !m_Plain) || (fillFrom != FillFrom::None && !(fillAmount > 0))) return;
    Rect rect = GetNode().LocalRect();
    if (picture && preserveAspect) {
        const Vec2 room = rect.Size() / picture.Size();
        const Vec2 size = picture.Size() * std::min(room.x, room.y);
        rect = {-size * GetNode().Pivot(), size * (1.0f - GetNode().Pivot())};
    }

    // Made before a capped fill narrows the rectangle, since its cuts measure the fill from the
    // full width.
    PartPainter painter(*this, rect, context);
    const float scale = patternScale * context.ArtScale();
    if (!picture) {
        painter.Draw(rect, {});
    } else if (picture.Data()->sharp.texture->Repeats() && scale > 0) {
        const Vec2 start = glm::fract(textureOffset);
        const Vec2 upward(1, -1);
        // The v coordinate runs against y, hence the flip. A rectangle of 300 by 100 with a
        // picture of 100 by 50 at scale 1 spans 3 by 2 repeats.
        painter.Draw(rect, {start * upward, (start + rect.Size() / (picture.Size() * scale)) * upward});
    } else {
        if (cappedFill && fillFrom == FillFrom::Left) {
            // The right border moves along with the fill. Once the fill is narrower than both
            // borders, they are not squeezed; the painter's cut trims them.
            const float caps = (picture.Borders().left + picture.Borders().right) * scale;
            rect.max.x = std::min(rect.max.x, rect.min.x + std::max(caps, rect.Width() * fillAmount));
        }
        DrawSliced(painter, picture, rect, scale);
    }
}

}  // namespace scoop
