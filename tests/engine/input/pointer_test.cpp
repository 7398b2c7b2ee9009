/*
 * Feeds pointer input, through the simulated player or straight into Input, and checks which
 * events each node hears and which node a point hits. Listen creates an area whose relay adds
 * "Name kind" to a shared list. Heard hands over that list and empties it, so each expectation
 * covers what happened since the one before, in order. The screen's centre is (320, 568), which is
 * where the areas placed with Center() lie.
 */
#include "engine/input/pointer.hpp"

#include "engine/render/effects.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/collider.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PointerTest : public InterfaceTest {
protected:
    // An area that notes each of the named kinds of event as "Name kind".
    Node& Listen(Node& parent, const std::string& name, const Placement& placement, std::string_view kinds) {
        Node& node = AddArea(parent, name, placement);
        auto& relay = node.Add<PointerRelay>();
        const std::pair<const char*, Event<const PointerEvent&>*> events[] = {
            {"down", &relay.onDown},   {"up", &relay.onUp},      {"click", &relay.onClick},
            {"enter", &relay.onEnter}, {"exit", &relay.onExit},  {"begin", &relay.onBeginDrag},
            {"drag", &relay.onDrag},   {"end", &relay.onEndDrag}};
        for (const auto& event : events) {
            // Kinds are looked up as substrings of the list, which works because no kind's name is
            // contained in another's.
            if (kinds.find(event.first) == kinds.npos) continue;
            event.second->Add(nullptr, [this, note = name + " " + event.first](auto&) { m_Heard.push_back(note); });
        }
        return node;
    }

    std::vector<std::string> Heard() { return std::exchange(m_Heard, {}); }
    static std::string HitAt(float x, float y) { return Input::HitTest({x, y}) ? Input::HitTest({x, y})->Name() : ""; }

private:
    std::vector<std::string> m_Heard;
};

TEST_F(PointerTest, ADragReportsOnceAFrameOnMovementAndStillEndsInATap) {
    Listen(canvas, "A", Center().Size(200), "down up click enter exit begin drag end");
    player.Press("A");
    // A movement of 2 is too small to begin a drag, so nothing but the press is heard.
    player.MoveBy({2, 0}, 0s);
    EXPECT_THAT(Heard(), ElementsAre("A enter", "A down"));

    // Both moves arrive before the next frame and are reported as one drag. The four frames after
    // it bring no movement and so no event.
    Input::FeedPointerMove({340, 568});
    Input::FeedPointerMove({350, 568});
    Step(5);
    EXPECT_THAT(Heard(), ElementsAre("A begin", "A drag"));
    player.Release();
    // The node under the press is also the one being dragged, so the click survives and comes
    // between up and end.
    EXPECT_THAT(Heard(), ElementsAre("A up", "A click", "A end", "A exit"));
}

