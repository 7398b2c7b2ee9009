/*
 * Exercises the popup stack through small sample popups registered here and through the message,
 * internet and update dialogs. The fixture obtains two closed sample popups on different layers,
 * puts a home canvas in the scene and counts POPUP_HIDE notifications. The tests then show and
 * hide popups, press keys and let time pass through the player, and compare the manager's records
 * with what is really drawn. Popups are singletons fetched by template name, so a test that
 * removes one has to fetch it again rather than use the fixture's reference.
 */
#include <stdexcept>

#include "content/config/build_configs.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/graphic.hpp"
#include "foundation/application_config.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/text/localization.hpp"
#include "platform/local/panel.hpp"
#include "shell/dialogs/internet_helper.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "shell/dialogs/popup_no_internet.hpp"
#include "shell/dialogs/popup_update_version.hpp"
#include "shell/kit/kit.hpp"
#include "shell/overlay/popup_loading.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shell/popup/popup_order_controller.hpp"
#include "support/engine_test.hpp"
#include "support/player.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

// A dialog, or a screen that paints the whole of it over its dim.
template <PopupOrder kLayer, bool kScreen = false>
class SamplePopup : public SingletonPopup<SamplePopup<kLayer, kScreen>> {
public:
    // The popup component is added before the kit parts because the frame's close action is bound
    // to that very object. Tapping CloseButton therefore ends in the same Hide that the tests call
    // directly.
    static void Build(Node& root) {
        auto& popup = root.Add<SamplePopup>();
        kit::PopupRoot(root, kLayer);
        if (kScreen) kit::Fill(root, "Backdrop", Stretch(), kit::kCream);
        kit::Frame(root, Center(), "Sample", {popup, &SamplePopup::Hide});
    }
};
using Lower = SamplePopup<PopupOrder::Transparent>;
using Upper = SamplePopup<PopupOrder::TransparentInfo>;
using Screen = SamplePopup<PopupOrder::FullScreen, true>;
// Instances are requested by these full names, whereas the manager reports the popup under the
// last part alone, for example "Lower" for "Test/Lower".
const RegisterTemplate kLower("Test/Lower", Lower::Build);
const RegisterTemplate kUpper("Test/Upper", Upper::Build);
const RegisterTemplate kScreen("Test/Screen", Screen::Build);

// The names of the node's own children of which something is drawn now.
std::set<std::string> Drawn(const Node& node) {
    // Climbs from each drawn graphic through its ancestors and records the one whose parent is the
    // given node. A label deep inside the frame thus counts as "Frame", a graphic on the node
    // itself adds nothing, and the set folds many graphics of one child into a single name.
    std::set<std::string> names;
    for (const DrawOrder::Item& item : DrawOrder(DrawOrder::Purpose::Drawing).items)
        for (const Node* at = &item.graphic->GetNode(); at->Parent(); at = at->Parent())
            if (at->Parent() == &node) names.insert(at->Name());
    return names;
}
std::set<std::string> Drawn(const Component& popup) { return Drawn(popup.GetNode()); }

// Its order cannot be found once it shows.
class BrokenOrder : public PopupOrderController {
public:
    // Start does nothing, so the error can come only from UpdateOrder.
    void Start() override {}
    void UpdateOrder() override { throw std::runtime_error("no such layer"); }
};
class BrokenPopup : public SingletonPopup<BrokenPopup> {
public:
    static void Build(Node& root) {
        root.Add<BrokenPopup>();
        root.Add<BrokenOrder>();
        kit::PopupRoot(root);
    }
};
const RegisterTemplate kBroken("Test/Broken", BrokenPopup::Build);

class PopupTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so the manager and the counter are ready when
    // the observer is added. For the same reason both sample popups exist before the Home canvas
    // does.
    PopupTest() {
        Node::Build(nullptr, "Home", [](Node& root) {
            root.Add<Canvas>();
            kit::Fill(root, "Wall", Stretch(), kit::kPink);
        });
        IngameNotificationCenter::DefaultCenter().AddObserver(GameEvent::POPUP_HIDE, &manager, [this] { ++hides; });
    }

    Player player{*this};
    PopupManager& manager = PopupManager::Instance();
    Lower& lower = Lower::getInstance("Test/Lower");
    Upper& upper = Upper::getInstance("Test/Upper");
    int hides = 0;
};

