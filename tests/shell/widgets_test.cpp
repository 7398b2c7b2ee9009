/*
 * Tests the small interface widgets by running them in simulated time and reading positions, texts
 * and callbacks at chosen moments. Most work on one shared label and its node, to which each test
 * adds the widget it needs. Several tests interrupt or restart a widget halfway, since the final
 * state must come from the right request and callbacks must not be repeated.
 */
#include "engine/core/time.hpp"
#include "engine/world/camera.hpp"
#include "foundation/settings/game_setting.hpp"
#include "shell/effects/icon_notice.hpp"
#include "shell/effects/rig_players.hpp"
#include "shell/kit/kit.hpp"
#include "shell/widgets/camera_size.hpp"
#include "shell/widgets/count_down_manager.hpp"
#include "shell/widgets/count_down_progress.hpp"
#include "shell/widgets/counting_label.hpp"
#include "shell/widgets/dynamic_scroll_view.hpp"
#include "shell/widgets/typing_label.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;

class WidgetsTest : public InterfaceTest {
protected:
    // The label's successive texts until the condition holds.
    std::vector<std::string> TextsUntil(const std::function<bool()>& done) {
        // A text is stored only when it differs from the one before, so frames without a change
        // leave no trace. It is stored before the condition is asked, so the text shown on the
        // finishing frame is included.
        std::vector<std::string> texts;
        StepUntil([&] {
            if (texts.empty() || texts.back() != label.GetText()) texts.push_back(label.GetText());
            return done();
        });
        return texts;
    }

    Text& label = kit::Label(canvas, "Label", Center().Size(200, 100));
    Node& node = label.GetNode();
};

TEST_F(WidgetsTest, AnElementSlidesInFromBeyondItsOwnWidthAndReportsBothOfItsFirstStarts) {
    int done = 0;
    auto& show = node.Add<AnimShowUI>(AnimType::MoveLeft);
    show.OnAnimShowDone.Add(nullptr, [&] { ++done; });
    // The start lies 1.2 times the element's size away: 1.2 × 200 = 240 sideways here, and 1.2 ×
    // 100 = 120 for the vertical slide in the next test.
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 240);
    Wait(0.6);
    EXPECT_NEAR(node.LocalPosition().x, 0, 0.01);
    EXPECT_EQ(done, 2);
    show.AnimHide();
    Wait(0.4);
    EXPECT_NEAR(node.LocalPosition().x, 240, 0.01);
}

TEST_F(WidgetsTest, ARepeatedShowReturnsToItsFirstPoseEvenIfItWasCutShort) {
    int done = 0;
    kit::Appear(node, AnimType::MoveDown).OnAnimShowDone.Add(nullptr, [&] { ++done; });
    Wait(0.1);
    // Switching the node off in mid-slide drops that show without reporting it. The next show must
    // start from 120 again and end at 0, not take the place where it was cut short as its resting
    // position.
    node.SetActive(false);
    Wait(1);
    EXPECT_EQ(done, 0);
    node.SetActive(true);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 120);
    Wait(0.5);
    EXPECT_NEAR(node.LocalPosition().y, 0, 0.01);
    EXPECT_EQ(done, 1);
}

TEST_F(WidgetsTest, WithAnimationsOffElementsSimplyShow) {
    GameSetting::getInstance().ANIM_UI = false;
    node.Add<AnimShowUI>();
    kit::Appear(node);
    // Long before a normal animation would be over, the scale is already exactly 1.
    Wait(0.1);
    EXPECT_EQ(node.Scale(), Vec2(1));
}

TEST_F(WidgetsTest, BadgesPeakTogether) {
    Step(5);
    node.Add<IconNotice>();
    Wait(0.3);
    // The second badge appears 0.3 seconds after the first and still peaks with it, so the beat
    // follows a common clock and not the moment each badge was added.
    Node& later = canvas.AddChild("Later").Add<IconNotice>().GetNode();
    Wait(0.45);
    EXPECT_NEAR(node.Scale().x, 1.1, 0.005);
    EXPECT_NEAR(later.Scale().x, 1.1, 0.005);
}

TEST_F(WidgetsTest, ACountdownShowsItsMessagesInRealTimeAndHides) {
    auto& countdown = node.Add<CountDownManager>();
    countdown.txtCountDown = label;
    bool done = false;
    // Game time stands still here, so the countdown can only advance by real time. Its five texts
    // last a second each, which makes the 5 seconds checked below.
    Time::SetScale(0);
    countdown.StartCountDown(3, "Ready", "Go", [&] { done = true; });
    EXPECT_THAT(TextsUntil([&] { return done; }), ElementsAre("Ready", "3", "2", "1", "Go"));
    EXPECT_NEAR(Time::Real(), 5, 0.15);
    EXPECT_FALSE(node.IsActive());
}

TEST_F(WidgetsTest, AProgressCountFinishesOnceAndIgnoresARestartMeanwhile) {
    auto& progress = node.Add<CountDownProgress>();
    progress.m_ProgressBar = kit::ProgressRing(canvas, "Ring", Center());
    progress.INCREASE = false;
    std::vector<float> finishes;
    progress.OnCountDownFinish.Add(nullptr, [&] { finishes.push_back(Time::Now()); });
    progress.StartCountDown(4, 0.5f);
    Wait(1);
    EXPECT_NEAR(progress.m_ProgressBar->fillAmount, 0.25, 0.01);
    // Four counts of 0.5 seconds end at 2 seconds. This call comes at 1 second, while the first
    // count is running, and is ignored: the one finish stays near 2.
    progress.StartCountDown(10, 1);
    Wait(3);
    EXPECT_THAT(finishes, ElementsAre(testing::FloatNear(2, 0.05f)));
}

