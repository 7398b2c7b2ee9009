/*
 * Checks what lies over a scene: toasts, the loading popup, the transition cover and the scene
 * changes made behind it. Each test starts in the small "Parlour" scene, whose Play button serves
 * as the probe: whether it can be tapped tells whether something blocks the screen. The popup
 * count shows whether an overlay has also cleared its record with the manager. Most waits sit just
 * before and just after a moment of change, so altered timings in the overlays will need altered
 * waits here.
 */
#include <functional>

#include "engine/core/scenes.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "foundation/text/localization.hpp"
#include "shell/kit/kit.hpp"
#include "shell/overlay/popup_loading.hpp"
#include "shell/overlay/popup_screen_transition.hpp"
#include "shell/overlay/toast.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shell/startup/my_scene_manager.hpp"
#include "support/engine_test.hpp"
#include "support/player.hpp"

namespace scoop {
namespace {

// Registered while the program's static objects are built, so the scene is known before a fixture
// loads it.
const RegisterScene kScene("Parlour", [] {
    Node& root = Node::Create("Parlour");
    root.Add<Canvas>();
    kit::Fill(root, "Wall", Stretch(), kit::kMint);
    kit::TextButton(root, "Play", Center(), "Play");
});

class OverlayTest : public EngineTest {
protected:
    OverlayTest() { LoadScene("Parlour"); }

    static int OpenPopups() { return PopupManager::Instance().GetVisiblePopupCount(); }

