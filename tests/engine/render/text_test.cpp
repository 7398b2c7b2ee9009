/*
 * Draws labels in the middle of the screen and compares the pixels that come out with what the
 * text reports about itself. Label places a text and InkOf finds the bounds of one colour, so a
 * test can change the words or the style and measure again at once, with no frame stepped in
 * between. Letters and outlines in different colours can be measured apart. The markup functions
 * are checked last, on plain strings and without a screen.
 */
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
                // The three differences are summed so that edge pixels at least half covered still
                // count: over black, a red of 0.6 misses by 0.4 and is kept, while 0.4 misses by
                // 0.6 and is not.
                if (std::abs(miss.r) + std::abs(miss.g) + std::abs(miss.b) > 0.5f) continue;
                // Column 200 is the middle of the picture, so x = 230 becomes 30 to 31, and a
                // single pixel has a width of 1, not 0.
                const Rect pixel{Vec2(x - 200, y - 200), Vec2(x - 199, y - 199)};
                ink = Union(ink.value_or(pixel), pixel);
            }
        }
        return ink.value_or(Rect{});
    }
};

TEST_F(Texts, AreCentredOutlinedAndColoured) {
    Label("H<color=#00ff00>H</color>H", TextStyle{}.Size(60).Colored(kRed).Outlined(6, kBlue), {300, 100});
    // The red bounds run from the first H to the last, across the green one, which is therefore
    // about a third as wide. The outline of 6 lies on both sides and makes the blue 12 higher.
    const Rect letters = InkOf(kRed);
    EXPECT_LE(Length(letters.Center()), 1);
    EXPECT_NEAR(letters.Height(), 44, 2);
    EXPECT_NEAR(InkOf(kBlue).Height(), letters.Height() + 12, 1);
    EXPECT_NEAR(InkOf(kGreen).Width(), letters.Width() / 3, 8);
}

// Over a busy background, a gap near the baseline between two outlined letters shows it as a stray dot. A solid outline
// closes such gaps and adds nothing around the text.
TEST_F(Texts, ASolidOutlineClosesTheGapsBetweenLettersOnly) {
    const TextStyle style = TextStyle{}.Size(20).Colored(kRed).Outlined(4, kBlue).OneLine();
    Text& text = Label("LW", style, {300, 40});
    // Measured while no letter has a descender, so that one edge of these bounds is the baseline.
    const Rect capitals = InkOf(kRed);
    text.SetText("Lucky Wheel");
    // The descender tells which way is down on the screen.
    const bool downward = InkOf(kRed).min.y < capitals.min.y - 1;
    const int baseline = static_cast<int>(downward ? capitals.min.y : capitals.max.y) + 200;
    // Background between the first and the last ink of each row just above the baseline.
    const auto gaps = [&] {
        const Bitmap screen = Renderer::ReadScreen(Rect::Around(Screen::Size() / 2.0f, Vec2(400)));
        const auto isInk = [&](int x, int y) { return screen.At(x, y).r + screen.At(x, y).b > 0.5f; };
        int count = 0;
        for (int up = 0; up < 5; ++up) {
            const int y = baseline + (downward ? up : -up);
            // A row with ink at 3, 4 and 7 gives left 3 and right 7 and counts the pixels 5 and 6.
            // A row without ink keeps right at -1 and counts nothing.
            int left = screen.width, right = -1;
            for (int x = 0; x < screen.width; ++x)
                if (isInk(x, y)) left = std::min(left, x), right = x;
            for (int x = left; x < right; ++x) count += !isInk(x, y);
        }
        return count;
    };
    const Rect outline = InkOf(kBlue);
    // The plain outline has to leave gaps here, or the zero below would prove nothing.
    EXPECT_GT(gaps(), 0);
    text.style = style.SolidOutline();
    EXPECT_EQ(InkOf(kBlue), outline);
    EXPECT_EQ(gaps(), 0);
}

TEST_F(Texts, FadeAsOneWithTheirOutline) {
    Label("I", TextStyle{}.Size(100).Colored(kRed.WithAlpha(0.5f)).Outlined(10, kBlue));
    // Capitals are about 44 high at size 60, so about 73 at 100: the letter ends near 37 from the
    // middle and its outline near 47, which puts 41 inside the outline. The fill's alpha dims the
    // opaque blue too, and no blue shows through the faded fill.
    ExpectPixels({{0, 0, {0.5f, 0, 0}}, {0, 41, {0, 0, 0.5f}}});
}

