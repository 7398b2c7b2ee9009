#include "engine/render/text.hpp"

#include "drawing_test.hpp"
#include "engine/render/gl/polygon.hpp"
#include "engine/render/rich_text.hpp"

namespace scoop {
namespace {

class Texts : public DrawingTest {
protected:
    Text& Label(const std::string& text, const TextStyle& style, Vec2 size = Vec2(0)) {
        return m_Root->AddChild("Text", Center().Size(size)).Add<Text>(text, style);
    }

    // The bounds of the pixels of about this colour, from the middle of the screen.
    static Rect InkOf(Color color) {
        const Bitmap screen = Renderer::ReadScreen(Rect::Around(Screen::Size() / 2.0f, Vec2(400)));
        std::optional<Rect> ink;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                const Color miss = screen.At(x, y) - color;
                if (std::abs(miss.r) + std::abs(miss.g) + std::abs(miss.b) > 0.5f) continue;
                const Rect pixel{Vec2(x - 200, y - 200), Vec2(x - 199, y - 199)};
                ink = Union(ink.value_or(pixel), pixel);
            }
        }
        return ink.value_or(Rect{});
    }
};

TEST_F(Texts, AreCentredOutlinedAndColoured) {
    Label("H<color=#00ff00>H</color>H", TextStyle{}.Size(60).Colored(kRed).Outlined(6, kBlue), {300, 100});
    const Rect letters = InkOf(kRed);
    EXPECT_LE(Length(letters.Center()), 1);
    EXPECT_NEAR(letters.Height(), 44, 2);
    EXPECT_NEAR(InkOf(kBlue).Height(), letters.Height() + 12, 1);
    EXPECT_NEAR(InkOf(kGreen).Width(), letters.Width() / 3, 8);
}

TEST_F(Texts, FadeAsOneWithTheirOutline) {
    Label("I", TextStyle{}.Size(100).Colored(kRed.WithAlpha(0.5f)).Outlined(10, kBlue));
    ExpectPixels({{0, 0, {0.5f, 0, 0}}, {0, 41, {0, 0, 0.5f}}});
}

TEST_F(Texts, WrapThenShrinkAndOnlyThenBreakWords) {
    Text& text = Label("Strawberry sundae with sprinkles", TextStyle{}.Size(40).Colored(kRed), {200, 60});
    const float oneLine = text.PreferredSize(0).y;
    EXPECT_GT(text.PreferredSize(300).y, 2 * oneLine);
    EXPECT_LE(text.PreferredSize(300).x, 300);
    EXPECT_EQ(text.PreferredSize(text.PreferredSize(0).x).y, oneLine);
    EXPECT_FALSE(text.Overflows());
    const Rect ink = InkOf(kRed);
    EXPECT_LE(ink.Width(), 200);
    EXPECT_NEAR(ink.Height(), 52, 10);

    text.SetText("Strawberries");
    EXPECT_LT(text.PreferredSize(200).y, oneLine);
    text.SetText(std::string(200, 'W'));
    EXPECT_TRUE(text.Overflows());
    EXPECT_LE(InkOf(kRed).Width(), 200);
}

TEST_F(Texts, FallBackOnTheSecondFontAndSurviveBadBytes) {
    Text& text = Label("∞", TextStyle{}.Size(80).Colored(kRed));
    EXPECT_GT(InkOf(kRed).Width(), 1.5f * InkOf(kRed).Height());
    text.SetText("\xff<size=nan>\xe2\x82</color></size></size><\n\n");
    EXPECT_GT(InkOf(kRed).Width(), 0);
}

TEST(RichText, CountsAndCutsWhatAReaderSees) {
    const std::string text = "Pão <color=red><b>1<2</b></color><x>";
    EXPECT_EQ(StripMarkup(text), "Pão 1<2<x>");
    EXPECT_EQ(VisibleLength(text), 10);
    EXPECT_EQ(VisiblePrefix(text, 2), "Pã");
    EXPECT_EQ(VisiblePrefix(text, 5), "Pão <color=red><b>1</b></color>");
    EXPECT_EQ(VisiblePrefix(text, 99), text);
}

}  // namespace
}  // namespace scoop