    Player player{*this};
};

TEST_F(OverlayTest, AToastReplacesTheLastOneAndEndsWhileTheGameIsPaused) {
    Time::SetScale(0);
    const Ref<Toast> toast = Toast::getInstance();
    toast->showToast("First", 10);
    Wait(0.5);
    // Replaces both the text and the time of the first toast. That one asked for 10 seconds, yet
    // the toast is gone 3 seconds after this call, with the game's clock stopped.
    Toast::ShowNoInternet("offline");
    Wait(2.5);
    player.Shot("shell/toast");
    EXPECT_THAT(player.Read("Toast"), testing::StartsWith("Please turn on"));
    // A toast only informs, so the button stays usable while it shows.
    EXPECT_TRUE(player.CanTap("Play"));
    Wait(0.5);
    EXPECT_FALSE(toast);
}

// A message stands where the screen wants it unless it would cover a button there; then at the nearest height where it
// covers none. A button that cannot be tapped, beneath a layer that takes the pointer, and a backdrop to tap anywhere
// leave it where it was wanted.
TEST_F(OverlayTest, AToastStandsClearOfTheButtonsThatCanBeTapped) {
    Node& room = player.WaitFor("Parlour");
    const auto wide = [](Node& layer, const std::string& name, float height) {
        kit::TextButton(layer, name, Center(0, height).Size(600, 90), "Wide");
    };
    struct Case {
        const char* what;
        std::function<void(Node&)> build;
        bool moves;
    };
    const Case cases[] = {
        {"a button where it would stand", [&](Node& layer) { wide(layer, "Wide", Toast::kUsualHeight); }, true},
        {"buttons there, above and below",
         [&](Node& layer) {
             // Three buttons 90 high, 110 apart, leave gaps of only 20 around the usual height, so
             // the toast has to look beyond them.
             for (const float step : {-1, 0, 1}) wide(layer, "Row", Toast::kUsualHeight + step * 110);
         },
         true},
        {"a button beneath a layer that takes the pointer",
         [&](Node& layer) {
             wide(layer, "Wide", Toast::kUsualHeight);
             // Added after the button, so it lies above and takes the taps.
             kit::Touchable(layer, "Blocker");
         },
         false},
        {"a backdrop to tap anywhere", [](Node& layer) { kit::MakeTappable(kit::Touchable(layer, "Backdrop")); },
         false},
    };
    for (const Case& test : cases) {
        Node& layer = kit::Group(room, "Layer");
        test.build(layer);
        // Lets the new layer take its place before the toast looks for room.
        Wait(0.1);
        Toast::getInstance().showToast("Message", 1);
        Wait(0.3);
        const Node& holder = player.WaitFor("Toast/Holder");
        // The comparison is exact because a toast that need not move stands at precisely the usual
        // height.
        EXPECT_EQ(holder.AnchoredPosition().y != Toast::kUsualHeight, test.moves) << test.what;
        const Rect message = holder.WorldRect();
        EXPECT_TRUE(Screen::Bounds().Contains(message.min) && Screen::Bounds().Contains(message.max)) << test.what;
        if (test.moves) {
            // Goes through the whole room, so the toast may not escape the new buttons by covering
            // Play.
            for (const Button* button : room.GetAllInChildren<Button>())
                EXPECT_FALSE(message.Overlaps(button->GetNode().WorldRect()))
                    << test.what << ": " << button->GetNode().Path();
        }
        // The next case must not find this one's buttons.
        layer.Destroy();
    }
}

TEST_F(OverlayTest, LoadingBlocksAtOnceButShowsOnlyAfterHalfASecond) {
    // Hiding when nothing is shown must not create the popup.
    PopupLoading::Hide();
    EXPECT_FALSE(PopupLoading::instance);
    PopupLoading::ShowWithDelay("Loading...", 1);
    Wait(0.4);
    // The popup takes the pointer from the start but draws its spinner only after half a second,
    // so a short wait does not flash on the screen.
    EXPECT_FALSE(player.CanTap("Play") || player.Sees("Spinner"));
    Wait(0.2);
    EXPECT_TRUE(player.Sees("Spinner"));
    player.Shot("shell/loading");
    Wait(0.7);
    // After 1.3 seconds in all, the popup has ended by itself, without a call to Hide.
    EXPECT_TRUE(player.CanTap("Play"));
    EXPECT_EQ(OpenPopups(), 0);

    // The English words that callers pass read in the player's language, with or without their dots; any other message
    // as it stands.
    Localization::SetLanguage("pt");
    for (const auto& [message, shown] : {std::pair{"Loading", "Carregando"}, std::pair{"Loading...", "Carregando..."},
                                         std::pair{"Conectando", "Conectando"}}) {
        PopupLoading::Show(message);
        EXPECT_EQ(player.Read("PopupLoading/Message"), shown);
    }
    PopupLoading::Hide();
}

TEST_F(OverlayTest, ASecondTransitionReplacesTheFirst) {
    std::string heard;
    auto& cover = PopupScreenTransition::getInstance();
    cover.Show(1, [&] { heard += "first "; });
    Wait(1);
    cover.Show(
        0, [&] { heard += "covered "; }, [&] { heard += "leaving"; });
    Wait(2.4);
    // The first cover's callback would have been due by now; it was dropped when the second Show
    // replaced it.
    EXPECT_EQ(heard, "");
    player.Shot("shell/transition");
    Wait(0.7);
    EXPECT_EQ(heard, "covered leaving");
    // Both callbacks have run, yet the cover still takes the pointer while it leaves.
    EXPECT_FALSE(player.CanTap("Play"));
    Wait(1);
    EXPECT_TRUE(player.CanTap("Play"));
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(OverlayTest, ForcingTheTransitionAwayClosesItsRecord) {
    PopupScreenTransition::getInstance().Show(1, nullptr, nullptr, false);
    PopupScreenTransition::ForceHide();
    // The record must go with the cover, or the manager would go on counting an open popup.
    EXPECT_EQ(OpenPopups(), 0);
    EXPECT_TRUE(player.CanTap("Play"));
}

TEST_F(OverlayTest, ASceneIsSwappedBehindTheCoverAndEndsAPause) {
    // The new scene has a button of the same name, so only a reference to the old one tells when
    // the swap happened.
    const Ref<Node> old = player.WaitFor("Play");
    Time::SetScale(0);
    MySceneManager::LoadScene("Parlour", true);
    // The pause ends at the call itself, before the scene is swapped.
    EXPECT_EQ(Time::Scale(), 1);
    Wait(2.4);
    // The old scene stays until the cover hides it: it is still there after 2.4 seconds and gone
    // by 2.7, while the screen is still blocked.
    EXPECT_TRUE(old);
    Wait(0.3);
    EXPECT_FALSE(old || player.CanTap("Play"));
    Wait(1.5);
    EXPECT_TRUE(player.CanTap("Play"));
}

TEST_F(OverlayTest, ProgressOnlyGrowsAndEndsFull) {
    std::vector<float> reports;
    bool done = false;
    MySceneManager::getInstance().LoadSceneAsync(
        "Parlour", [&](float share) { reports.push_back(share); }, [&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // Equal neighbours are allowed, so progress may repeat a value but not fall; it runs from
    // exactly 0 to exactly 1.
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_EQ(reports.front(), 0);
    EXPECT_EQ(reports.back(), 1);
}

TEST_F(OverlayTest, TheLoadingScreenCoversALoadAndThenLeaves) {
    const Ref<Node> old = player.WaitFor("Play");
    MySceneManager::LoadSceneWithLoadingScreen("Parlour", true);
    Wait(2.1);
    // The swap is done, but the loading screen still covers the new scene until it leaves.
    EXPECT_FALSE(old || player.CanTap("Play"));
    Wait(0.5);
    EXPECT_TRUE(player.CanTap("Play"));
}

}  // namespace
}  // namespace scoop