TEST_F(PointerTest, ACarriedObjectKeepsItsDragWhileOthersHearEnterAndExit) {
    Node& spoon = Listen(canvas, "Spoon", Bottom(100).Size(100), "up click drag");
    Node& tub = Listen(canvas, "Tub", Center().Size(100), "enter exit up");
    Node& cup = Listen(canvas, "Cup", Center().Size(50), "enter exit");
    cup.SetActive(false);

    player.Press("Spoon");
    // The spoon moves aside for the hit test, so that what lies under it can be entered. It still
    // gets its drag and the final up, which Tub listens for too and does not get.
    spoon.Require<TouchArea>().raycastTarget = false;
    player.MoveTo(tub, 0s);
    EXPECT_THAT(Heard(), ElementsAre("Tub enter", "Spoon drag"));

    // The pointer rests here. What lies under it is worked out again each frame, so showing or
    // hiding Cup is enough to cause enter and exit.
    cup.SetActive(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Tub exit", "Cup enter"));
    cup.SetActive(false);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Tub enter"));
    player.Release();
    EXPECT_THAT(Heard(), ElementsAre("Spoon up", "Tub exit"));
}

TEST_F(PointerTest, AParentThatTakesTheDragCancelsTheTap) {
    Node& list = Listen(canvas, "List", Center().Size(400), "begin");
    Listen(list, "Cell", Center().Size(200), "click");
    // Cell does not listen for drags, so the drag goes to its parent and the press no longer
    // counts as a click on Cell. The tap that follows is a new press and clicks as usual.
    player.Drag("Cell", Vec2(350, 568));
    player.Tap("Cell");
    EXPECT_THAT(Heard(), ElementsAre("List begin", "Cell click"));
}

TEST_F(PointerTest, AnObjectThatIsHiddenOrDestroyedDuringAPressGetsNothingMore) {
    for (const bool destroy : {false, true}) {
        // Down and enter are left out of the list because the press itself causes them; any event
        // heard here would have come after the node was gone.
        Node& node = Listen(canvas, "A", Center().Size(200), "up click exit drag end");
        player.Press(node);
        destroy ? node.Destroy() : node.SetActive(false);
        Step();
        player.MoveBy({30, 0});
        player.Release();
        EXPECT_THAT(Heard(), ElementsAre());
    }
}

TEST_F(PointerTest, ClicksQuickerThanAFrameAllLandWhereTheyWereMade) {
    Listen(canvas, "A", BottomLeft(50, 50).Size(100), "click");
    Listen(canvas, "B", BottomLeft(250, 50).Size(100), "click");
    for (const float x : {50, 250}) {
        Input::FeedPointerMove({x, 50});
        Input::FeedPointerButton(true);
        Input::FeedPointerButton(false);
    }
    // The pointer ends up far from both areas before a frame has run, so each click has to keep
    // the position it was made at.
    Input::FeedPointerMove({600, 600});
    Step(4);
    EXPECT_THAT(Heard(), ElementsAre("A click", "B click"));
}

TEST_F(PointerTest, TheHitTestHonoursOrderMasksGroupsAndHoles) {
    Node& raised = AddArea(canvas, "Raised", BottomLeft(100, 100).Size(50));
    // Order 5 lifts this node above Back, which is added later and covers the whole screen.
    raised.Add<Canvas>(5);
    AddArea(canvas, "Back", Stretch());
    EXPECT_EQ(HitAt(100, 100), "Raised");

    Node& window = canvas.AddChild("Window", Center().Size(100));
    window.Add<RectMask>();
    Node& wide = AddArea(window, "Wide", Center().Size(600, 50));
    // The mask cuts the 600 wide area down to the window's 100, from x = 270 to 370, so 360 hits
    // it and 380 falls through to Back.
    EXPECT_EQ(HitAt(360, 568), "Wide");
    EXPECT_EQ(HitAt(380, 568), "Back");

    Node& dimmer = canvas.AddChild("Dimmer", Stretch());
    // The dimmer lets touches through where its target lies and stops them everywhere else.
    dimmer.Add<Dimmer>().target = window;
    EXPECT_EQ(HitAt(320, 568), "Wide");
    EXPECT_EQ(HitAt(320, 900), "Dimmer");

    // An area scaled to nothing cannot be hit, and the hole still leads past the dimmer to Back.
    wide.SetScale(0);
    EXPECT_EQ(HitAt(320, 568), "Back");
    wide.SetScale(1);
    window.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitAt(320, 568), "Back");
}

TEST_F(PointerTest, CollidersLieBetweenTheInterfaceAndItsBackdrops) {
    Node::Create("Camera").Add<Camera>();
    AddArea(canvas, "Backdrop", Stretch()).Add<Canvas>(-1);
    // Tool wins over the larger Pan, which is created later, through its sorting order.
    Node::Create("Tool").Add<Collider2D>(Vec2(1)).sortingOrder = 1;
    Node::Create("Pan").Add<Collider2D>(Vec2(4));
    AddArea(canvas, "Button", Center().Size(20));
    // Going right from the centre, Button reaches 10, so 40 away finds Tool. At 180 Tool has ended
    // and Pan is hit, and at 280 Pan has ended too, which leaves the backdrop on its canvas of
    // order -1.
    EXPECT_EQ(HitAt(320, 568), "Button");
    EXPECT_EQ(HitAt(360, 568), "Tool");
    EXPECT_EQ(HitAt(500, 568), "Pan");
    EXPECT_EQ(HitAt(600, 568), "Backdrop");
}

TEST_F(PointerTest, ThePlayerSaysWhyAControlCannotBeTouched) {
    // A negative distance from the top edge puts the area above the screen.
    Listen(canvas, "Away", Top(-200).Size(100), "click");
    Listen(canvas, "Under", Center().Size(100), "click");
    AddArea(canvas, "Cover", Center().Size(200));
    EXPECT_THAT([&] { player.Tap("Away"); }, ThrowsMessage<std::runtime_error>(HasSubstr("off the screen")));
    EXPECT_THAT([&] { player.Tap("Under"); }, ThrowsMessage<std::runtime_error>(HasSubstr("goes to \"Canvas/Cover\"")));
    EXPECT_THAT(Heard(), ElementsAre());
}

}  // namespace
}  // namespace scoop