TEST_F(PopupTest, TheBackKeyClosesOnePopupAtATimeFromTheTop) {
    EXPECT_FALSE(lower.IsActive());
    upper.Show();
    // Lower is shown after Upper and still closes after it, so the top popup is chosen by its
    // layer and not by the time of showing.
    lower.Show();
    PopupMessage::Show("Hello", "");
    for (const char* top : {"PopupMessage", "Upper", "Lower"}) {
        player.Wait(0.5s);
        EXPECT_EQ(manager.GetTopVisiblePopup().value().PopupId, top);
        player.Back();
    }
    player.Wait(0.5s);
    EXPECT_FALSE(manager.GetTopVisiblePopup());
    // With the last record gone the sorting order has to fall back to 0, otherwise later popups
    // would start from a leftover value.
    EXPECT_EQ(manager.GetLastSortingOrder(), 0);
    EXPECT_EQ(hides, 3);
}

// Two shows of one popup make two records, and a single Hide takes both away. Hiding a popup that
// is already closed still posts, which gives 2 after the second call; HideAllPopups then posts
// once for each of the two open popups, which gives 4.
TEST_F(PopupTest, OneHideClosesEveryShowAndEveryHideIsPosted) {
    lower.Show();
    lower.Show();
    EXPECT_EQ(manager.GetVisiblePopupCount(), 2);
    lower.Hide();
    EXPECT_EQ(manager.GetVisiblePopupCount(), 0);
    lower.Hide();
    EXPECT_EQ(hides, 2);

    lower.Show();
    upper.Show();
    manager.HideAllPopups();
    EXPECT_FALSE(lower.IsShowing() || upper.IsShowing());
    EXPECT_EQ(hides, 4);
}

TEST_F(PopupTest, AnErrorWhileAPopupIsWrittenDownIsLoggedAndTheShowGoesOn) {
    int shows = 0;
    IngameNotificationCenter::DefaultCenter().AddObserver(GameEvent::POPUP_SHOW, &manager, [&] { ++shows; });
    // The throw from UpdateOrder must stay inside Show: it is logged, POPUP_SHOW is still posted,
    // and the next popup opens as usual, so two shows are counted.
    ExpectError("Error showing popup: no such layer");
    BrokenPopup& broken = BrokenPopup::getInstance("Test/Broken");
    broken.Show();
    upper.Show();
    EXPECT_TRUE(broken.IsShowing());
    EXPECT_EQ(shows, 2);
    // The empty PopupInfo stands in when there is no top popup, so a missing record fails this
    // comparison instead of throwing out of the test.
    EXPECT_EQ(manager.GetTopVisiblePopup().value_or(PopupManager::PopupInfo{}).PopupId, "Upper");
    broken.Hide();
    upper.Hide();
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(manager.GetLastSortingOrder(), 0);
}

// Its own hide fails before it is done.
class StuckPopup : public SingletonPopup<StuckPopup> {
public:
    static void Build(Node& root) {
        root.Add<StuckPopup>();
        kit::PopupRoot(root);
    }
    void Hide() override { throw std::runtime_error("stuck"); }
};
const RegisterTemplate kStuck("Test/Stuck", StuckPopup::Build);

