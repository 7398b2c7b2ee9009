/*
 * Lays text out in a box: the constructor measures the characters, looks for a scale that fits,
 * and then places the glyphs. TryScale rebuilds the lines through AddLine and sets the scale and
 * size, so the last call decides what PlaceGlyphs sees. Characters, advances and lines stay
 * unscaled throughout; the scale is applied to the total size and to the placed glyphs. Characters
 * and advances run in parallel and must change together.
 */
#include "engine/render/font/text_layout.hpp"

#include "engine/render/font/font.hpp"

namespace scoop {
namespace {

constexpr float kLinePitch = 1.25f;
constexpr float kTolerance = 0.05f;
// Each step halves the range, so seven leave 1/128 of it.
constexpr int kSearchSteps = 7;

// Scripts from here on are written without spaces.
constexpr char32_t kFirstIdeograph = 0x2e80;

bool AllowsBreakAfter(char32_t character) {
    return character == ' ' || character == '-' || character >= kFirstIdeograph;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : m_Style(style), m_Box(box), m_Characters(ApplyMarkup(Tokenize(text, style.markup), style.size)) {
    for (const StyledCharacter& each : m_Characters)
        m_Advances.push_back(Font::Get().Advance(each.character) * each.size);
    // TryScale and PlaceGlyphs need at least one line.
    if (m_Characters.empty()) return;

    float fitting = std::clamp(style.minScale, 0.05f, 1.0f);
    const bool fitsWhole = TryScale(1);
    if (!fitsWhole && TryScale(fitting)) {
        float tooLarge = 1;
        for (int step = 0; step < kSearchSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (TryScale(middle) ? fitting : tooLarge) = middle;
        }
        // The last scale tried may have been too large, so the lines are laid out again at the
        // best one that fitted.
        TryScale(fitting);
    } else if (!fitsWhole && style.ellipsis && !style.wrap && box.x > 0) {
        CutToWidth(fitting);
    }
    PlaceGlyphs();
}

bool TextLayout::Overflows() const {
    // A wrapped line may exceed the box by kTolerance times the scale, so the width gets twice the
    // tolerance, lest rounding count as overflow.
    return (m_Box.x > 0 && m_Size.x > m_Box.x + 2 * kTolerance) || (m_Box.y > 0 && m_Size.y > m_Box.y + kTolerance);
}

bool TextLayout::TryScale(float scale) {
    m_Scale = scale;
    m_Lines.clear();
    m_BrokeWord = false;
    const bool wraps = m_Style.wrap && m_Box.x > 0;
    // The box is enlarged instead of the text being shrunk: a width of 100 at scale 0.5 with an
    // outline of 2 leaves 200 - 4 = 196, plus the tolerance.
    const float maxWidth =
        wraps ? m_Box.x / scale - 2 * m_Style.outline + kTolerance : std::numeric_limits<float>::max();
    for (std::size_t next = 0; next < m_Characters.size();) next = AddLine(next, maxWidth);

    // Cancels the gap that the loop adds above the first line: two lines of 20 with gaps of 5 make
    // 45, not 50.
    Vec2 size(0, -GapAbove(m_Lines.front()));
    for (const Line& line : m_Lines) size = {std::max(size.x, line.width), size.y + GapAbove(line) + line.height};
    m_Size = (size + Vec2(2 * m_Style.outline, 0)) * scale;
    return !m_BrokeWord && !Overflows();
}

std::size_t TextLayout::AddLine(std::size_t begin, float maxWidth) {
    // Spaces at the end of a line hang over its edge, and do not count in its width.
    Line line{begin, begin, 0, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (; line.end < m_Characters.size(); ++line.end) {
        const StyledCharacter& each = m_Characters[line.end];
        if (each.character == '\n') {
            if (line.height == 0) line.height = each.size;
            m_Lines.push_back(line);
            // The newline belongs to no line, and one at the very end of the text starts no
            // further line.
            return line.end + 1;
        }
        pen += m_Advances[line.end];
        if (each.character != ' ') {
            // A line takes at least one character however narrow the box, or TryScale would never
            // get to the end.
            if (pen > maxWidth && line.end > begin) {
                m_BrokeWord |= !atLastBreak;
                // Goes back to the last break, with its width and height. With advances of 10 and
                // a limit of 35, "ab cd" reaches 40 at the 'c', so the line keeps "ab " at width
                // 20 and the next starts at 'c'.
                line = atLastBreak.value_or(line);
                break;
            }
            line.width = pen;
        }
        line.height = std::max(line.height, each.size);
        if (AllowsBreakAfter(each.character) && line.end > begin)
            atLastBreak = Line{begin, line.end + 1, line.width, line.height};
    }
    m_Lines.push_back(line);
    return line.end;
}

void TextLayout::CutToWidth(float scale) {
    constexpr char32_t kEllipsis = 0x2026;
    StyledCharacter ellipsis = m_Characters.back();
    ellipsis.character = kEllipsis;
    const float room =
        m_Box.x / scale - 2 * m_Style.outline + kTolerance - Font::Get().Advance(kEllipsis) * ellipsis.size;
    float width = 0;
    std::size_t kept = 0;
    // Stopping at a newline keeps the result to one line; if nothing fits, the ellipsis stands
    // alone.
    while (kept < m_Characters.size() && m_Characters[kept].character != '\n' && width + m_Advances[kept] <= room)
        width += m_Advances[kept++];
    while (kept > 0 && m_Characters[kept - 1].character == ' ') --kept;
    if (kept > 0) ellipsis.size = m_Characters[kept - 1].size;
    m_Characters.resize(kept);
    m_Advances.resize(kept);
    m_Characters.push_back(ellipsis);
    m_Advances.push_back(Font::Get().Advance(kEllipsis) * ellipsis.size);
    TryScale(scale);
}

// At a line spacing of 1 this is a quarter of the line's height; below 0.8 it is negative and the
// lines overlap.
float TextLayout::GapAbove(const Line& line) const { return line.height * (kLinePitch * m_Style.lineSpacing - 1); }

void TextLayout::PlaceGlyphs() {
    const float across = m_Style.align == HAlign::Left ? 0 : m_Style.align == HAlign::Center ? 0.5f : 1;
    const float up = m_Style.verticalAlign == VAlign::Bottom ? 0 : m_Style.verticalAlign == VAlign::Middle ? 0.5f : 1;
    // Leaves equal space above the capitals and below the baseline: a capital height of 0.7 puts
    // the baseline 0.85 down the line.
    const float ascent = (1 + Font::Get().CapitalHeight()) / 2;
    float top = (m_Box.y - m_Size.y) * up + m_Size.y + GapAbove(m_Lines.front()) * m_Scale;
    for (const Line& line : m_Lines) {
        top -= GapAbove(line) * m_Scale;
        // With a box width of 0, the text is aligned about x = 0: centred text extends equally to
        // both sides.
        Vec2 pen(Outline() + (m_Box.x - 2 * Outline() - line.width * m_Scale) * across,
                 top - ascent * line.height * m_Scale);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            m_Glyphs.push_back({m_Characters[i], pen});
            m_Glyphs.back().size *= m_Scale;
            pen.x += m_Advances[i] * m_Scale;
        }
        top -= line.height * m_Scale;
    }
}

}  // namespace scoop
