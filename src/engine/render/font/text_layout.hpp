#pragma once

#include <string_view>
#include <vector>

#include "engine/render/font/markup.hpp"
#include "engine/render/text.hpp"

namespace scoop {

// Text broken into lines, shrunk to fit (or, if the style asks, cut with an ellipsis) and aligned in a box, all in
// design units. A line is one em high with its
// capitals in the middle, so that labels look centred. Shrinking is preferred to breaking a word.
class TextLayout {
public:
    struct Glyph : StyledCharacter {
        // On the baseline, from the box's bottom left corner.
        Vec2 pen;
    };

    // A side of 0 sets no limit.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    bool IsFor(const TextStyle& style, Vec2 box) const { return style == m_Style && box == m_Box; }
    const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }
    float Outline() const { return m_Style.outline * m_Scale; }
    Vec2 Size() const { return m_Size; }
    bool Overflows() const;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
        float height;
    };

    // Lays the lines out at a scale, and tells whether that fits with every word whole.
    bool TryScale(float scale);
    // Adds the line that starts at `begin`, and returns where the next one does.
    std::size_t AddLine(std::size_t begin, float maxWidth);
    // Drops characters from the end, and ends what is left with an ellipsis, until one line fits the box's width.
    void CutToWidth(float scale);
    float GapAbove(const Line& line) const;
    void PlaceGlyphs();

    TextStyle m_Style;
    Vec2 m_Box;
    std::vector<StyledCharacter> m_Characters;
    std::vector<float> m_Advances;
    std::vector<Line> m_Lines;
    std::vector<Glyph> m_Glyphs;
    float m_Scale = 1;
    Vec2 m_Size{0};
    bool m_BrokeWord = false;
};

}  // namespace scoop