// Whatever fails as a hide is reported, the popup ends closed and a removed one is gone; with the debug log on, the
// error is written with the calls that led to it. A popup whose own hide fails is kept by RemovePopup.
TEST_F(PopupTest, AnErrorAsAHideIsReportedIsLoggedWithItsCallsAndThePopupStillCloses) {
    std::vector<std::string> errors;
    // The listener refers to the local list of errors, so it has to be removed before the test
    // returns.
    const int listener = Log::AddListener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    // This observer joins the counting one of the fixture, so each hide posted from here on runs
    // into an exception.
    IngameNotificationCenter::DefaultCenter().AddObserver(GameEvent::POPUP_HIDE, &manager,
                                                          [] { throw std::runtime_error("no room"); });
    ExpectError("no room");
    ExpectError("  at ");
    ExpectError("stuck");
    // The first pass runs with both flags off and the second with both on, so the same hides are
    // seen once without and once with the written errors.
    for (const bool logging : {false, true}) {
        ApplicationConfig::TEST_MODE = ApplicationConfig::SHOW_LOG = logging;
        // Both popups are fetched anew in each pass, because the previous one removed Upper and
        // the fixture's reference to it no longer names a living object.
        Lower& shown = Lower::getInstance("Test/Lower");
        Upper& removed = Upper::getInstance("Test/Upper");
        shown.Show();
        removed.Show();
        shown.Hide();
        EXPECT_FALSE(shown.m_IsShowing);
        removed.RemovePopup();
        EXPECT_FALSE(Upper::instance);
        EXPECT_EQ(manager.GetVisiblePopupCount(), 0);
        // RemovePopup clears the instance pointer at once, which was checked above. The Ref
        // follows the object itself, and is expected to be empty after the next step.
        const Ref<Upper> gone = removed;
        Step();
        EXPECT_FALSE(gone);
        // The message, then where it was caught.
        EXPECT_EQ(errors.size(), logging ? 4 : 0);
        // Errors come in pairs, message first and calls second. Two failing hides give four
        // entries, read as 0 with 1 and 2 with 3. Writing the bound as i + 1 < size keeps the loop
        // from running on an empty list, where size - 1 would wrap around.
        for (std::size_t i = 0; i + 1 < errors.size(); i += 2) {
            EXPECT_EQ(errors[i], "no room ");
            EXPECT_TRUE(errors[i + 1].starts_with("  at ")) << errors[i + 1];
            EXPECT_GE(std::ranges::count(errors[i + 1], '\n'), 2) << errors[i + 1];
        }

        StuckPopup& stuck = StuckPopup::getInstance("Test/Stuck");
        stuck.SingletonPopupBase::Show();
        // Here the popup's own Hide throws, unlike above where an observer did, so the instance
        // must still be the same object after a step. ReleaseInstance then lets it go, so that the
        // second pass can begin with a new one.
        stuck.RemovePopup();
        Step();
        EXPECT_EQ(StuckPopup::instance.Get(), &stuck);
        stuck.ReleaseInstance();
        // Drops whatever the stuck popup logged, so that the count of four in the next pass covers
        // that pass alone.
        errors.clear();
    }
    Log::RemoveListener(listener);
}

