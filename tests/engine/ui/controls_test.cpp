/*
 * Operates buttons, toggles, sliders and text fields through a simulated player and checks both
 * what they report and what they show. Each test builds its control on the fixture's canvas, wires
 * the child nodes it needs, attaches listeners and only then sends input. Pointer positions are
 * canvas coordinates, with the middle of the canvas at (320, 568). Keys and text fed straight to
 * Input take effect once the engine steps.
 */
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_input.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;

class ControlsTest : public InterfaceTest {
protected:
    // The field draws its text through a separate label, which has to be assigned by hand before
    // anything can be read from it.
    TextInput& AddField() {
        Node& node = AddArea(canvas, "Field", Center().Size(300, 60));
        auto& field = node.Add<TextInput>();
        field.label = node.AddChild("Label", Stretch()).Add<Text>("", TextStyle().OneLine());
        return field;
    }
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenReleasedOverItWhileInteractable) {
    auto& group = canvas.Add<CanvasGroup>();
    auto& button = AddArea(canvas, "Button", Center().Size(100)).Add<Button>();
    int clicks = 0;
    button.onClick.Add(nullptr, [&] { ++clicks; });
    // Taken while the button still works, so the later taps can aim at the bare point whatever
    // state the button is in.
    const Vec2 center = player.PositionOf(button);

    player.Tap(button);
    // The press starts on the button but is released near the corner, so it must not count as a
    // click.
    player.Drag(button, Vec2(10, 10));
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    player.Tap(center);
    button.SetInteractable(true);
    group.interactable = false;
    player.Tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleSwapsItsMarksAndReportsRealChanges) {
    auto& toggle = AddArea(canvas, "Toggle", Center().Size(100)).Add<Toggle>();
    toggle.onMark = toggle.GetNode().AddChild("On");
    std::vector<bool> changes;
    toggle.onValueChanged.Add(nullptr, [&](bool on) { changes.push_back(on); });

    player.Tap(toggle);
    // The tap has already switched it on, so this changes nothing and must not be reported.
    toggle.SetOn(true);
    EXPECT_TRUE(player.Sees("Toggle/On"));
    // The second argument silences the listeners, yet the mark still has to follow the new value.
    toggle.SetOn(false, false);
    EXPECT_FALSE(player.Sees("Toggle/On"));
    EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = AddArea(canvas, "Slider", Center().Size(400, 40)).Add<Slider>();
    slider.fill = slider.GetNode().AddChild("Fill", Stretch()).Add<Image>(kWhite);
    slider.handle = slider.GetNode().AddChild("Handle", Center().Size(40));
    slider.maxValue = 4;
    slider.wholeNumbers = true;

    // The slider spans x from 120 to 520, so 230 gives (230 - 120) / 400 * 4 = 1.1, rounded to 1.
    // Fill and handle follow the rounded value: a quarter filled, handle at 120 + 100 = 220.
    player.Press(Vec2(230, 568));
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(slider.fill->fillAmount, 0.25f);
    EXPECT_EQ(slider.handle->Position().x, 220);
    // Far outside the slider, but the press began on it, so it keeps following and stops at the
    // maximum.
    player.MoveTo(Vec2(630, 100));
    EXPECT_EQ(slider.Value(), 4);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersInTheOrderTyped) {
    TextInput& field = AddField();
    field.characterLimit = 5;
    player.Type(field, "crème brûlée");
    // Five characters but six bytes, since "è" takes two in UTF-8; a limit counted in bytes would
    // cut the last letter.
    EXPECT_EQ(field.GetText(), "crème");

    // The caret goes back over "me", Backspace removes the whole "è", "i" makes "crime", and Home
    // with Delete leaves "rime". Had Home been handled before the text, the "i" would have landed
    // in front.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace}) Input::FeedKey(key);
    Input::FeedText("i");
    for (const Key key : {Key::Home, Key::Delete}) Input::FeedKey(key);
    Step(6);
    EXPECT_EQ(field.GetText(), "rime");

    field.digitsOnly = field.secret = true;
    player.Type(field, "4x2");
    player.PressKey(Key::Enter);
    EXPECT_EQ(field.GetText(), "42");
    EXPECT_EQ(player.Read(field), "**");
}

TEST_F(ControlsTest, EnterSubmitsAndAPressElsewhereOnlyEndsTheEdit) {
    TextInput& field = AddField();
    std::vector<std::string> heard;
    field.onSubmit.Add(nullptr, [&](const std::string& text) { heard.push_back("submit " + text); });
    field.onEndEdit.Add(nullptr, [&](const std::string& text) { heard.push_back("end " + text); });

    player.Type(field, "a");
    player.PressKey(Key::Enter);
    player.Type(field, "b");
    player.Tap(Vec2(10, 10));
    // The tap has ended the edit, so this text belongs to no field and must be dropped.
    Input::FeedText("c");
    Step();
    EXPECT_THAT(heard, ElementsAre("submit a", "end a", "end b"));
    EXPECT_EQ(field.GetText(), "b");
}

TEST_F(ControlsTest, ALongTextShowsThePartAtTheCaret) {
    TextInput& field = AddField();
    player.Type(field, std::string(200, 'a') + "z");
    EXPECT_FALSE(field.label->Overflows());
    EXPECT_THAT(player.Read(field), testing::EndsWith("az|"));
}

}  // namespace
}  // namespace scoop
