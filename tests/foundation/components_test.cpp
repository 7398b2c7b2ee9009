/*
 * Checks the small interface components: closing popups with the back key, squashing a button
 * under the finger and pointing a beam at a target. The back key tests feed key events and step
 * the clock, since a press acts on release and its click follows only some frames later. Listeners
 * append to one shared string, which shows who heard the key and how often.
 */
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/button.hpp"
#include "engine/world/sprite.hpp"
#include "foundation/components/back_button.hpp"
#include "foundation/components/on_back_press_listener.hpp"
#include "foundation/components/rotate_to_target.hpp"
#include "foundation/components/tween_button.hpp"
#include "shell/popup/popup_manager.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

class Components : public EngineTest {
protected:
    // A popup whose close button notes its name.
    Node& OpenPopup(const std::string& name, int order) {
        // The order decides which popup is on top, and OnShowPopup is what makes the manager aware
        // of it.
        Node& popup = Node::Create(name).Add<Canvas>(order).GetNode();
        Node& close = popup.AddChild("Close");
        // The name is copied into the listener, which runs long after the caller's string may have
        // gone.
        close.Add<Button>().onClick.Add(&close, [this, name] { heard += name; });
        close.Add<BackButton>();
        if (name != "bare") close.Add<Image>();
        PopupManager::Instance().OnShowPopup(popup);
        return popup;
    }

    std::string heard;
};

TEST_F(Components, TheBackKeyClicksOnlyTheTopPopupOnceWhenLetGoAndNotOneThatHasGone) {
    OpenPopup("lower", 500);
    Node& upper = OpenPopup("upper", 750);
    Input::FeedKey(Key::Back);
    Wait(1s);
    // A second press without a release stands for a key held down and must not click either.
    Input::FeedKey(Key::Back);
    Wait(0.2s);
    EXPECT_EQ(heard, "") << "a held key acts when it is let go";
    Input::FeedKeyUp(Key::Back);
    Wait(0.2s);
    EXPECT_EQ(heard, "upper");

    Input::FeedKey(Key::Back);
    Input::FeedKeyUp(Key::Back);
    Step(2);
    // Two steps after the release the click is still pending. Once its popup is gone it must be
    // dropped and not passed on to the lower one.
    upper.Destroy();
    Wait(0.2s);
    EXPECT_EQ(heard, "upper");
}

TEST_F(Components, ABackButtonWithoutAnImageIgnoresTheKey) {
    OpenPopup("bare", 500);
    Input::FeedKey(Key::Back);
    Input::FeedKeyUp(Key::Back);
    Wait(0.2s);
    EXPECT_EQ(heard, "");
}

TEST_F(Components, ANodeHasOneBackListenerWhichHearsEachReleaseOnce) {
    Node& node = Node::Create("Offer");
    OnBackPressListener::AddListenerForObject(node, [&] { heard += "old"; });
    // Adding again on the same node replaces the earlier listener.
    OnBackPressListener::AddListenerForObject(node, [&] { heard += "new"; });
    Input::FeedKey(Key::Back);
    Step(3);
    EXPECT_EQ(heard, "");
    Input::FeedKeyUp(Key::Back);
    Step(3);
    EXPECT_EQ(heard, "new");
}

TEST_F(Components, AButtonSquashesWhilePausedAndRecoversWhenDisabled) {
    Node& node = Node::Create("Button");
    node.SetScale(2);
    Button& button = node.Add<Button>();
    auto& feedback = node.Add<TweenButton>();
    feedback.tweenType = 1;
    Time::SetScale(0);
    feedback.OnPointerDown({});
    Wait(0.2s);
    // The squash multiplies the node's own scale of 2 by 1.1 across and 0.9 down, and runs
    // although game time stands still.
    EXPECT_EQ(node.Scale(), Vec2(2.2f, 1.8f));

    button.SetEnabled(false);
    feedback.OnPointerUp({});
    // With the button disabled, letting go still restores the scale, but a new press must not
    // squash it.
    feedback.OnPointerDown({});
    Wait(0.2s);
    EXPECT_EQ(node.Scale(), Vec2(2));
}

TEST_F(Components, ABeamReachesItsTarget) {
    Node& beam = Node::Create("Beam");
    beam.Add<Sprite>(Picture::FromBitmap(Bitmap::Filled(200, 4, kWhite)));
    Node& target = Node::Create("Target");
    // The target is 5 units from the origin (3, 4, 5). Turning alone would leave the beam's point
    // (2, 0) only 2 units out, so it has to be stretched as well.
    target.SetPosition({-3, -4});
    beam.Add<RotateToTarget>().m_Target = target;
    Step(3);
    EXPECT_LT(Distance(beam.ToWorld({2, 0}), target.Position()), 0.001f);
}

}  // namespace
}  // namespace scoop
