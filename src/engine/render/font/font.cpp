/*
 * Loads two font faces through FreeType and turns characters into distance fields packed on shared
 * texture pages. Find looks up a character's face and advance once and remembers them; ImageOf
 * renders the picture only when it is first asked for, so text can be measured without drawing it.
 * Rendering draws the glyph, traces its outline, makes the field and copies it to a free place on
 * the last page. Measures leave here in ems, so they hold for any text size.
 */
#include "engine/render/font/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/resources.hpp"
#include "engine/render/gl/texture.hpp"

namespace scoop {
namespace {

constexpr int kFieldEm = 56;
// The margin equals the reach that Render passes on, so the field has room to fade out fully
// before the image ends.
constexpr int kMargin = static_cast<int>(Font::kReach * kFieldEm);
constexpr int kStepsPerCurve = 6;
constexpr int kPageSide = 1024;

// Joiners and variation selectors, which come with emoji and have no shape.
bool IsInvisible(char32_t c) {
    return c < ' ' || (c >= 0x200b && c <= 0x200f) || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff;
}

GreyImage WithMargin(const FT_Bitmap& bitmap) {
    GreyImage image{static_cast<int>(bitmap.width) + 2 * kMargin, static_cast<int>(bitmap.rows) + 2 * kMargin};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y)
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, bitmap.width,
                    &image.pixels[static_cast<std::size_t>(y + kMargin) * image.width + kMargin]);
    return image;
}

// Flattens an outline into edges, measured downward from `topLeft`.
class Tracer {
public:
    static std::vector<Edge> Trace(FT_Outline& outline, Vec2 topLeft) {
        using Point = const FT_Vector*;
        const FT_Outline_Funcs steps{
            [](Point to, void* self) { return static_cast<Tracer*>(self)->MoveTo(to); },
            [](Point to, void* self) { return static_cast<Tracer*>(self)->CurveThrough({to}); },
            [](Point a, Point to, void* self) {
                return static_cast<Tracer*>(self)->CurveThrough({a, to});
            },
            [](Point a, Point b, Point to, void* self) {
                return static_cast<Tracer*>(self)->CurveThrough({a, b, to});
            }};
        Tracer tracer;
        FT_Outline_Decompose(&outline, &steps, &tracer);
        // FreeType counts upward from the baseline, images downward from their top, so y changes
        // its sign.
        for (Edge& edge : tracer.m_Edges)
            edge = {(edge.from - topLeft) * Vec2(1, -1), (edge.to - topLeft) * Vec2(1, -1)};
        return tracer.m_Edges;
    }

private:
    // Outline points come in 64ths of a pixel: 96 is 1.5.
    static Vec2 InPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / 64.0f; }

    int MoveTo(const FT_Vector* point) {
        // A new contour only moves the pen and adds no edge. Returning 0 tells FreeType to go on.
        m_Pen = InPixels(point);
        return 0;
    }

    int CurveThrough(std::initializer_list<const FT_Vector*> points) {
        std::array<Vec2, 4> controls{m_Pen};
        std::ranges::transform(points, controls.begin() + 1, InPixels);
        const int steps = points.size() == 1 ? 1 : kStepsPerCurve;
        for (int step = 1; step <= steps; ++step) {
            std::array<Vec2, 4> blend = controls;
            // Blends neighbouring points until one is left, which lies on the curve. Halfway along
            // (0, 0), (6, 6), (12, 0) the first round gives (3, 3) and (9, 3), the second (6, 3).
            // A straight line has two points and needs one step.
            for (std::size_t count = points.size(); count > 0; --count)
                for (std::size_t i = 0; i < count; ++i)
                    blend[i] = Lerp(blend[i], blend[i + 1], static_cast<float>(step) / steps);
            // The braces are evaluated from left to right: the edge starts at the old pen, which
            // has moved to the new point by then.
            m_Edges.push_back({std::exchange(m_Pen, blend[0]), blend[0]});
        }
        return 0;
    }

    Vec2 m_Pen{0};
    std::vector<Edge> m_Edges;
};

}  // namespace

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    // The faces belong to the library and go with it, so they are not released one by one.
    m_Library.reset(library, FT_Done_FreeType);
    m_Faces = {OpenFace("fonts/main.otf"), OpenFace("fonts/fallback.ttf")};
    // Unscaled metrics are in font units: a height of 700 at 1000 units to the em gives 0.7.
    FT_Load_Char(m_Faces[0], 'H', FT_LOAD_NO_SCALE);
    m_CapitalHeight = static_cast<float>(m_Faces[0]->glyph->metrics.horiBearingY) / m_Faces[0]->units_per_EM;
}