TEST_F(WidgetsTest, TypingKeepsCharactersWholeAndLingersAfterAComma) {
    auto& typing = node.Add<TypingLabel>();
    typing.text = label;
    bool done = false;
    typing.OnFinishTextCallback.Add(nullptr, [&] { done = true; });
    typing.ChangeText("dropped", 0.2f);
    // Replaces the first text before any of it is typed, so no letter of "dropped" shows up in the
    // list.
    typing.ChangeText("Oi, ãe");
    EXPECT_THAT(TextsUntil([&] { return done; }), ElementsAre("", "O", "Oi", "Oi,", "Oi, ", "Oi, ã", "Oi, ãe"));
    // Five of the six characters take 0.125 seconds each and the comma takes a full second. The ã
    // is more than one byte long in UTF-8 but must appear in one piece.
    EXPECT_NEAR(Time::Now(), 5 * 0.125 + 1, 0.12);
}

TEST_F(WidgetsTest, ALabelCountsInStepsAndEndsOnItsLastTarget) {
    auto& counter = node.Add<CountingLabel>();
    counter.snapValueInt = true;
    counter.SetValue(0);
    bool done = false;
    counter.CountTo(50, 0.5f, [&] { done = true; });
    EXPECT_THAT(TextsUntil([&] { return done; }), ElementsAre("0", "10", "20", "30", "40", "50"));
    counter.CountTo(1000, 0.5f);
    Wait(0.2);
    // The new target arrives while the count to 1000 is under way. The older count must stop for
    // good, or it would overwrite the 7 later.
    counter.CountTo(7, 0.1f);
    Wait(1);
    EXPECT_EQ(label.GetText(), "7");
}

TEST_F(WidgetsTest, ACarouselSnapsToAnItemEvenWhenItHasOnlyOne) {
    ScrollView& view = kit::ScrollList(canvas, "Offers", Center().Size(400, 200), Axis::Horizontal);
    auto& carousel = view.GetNode().Add<DynamicScrollView>();
    carousel.scrollRect = view;
    carousel.content = view.content;
    std::vector<int> ends;
    carousel.m_OnEndScroll.Add(nullptr, [&](int item) { ends.push_back(item); });
    const auto addItem = [&] {
        carousel.listItem.emplace_back(view.content->AddChild("Offer", Center().Size(400, 180)));
    };
    addItem();
    carousel.ScrollToItem(0);
    Wait(1);
    // Items are reported counting from 1, so scrolling to index 0 gives 1.
    EXPECT_THAT(ends, ElementsAre(1));

    for (int i = 0; i < 4; ++i) addItem();
    Step();
    player.Drag(Vec2(480, 568), Vec2(200, 568), 0.6s);
    Wait(4);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_GT(ends.back(), 1);
    // With five items there are four gaps between them, so item 3, for example, rests at (3 - 1) /
    // 4 = 0.5.
    EXPECT_NEAR(view.NormalizedPosition(), (ends.back() - 1) / 4.0, 0.001);
}

TEST_F(WidgetsTest, RigPlayersChainTheirAnimations) {
    Rig& hand = kit::Hand(canvas, "Hand", Center());
    auto& logo = node.Add<LogoAnim>();
    logo.skelGraphic = hand;
    logo.ShowAnimAndRepeat("swipe", "idle");
    Wait(4);
    EXPECT_EQ(hand.CurrentName(), "idle");

    int plays = 0;
    // Counts only starts of "idle" that do not loop, so a looping idle left by the logo is not
    // mistaken for one of the shine's plays.
    hand.onStart.Add(nullptr, [&](TrackEntry& entry) { plays += entry.Name() == "idle" && !entry.loop; });
    Node::Build(&canvas, "Shine", [&](Node& shine) { shine.Add<FXShine>().m_AnimShine = hand; });
    Wait(6.5);
    EXPECT_EQ(plays, 3);
}

TEST_F(WidgetsTest, TheCameraSeesTheSameWidthDownToItsSmallestSize) {
    auto& camera = Node::Create("Camera").Add<Camera>();
    Screen::Resize(540, 960);
    // The result is a factor: 40/71 × 960/540 is about 1.00156. The limit of 0 leaves it
    // untouched.
    EXPECT_NEAR(CameraSizeUtils::NormalizeCameraSize(5.69f, 0), 1.00156, 1e-4);
    camera.GetNode().Add<CameraSizeNormalizer>().m_Camera = camera;
    Screen::Resize(768, 1024);
    // At this shape the width rule would give 5.69 × 40/71 × 1024/768, about 4.27, which is below
    // the smallest size, so 5.3 is used.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.3f);

    // A scene drawn to the standard height is seen whole on a wide screen, and as wide as ever on a tall one.
    CameraSizeNormalizer::SeeWholeHeight();
    // The smallest size is now 5.69. The tall screen below needs about 7.12 to keep its width and
    // gets it; the last one would need about 4.27 and is held at 5.69.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.69f);
    Screen::Resize(540, 1200);
    EXPECT_NEAR(camera.orthographicSize, 5.69f * 40 / 71 * 1200 / 540, 1e-4);
    Screen::Resize(852, 1136);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.69f);
}

}  // namespace
}  // namespace scoop
