#pragma once

#include <memory>
#include <string>

#include "engine/render/graphic.hpp"

namespace scoop {

class TextLayout;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 28;
    Color color = kWhite;
    float outline = 0;
    Color outlineColor = kBlack;
    HAlign align = HAlign::Center;
    VAlign verticalAlign = VAlign::Middle;
    bool wrap = true;
    // Text that does not fit its rectangle shrinks, down to this fraction of its size.
    float minScale = 0.5f;
    float lineSpacing = 1;
    bool markup = true;
    // Closes the little gaps that an outline leaves between letters, where a busy background would show through.
    bool solidOutline = false;

    TextStyle Size(float value) const { return With(&TextStyle::size, value); }
    TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    TextStyle Outlined(float width, Color value) const {
        return With(&TextStyle::outline, width).With(&TextStyle::outlineColor, value);
    }
    TextStyle Align(HAlign value) const { return With(&TextStyle::align, value); }
    TextStyle Align(VAlign value) const { return With(&TextStyle::verticalAlign, value); }
    TextStyle OneLine() const { return With(&TextStyle::wrap, false); }
    TextStyle SolidOutline() const { return With(&TextStyle::solidOutline, true); }
    bool operator==(const TextStyle&) const = default;

private:
    template <class T>
    TextStyle With(T TextStyle::*member, T value) const {
        TextStyle copy = *this;
        copy.*member = value;
        return copy;
    }
};

// UTF-8 text in its node's rectangle; a side of length 0 sets no limit. It understands <color=...> and <size=...>, and
// skips <b> and <i>. It is drawn in Graphic::color, which starts as the style's; the alpha fades the outline too.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& textStyle = {});
    ~Text() override;

    TextStyle style;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    // Whether the text sticks out of its rectangle even at its smallest.
    bool Overflows() const;
    // Where its letters are drawn, outlines included, in its node's units; empty when it draws none.
    Rect InkBounds() const;

    void Draw(DrawContext& context) override;
    Vec2 PreferredSize(float width) const override;

private:
    const TextLayout& LayoutIn(Vec2 size, std::unique_ptr<TextLayout>& kept) const;

    std::string m_Text;
    // Drawing and layout ask in every frame, each for a box of its own.
    mutable std::unique_ptr<TextLayout> m_Layout;
    mutable std::unique_ptr<TextLayout> m_Measured;
    mutable std::unique_ptr<TextLayout> m_MeasuredUnlimited;
};

}  // namespace scoop