Font::~Font() = default;

FT_Face Font::OpenFace(const char* path) {
    const auto file = Resources::FindFile(path);
    FT_Face face = nullptr;
    // FreeType returns nonzero on failure, and the first failure skips the remaining calls.
    if (!file || FT_New_Face(m_Library.get(), file->c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, kFieldEm))
        throw DataError(std::string(path) + ": missing or not a font");
    return face;
}

Font::Glyph& Font::Find(char32_t character) {
    const auto [entry, isNew] = m_Glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    // Invisible characters keep the untouched entry, without a face, which Render answers with an
    // empty image.
    if (!isNew || IsInvisible(character)) return glyph;

    const auto face = std::ranges::find_if(m_Faces, [&](FT_Face each) { return FT_Get_Char_Index(each, character); });
    // When no face has the character the last one is used, where its index is 0, the font's sign
    // for a missing glyph.
    glyph.face = face == m_Faces.end() ? m_Faces.back() : *face;
    glyph.index = FT_Get_Char_Index(glyph.face, character);
    if (!FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_SCALE))
        glyph.advance = static_cast<float>(glyph.face->glyph->metrics.horiAdvance) / glyph.face->units_per_EM;
    return glyph;
}

const Font::GlyphImage& Font::ImageOf(char32_t character) {
    Glyph& glyph = Find(character);
    // An empty result is kept too, so a blank or failing glyph is not rendered again.
    if (!glyph.image) glyph.image = Render(glyph);
    return *glyph.image;
}

Font::GlyphImage Font::Render(const Glyph& glyph) {
    if (!glyph.face || FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    FT_GlyphSlotRec& slot = *glyph.face->glyph;
    if (slot.bitmap.width == 0) return {};

    // The image's top left corner in pixels from the glyph's origin, y upward, moved out by the
    // margin on both sides.
    const Vec2 corner(slot.bitmap_left - kMargin, slot.bitmap_top + kMargin);
    const GreyImage field = MakeDistanceField(WithMargin(slot.bitmap), Tracer::Trace(slot.outline, corner), kMargin);
    Page& page = PageWithRoom(field.width, field.height);
    for (int y = 0; y < field.height; ++y)
        std::copy_n(&field.pixels[static_cast<std::size_t>(y) * field.width], field.width,
                    &page.field.pixels[static_cast<std::size_t>(page.y + y) * kPageSide + page.x]);
    page.texture->Invalidate();
    // Page rows run downward and rectangles upward, so the rectangle's lower edge takes the larger
    // row.
    const Rect uv{Vec2(page.x, page.y + field.height) / Vec2(kPageSide),
                  Vec2(page.x + field.width, page.y) / Vec2(kPageSide)};
    // PageWithRoom only finds the place; moving on by the width and noting the row's height here
    // is what keeps the next glyph off this one.
    page.x += field.width;
    page.rowHeight = std::max(page.rowHeight, field.height);

    const Vec2 size = Vec2(field.width, field.height) / Vec2(kFieldEm);
    const Vec2 topLeft = corner / Vec2(kFieldEm);
    return {page.texture.get(), {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}, uv};
}

Font::Page& Font::PageWithRoom(int width, int height) {
    if (!m_Pages.empty()) {
        Page& page = *m_Pages.back();
        // Glyphs fill rows from left to right. At x = 1000 a field 60 wide would end at 1060,
        // beyond 1024, so a new row starts below the tallest field of the last. Earlier pages are
        // not tried again.
        if (page.x + width > kPageSide) {
            page.x = 0;
            page.y += std::exchange(page.rowHeight, 0);
        }
        if (page.y + height <= kPageSide) return page;
    }
    // Each page has its own allocation, so the reference that the texture's callback keeps stays
    // valid as the list grows.
    Page& page = *m_Pages.emplace_back(std::make_unique<Page>());
    page.field = {kPageSide, kPageSide, std::vector<std::uint8_t>(std::size_t{kPageSide} * kPageSide)};
    // The main thread writes glyphs into the page while its texture may be on its way: its pixels are read there alone.
    page.texture = std::make_shared<Texture>(
        kPageSide, kPageSide, Texture::Format::Grey, false, [&page] { return page.field.pixels; },
        Texture::Pixels::Changing);
    return page;
}

}  // namespace scoop
