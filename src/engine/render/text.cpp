#include "engine/render/text.hpp"

#include <glm/glm.hpp>

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/font/font.hpp"
#include "engine/render/font/text_layout.hpp"
#include "engine/render/gl/brush.hpp"
#include "engine/render/gl/polygon.hpp"

namespace scoop {
namespace {

// Room for descenders, as a fraction of the size.
constexpr float kPreferredLeading = 0.2f;

// Draws a glyph, or with a width its outline. `corner` is the bottom left of the text's box, in the node's units.
void DrawGlyph(DrawContext& context, Vec2 corner, const TextLayout::Glyph& glyph, float outline, Color color) {
    const Font::GlyphImage& image = Font::Get().ImageOf(glyph.character);
    if (!image.texture) return;
    const float pixelsPerEm = glyph.size * context.ArtScale() * context.PixelsPerUnit();
    const float pixel = 1 / pixelsPerEm;
    const float growth = std::clamp(outline / glyph.size, 0.0f, std::max(Font::kReach - pixel, 0.0f));

    if (outline > 0 && growth <= 0) return;
    const Vec2 effect(std::max(2 * Font::kReach * pixelsPerEm, 1.0f), growth * pixelsPerEm);
    const Vec2 spare(std::max(Font::kReach - growth - pixel, 0.0f));
    const Vec2 spareUv = spare * image.uv.Size() / image.box.Size();
    const auto place = [&](Vec2 point) { return corner + (glyph.pen + point * glyph.size) * context.ArtScale(); };
    const Polygon polygon({place(image.box.min + spare), place(image.box.max - spare)},
                          {image.uv.min + spareUv, image.uv.max - spareUv}, effect);
    context.DrawPolygon(polygon, {color, Shader::Glyph, image.texture, false});
}

// Within each line, a band in the outline's colour from the first letter to the last, low enough to stay behind the
// letters and their outlines: it shows only where the outlines of neighbours do not meet.
void DrawOutlineBands(DrawContext& context, Vec2 corner, const std::vector<TextLayout::Glyph>& glyphs, float outline,
                      Color color) {
    constexpr float kInset = 0.2f;  // Of the size, into the first and the last letter.
    Font& font = Font::Get();
    const auto draw = [&](const TextLayout::Glyph& first, const TextLayout::Glyph& last) {
        const float left = first.pen.x + kInset * first.size;
        const float right = last.pen.x + (font.Advance(last.character) - kInset) * last.size;
        const float size = std::min(first.size, last.size);
        // Below the baseline only as far as the outline of a letter without a descender reaches.
        const float bottom = first.pen.y - std::min(0.15f * size, 0.75f * outline);
        const float top = first.pen.y + 0.5f * font.CapitalHeight() * size;
        if (right <= left) return;
        const Rect band{corner + Vec2(left, bottom) * context.ArtScale(),
                        corner + Vec2(right, top) * context.ArtScale()};
        context.DrawPicture({}, band, color);
    };
    const TextLayout::Glyph* first = nullptr;
    const TextLayout::Glyph* last = nullptr;
    for (const TextLayout::Glyph& glyph : glyphs) {
        if (first && glyph.pen.y != first->pen.y) {
            draw(*first, *last);
            first = last = nullptr;
        }
        if (glyph.character == ' ' || glyph.character == '\n') continue;
        if (!first) first = &glyph;
        last = &glyph;
    }
    if (first) draw(*first, *last);
}

}  // namespace

Text::Text(std::string text, const TextStyle& textStyle) : style(textStyle), m_Text(std::move(text)) {
    color = style.color;
}

Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    m_Layout.reset();
    m_Measured.reset();
    m_MeasuredUnlimited.reset();
}

const TextLayout& Text::LayoutIn(Vec2 size, std::unique_ptr<TextLayout>& kept) const {
    size = glm::max(size, Vec2(0));
    if (!kept || !kept->IsFor(style, size)) kept = std::make_unique<TextLayout>(m_Text, style, size);
    return *kept;
}

bool Text::Overflows() const {
    const float unitsPerNodeUnit = GetNode().GetInParent<Canvas>() ? 1 : kUnitsPerWorldUnit;
    return LayoutIn(GetNode().Size() * unitsPerNodeUnit, m_Layout).Overflows();
}

Rect Text::InkBounds() const {
    if (m_Text.empty() || style.size <= 0) return {};
    const float artScale = GetNode().GetInParent<Canvas>() ? 1 : 1 / kUnitsPerWorldUnit;
    const TextLayout& layout = LayoutIn(GetNode().Size() / artScale, m_Layout);
    const Vec2 corner = GetNode().LocalRect().min;
    std::optional<Rect> ink;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        const Font::GlyphImage& image = Font::Get().ImageOf(glyph.character);
        if (!image.texture || glyph.size <= 0) continue;
        // As Draw places it: the glyph's field reaches kReach past its letter, and an outline grows into that.
        const float outline = std::clamp(layout.Outline() / glyph.size, 0.0f, Font::kReach);
        const Vec2 spare(Font::kReach - outline);
        const auto place = [&](Vec2 point) { return corner + (glyph.pen + point * glyph.size) * artScale; };
        const Rect box{place(image.box.min + spare), place(image.box.max - spare)};
        ink = ink ? Union(*ink, box) : box;
    }
    return ink.value_or(Rect{});
}

Vec2 Text::PreferredSize(float width) const {
    if (m_Text.empty()) return Vec2(0);
    return LayoutIn({width, 0}, width > 0 ? m_Measured : m_MeasuredUnlimited).Size() +
           Vec2(0, kPreferredLeading * style.size);
}

void Text::Draw(DrawContext& context) {
    if (m_Text.empty() || style.size <= 0) return;
    const Rect rect = GetNode().LocalRect();
    const TextLayout& layout = LayoutIn(GetNode().Size() / context.ArtScale(), m_Layout);
    const auto colorOf = [&](const TextLayout::Glyph& glyph) {
        return glyph.color ? *glyph.color * kWhite.WithAlpha(color.a) : color;
    };
    // All outlines go first, so that none covers a neighbouring letter.
    if (layout.Outline() > 0) {
        if (style.solidOutline)
            DrawOutlineBands(context, rect.min, layout.Glyphs(), layout.Outline(),
                             style.outlineColor * kWhite.WithAlpha(color.a));
        for (const TextLayout::Glyph& glyph : layout.Glyphs())
            DrawGlyph(context, rect.min, glyph, layout.Outline(),
                      style.outlineColor * kWhite.WithAlpha(colorOf(glyph).a));
    }
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) DrawGlyph(context, rect.min, glyph, 0, colorOf(glyph));
}

}  // namespace scoop