TEST_F(Texts, WrapThenShrinkAndOnlyThenBreakWords) {
    Text& text = Label("Strawberry sundae with sprinkles", TextStyle{}.Size(40).Colored(kRed), {200, 60});
    const float oneLine = text.PreferredSize(0).y;
    EXPECT_GT(text.PreferredSize(300).y, 2 * oneLine);
    EXPECT_LE(text.PreferredSize(300).x, 300);
    // A line given exactly its own width must not wrap.
    EXPECT_EQ(text.PreferredSize(text.PreferredSize(0).x).y, oneLine);
    EXPECT_FALSE(text.Overflows());
    const Rect ink = InkOf(kRed);
    EXPECT_LE(ink.Width(), 200);
    EXPECT_NEAR(ink.Height(), 52, 10);

    text.SetText("Strawberries");
    // A single word has no place to wrap, so it shrinks instead, and its line is lower than one at
    // full size.
    EXPECT_LT(text.PreferredSize(200).y, oneLine);
    text.SetText(std::string(200, 'W'));
    EXPECT_TRUE(text.Overflows());
    // The picture is 400 wide, so ink that left the box of 200 would be seen.
    EXPECT_LE(InkOf(kRed).Width(), 200);
}

// What a check of the layout measures is what is drawn, however the text was fitted.
TEST_F(Texts, KnowWhereTheirInkIs) {
    struct Case {
        const char* words;
        TextStyle style;
        Vec2 box;
    };
    const TextStyle red = TextStyle{}.Size(40).Colored(kRed);
    const Case cases[] = {
        {"Hg", red, {300, 100}},
        {"Strawberry sundae with sprinkles", red, {200, 60}},
        {"Left and low", red.Align(HAlign::Left).Align(VAlign::Bottom).OneLine(), {300, 300}},
        {"Outlined", red.Outlined(6, kRed), {300, 100}},
        {"WWWWWWWWWWWW", red, {200, 60}},
    };
    for (const Case& each : cases) {
        Text& text = Label(each.words, each.style, each.box);
        const Rect drawn = InkOf(kRed);
        const Rect ink = text.InkBounds();
        // The screen's rows may run either way.
        EXPECT_NEAR(ink.Width(), drawn.Width(), 2) << each.words;
        EXPECT_NEAR(ink.Height(), drawn.Height(), 2) << each.words;
        EXPECT_NEAR(ink.Center().x, drawn.Center().x, 2) << each.words;
        EXPECT_NEAR(std::abs(ink.Center().y), std::abs(drawn.Center().y), 2) << each.words;
        // The old label has to be gone before the next is measured, as its red would widen the
        // bounds.
        text.GetNode().Destroy();
        Step();
    }
}

TEST_F(Texts, FallBackOnTheSecondFontAndSurviveBadBytes) {
    Text& text = Label("∞", TextStyle{}.Size(80).Colored(kRed));
    EXPECT_GT(InkOf(kRed).Width(), 1.5f * InkOf(kRed).Height());
    // Holds a byte that starts no character, a size that is no number, a character cut short,
    // closing tags with nothing open and a lone bracket. Something must still be drawn in the
    // label's own red.
    text.SetText("\xff<size=nan>\xe2\x82</color></size></size><\n\n");
    EXPECT_GT(InkOf(kRed).Width(), 0);
}

TEST(RichText, CountsAndCutsWhatAReaderSees) {
    const std::string text = "Pão <color=red><b>1<2</b></color><x>";
    EXPECT_EQ(StripMarkup(text), "Pão 1<2<x>");
    // Characters are counted, not bytes, so the ã is one. The unknown tag at the end counts as
    // text: 4 up to the space, 3 for the sum of signs in bold and 3 for the tag.
    EXPECT_EQ(VisibleLength(text), 10);
    EXPECT_EQ(VisiblePrefix(text, 2), "Pã");
    // The fifth character lies inside two tags, so the cut closes both, the inner one first.
    EXPECT_EQ(VisiblePrefix(text, 5), "Pão <color=red><b>1</b></color>");
    EXPECT_EQ(VisiblePrefix(text, 99), text);
}

}  // namespace
}  // namespace scoop