// RemovePopup posts a hide and ReleaseInstance does not, hence one notification for two popups;
// both ways take the popup's record out of the manager.
TEST_F(PopupTest, ADestroyedPopupLeavesNoOpenRecordAndIsRebuilt) {
    const Ref<Lower> first = lower;
    lower.Show();
    upper.Show();
    lower.RemovePopup();
    upper.ReleaseInstance();
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(manager.GetVisiblePopupCount(), 0);
    // The new instance is requested before the step that destroys the old one. The two must not be
    // confused: after the step the first Ref is empty and the second still holds.
    const Ref<Lower> second = Lower::getInstance("Test/Lower");
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(PopupTest, PopupsVanishForAScreenshotEvenIfTheyOpenDuringIt) {
    const auto alpha = [](const Component& popup) { return popup.GetNode().Require<CanvasGroup>().alpha; };
    lower.Show();
    // Upper opens after the popups were made invisible, so the state has to apply to newcomers as
    // well. An alpha lies between 0 and 1, so a sum of 0 means that both are hidden and a sum of 2
    // that both are fully back.
    manager.GetAllPopupInvisible();
    upper.Show();
    EXPECT_EQ(alpha(lower) + alpha(upper), 0);
    manager.GetAllPopupVisible();
    EXPECT_EQ(alpha(lower) + alpha(upper), 2);
}

// Nothing of a dialog reads through the dim of one that opens over it: it keeps only its own dim until that one goes,
// however it goes, and meanwhile goes on as ever. A screen stays under a dialog, but not a panel that it opened on a
// dim of its own; the loading overlay hides nothing, and an advertisement, which hides all, leaves what it covers as
// it is.
TEST_F(PopupTest, ADialogBeneathAnotherKeepsOnlyItsDimTillItComesBackWhole) {
    const std::set<std::string> whole{"BG", "Frame"}, dimOnly{"BG"};
    Screen& screen = Screen::getInstance("Test/Screen");
    // The panel belongs to the screen popup but has a dim and a frame of its own, so it can be
    // reduced to its dim while the screen around it stays whole.
    Node& panel = kit::Group(screen, "Panel");
    kit::Dim(panel);
    kit::Frame(panel, Center(), "Result");
    screen.Show();
    lower.Show();
    PopupLoading::Show("Loading");
    player.Wait(0.6s);
    EXPECT_EQ(Drawn(lower), whole);
    PopupLoading::Hide();
    platform::Panel& ad = platform::Panel::ShowAd("Advertisement");
    Step();
    EXPECT_EQ(Drawn(lower), whole);
    ad.Remove();

    bool ranBeneath = false;
    // The timer belongs to Lower and falls due while two dialogs cover it. It has to fire within
    // the 1.2 seconds waited below, which shows that a covered popup is left undrawn but not
    // stopped.
    lower.After(Seconds(1), [&] { ranBeneath = true; });
    upper.Show();
    PopupMessage::Show("Hello", "");
    Step();
    // Panel is still listed for the screen because its dim is drawn; the next check looks inside
    // it and finds the frame gone.
    EXPECT_EQ(Drawn(screen), (std::set<std::string>{"BG", "Backdrop", "Frame", "Panel"}));
    EXPECT_EQ(Drawn(panel), dimOnly);
    EXPECT_EQ(Drawn(lower), dimOnly);
    EXPECT_EQ(Drawn(upper), dimOnly);
    player.Wait(1.2s);
    player.Shot("shell/popup_over_popup");
    EXPECT_TRUE(ranBeneath);

    // Closing the message uncovers Upper only. Lower still lies beneath Upper and keeps just its
    // dim.
    player.Back();
    player.Wait(0.6s);
    EXPECT_EQ(Drawn(upper), whole);
    EXPECT_EQ(Drawn(lower), dimOnly);
    upper.Hide();
    // Lower is whole directly after the Hide, with no step in between, so the restoring does not
    // wait for the closing animation.
    EXPECT_EQ(Drawn(lower), whole);
    EXPECT_EQ(Drawn(panel), dimOnly);
    EXPECT_EQ(lower.GetNode().Require<CanvasGroup>().alpha, 1);
    player.Tap("Lower/CloseButton");
    EXPECT_FALSE(lower.IsShowing());
    EXPECT_EQ(Drawn(panel), whole);
}

// A modal layer that is shown without the book, as the SDK shows its dialogs, stands among the popups by its order:
// over one, it leaves that one its dim alone; beneath one, it keeps only its own.
TEST_F(PopupTest, AModalLayerShownByOtherMeansStandsAmongThePopups) {
    const std::set<std::string> whole{"BG", "Frame"}, dimOnly{"BG"};
    // Builds a canvas of the given order with an inactive box that the test switches on and off.
    // Modal is told which node is its dim, the one part that may stay drawn when something covers
    // the box. The return type is spelled out because a lambda would otherwise deduce a value and
    // not a reference.
    const auto layer = [](const std::string& name, int order) -> Node& {
        Node& root = Node::Create(name);
        root.Add<Canvas>(order);
        Node& box = root.AddChild("Box", Stretch());
        box.Add<Modal>().dim = kit::Dim(box).GetNode();
        kit::Frame(box, Center(), "Update");
        box.SetActive(false);
        return box;
    };
    Node& over = layer("Over", static_cast<int>(PopupOrder::Loading));
    Node& under = layer("Under", static_cast<int>(PopupOrder::FullScreen));
    lower.Show();
    // SetActive does not go through the popup manager, so a step is run before the drawing is read
    // again.
    over.SetActive(true);
    Step();
    EXPECT_EQ(Drawn(lower), dimOnly);
    EXPECT_EQ(Drawn(over), whole);
    over.SetActive(false);
    Step();
    EXPECT_EQ(Drawn(lower), whole);

    under.SetActive(true);
    Step();
    EXPECT_EQ(Drawn(under), dimOnly);
    lower.Hide();
    Step();
    EXPECT_EQ(Drawn(under), whole);
}

TEST_F(PopupTest, AMessageActsOnceAndItsActionMayShowTheNext) {
    int presses = 0;
    // The second message is opened from inside the first one's button press, so the closing of the
    // first must not take the second with it.
    PopupMessage::Show("First", "", "OK", [&] { PopupMessage::Show("Second", "Parabéns", "OK", [&] { ++presses; }); });
    player.Wait(0.6s);
    player.Shot("shell/message_untitled");
    player.Tap("MiddleButton");
    player.Wait(0.6s);
    EXPECT_EQ(player.Read("Message"), "Second");
    // The title is set in capitals, accented letters included: é becomes É.
    EXPECT_EQ(player.Read("Title"), "PARABÉNS");
    player.Back();
    // The first Back presses the message's single button. The second one arrives while it is
    // closing and must not run the action again, so one press is counted.
    player.Back();
    player.Wait(0.5s);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(PopupMessage::instance);
}

TEST_F(PopupTest, TheExitQuestionCancelsOnTheBackKey) {
    PopupMessage::ShowQuitGame();
    player.Wait(0.6s);
    player.Shot("shell/message_exit");
    // Back answers the question with a refusal, so no quit may be requested until Exit Now is
    // tapped.
    player.Back();
    EXPECT_FALSE(Engine::IsQuitRequested());
    // While the first is still popping out.
    PopupMessage::ShowQuitGame();
    player.Wait(0.6s);
    player.Tap(Label("Exit Now"));
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(PopupTest, AskingForTheInternetStaysOpenAndOffersAWayOnOnlyIfAllowed) {
    Localization::SetLanguage("pt");
    int continued = 0;
    InternetHelper helper;
    helper.Init(2, [&] { ++continued; });
    helper.AskActiveInternet(2);
    player.Wait(0.6s);
    // With 2 passed both to Init and to the question, Back does nothing and neither button is
    // offered. The count of 1 below covers both questions, so a callback from this press would
    // show up there.
    player.Back();
    EXPECT_FALSE(player.Sees("CloseButton") || player.Sees("RightButton"));
    helper.AskActiveInternet(1);
    player.Wait(0.6s);
    player.Shot("shell/message_internet");
    // With 1 passed, Back runs the callback, yet the message stays on the screen.
    player.Back();
    player.Wait(0.6s);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(player.Sees("PopupMessage"));

    // The internet message does not close by itself, so it is put away before the next dialog is
    // shown.
    PopupMessage::HidePopup();
    PopupNoInternet::getInstance().Show();
    player.Wait(0.6s);
    player.Shot("shell/no_internet");
}

TEST_F(PopupTest, AnUpdateIsOfferedToAnOlderBuildAndRequiredOfAnUnsupportedOne) {
    const int build = BuildConfigs::GetVersionCode();
    // The running build is compared with two remote numbers. A newest version equal to it shows
    // nothing, and one higher brings an offer that can be put off with LaterButton.
    SetRemoteValue("newest_version", std::to_string(build));
    PopupUpdateVersion::CheckShow();
    EXPECT_FALSE(PopupUpdateVersion::instance);

    SetRemoteValue("newest_version", std::to_string(build + 1));
    PopupUpdateVersion::CheckShow();
    player.Wait(0.6s);
    player.Shot("shell/update_version");
    player.Tap("LaterButton");
    player.WaitGone("PopupUpdateVersion");

    // Once the minimum is above the running build too, the later button is gone and the popup
    // remains even after UpdateButton was tapped.
    SetRemoteValue("min_version_support", std::to_string(build + 1));
    PopupUpdateVersion::CheckShow();
    player.Tap("UpdateButton");
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("PopupUpdateVersion"));
    EXPECT_FALSE(player.Sees("LaterButton"));
}

}  // namespace
}  // namespace scoop
