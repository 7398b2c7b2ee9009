/*
 * Drags, flings and wheels a scroll view, and checks that a recycling view shows long lists with
 * few cells. Both kinds sit in a window of 400 at the middle of the canvas, covering x 120 to 520
 * and y 368 to 768, so an item scrolled to the middle has its centre at y 568. Scrolling down
 * raises the content's anchored y, while the normalized position falls from 1 at the start to 0 at
 * the end. Input goes through the simulated player, and the clock is stepped to let motion play
 * out.
 */
#include "engine/render/effects.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/recycling_view.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

// Ten rows of 100 behind a window of 400.
class ScrollViewTest : public InterfaceTest {
protected:
    // The view is built by its member initializer before this body runs. The closing step lets the
    // layout give the content its height of 1000, without which there would be nothing to scroll.
    ScrollViewTest() {
        view.GetNode().Add<RectMask>();
        view.content = view.GetNode().AddChild("Content", TopBand(0));
        view.content->Add<LinearLayout>(Axis::Vertical).fitContents = true;
        for (int i = 0; i < 10; ++i) {
            AddArea(*view.content, "Row", TopBand(100)).Add<Button>().onClick.Add(nullptr, [this, i] { tapped = i; });
        }
        Step();
    }

    float Scrolled() const { return view.content->AnchoredPosition().y; }

    ScrollView& view = AddArea(canvas, "View", Center().Size(400)).Add<ScrollView>();
    int tapped = -1;
};

TEST_F(ScrollViewTest, AFlingCoastsUntilItIsCaughtAndTapsNothing) {
    player.Press(view);
    player.MoveBy({0, 80}, 0.2s);
    player.Release();
    const float released = Scrolled();
    Wait(0.3s);
    // The finger moved at 400 units a second, so the content must go on by itself after the
    // release. The rows under the finger are buttons, but a drag must not click them.
    EXPECT_GT(Scrolled(), released + 40);
    EXPECT_EQ(tapped, -1);

    player.Press(view);
    const float caught = Scrolled();
    Wait(0.3s);
    // The second press is still held, so the content must stay exactly where it was caught.
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, TheEndsResistAndSpringBack) {
    player.Press(view);
    player.MoveBy({0, -300});
    // The view is already at its start, so a pull of 300 only stretches it, by a good deal less
    // than the finger moves.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    player.Release();
    Wait(1.5s);
    EXPECT_NEAR(Scrolled(), 0, 0.1);

    // The wheel acts on whatever lies under the pointer, so the pointer has to be over the view
    // first.
    Input::FeedPointerMove(player.PositionOf(view));
    Input::FeedWheel(-20);
    Wait(3s);
    EXPECT_NEAR(view.NormalizedPosition(), 0, 0.001);
}

TEST_F(ScrollViewTest, FocusingCentresARowAsFarAsTheEndsAllow) {
    // Centring the first row would need an offset of 50 - 200 = -150, which is held at the start.
    EXPECT_EQ(view.PositionCentering(view.content->Child(0)), 1);
    view.StartRoutine(view.FocusOn(view.content->Child(5), 2));
    Wait(0.25s);
    // Row 5 has its middle at 550, so the offset to reach is 550 - 200 = 350. After a quarter of a
    // second the view must be on its way, neither still at the start nor there already.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Gt(100), testing::Lt(340)));
    Wait(0.3s);
    EXPECT_NEAR(player.PositionOf("Row[5]").y, 568, 0.01);
}

TEST_F(ScrollViewTest, APlayerMustScrollToAMaskedRow) {
    EXPECT_FALSE(player.CanTap("Row[9]"));
    player.ScrollTo("Row[9]");
    player.Tap("Row[9]");
    EXPECT_EQ(tapped, 9);
}

class NumberList : public RecyclingView {
public:
    using RecyclingView::RecyclingView;
    std::string prefix = "Item";

protected:
    // Naming the cell after its item lets the tests find items by name and notice when a cell is
    // bound again.
    void BindCell(Node& cell, int index) override { cell.SetName(prefix + std::to_string(index)); }
};

class RecyclingViewTest : public InterfaceTest {
protected:
    NumberList& AddList(Axis axis, int lanes) {
        auto& list = AddArea(canvas, "List", Center().Size(400)).Add<NumberList>(axis);
        list.GetNode().Add<RectMask>();
        list.cellTemplate = Template("Cell", [](Node& cell) { cell.Add<TouchArea>(); });
        list.lanes = lanes;
        return list;
    }
};

TEST_F(RecyclingViewTest, AFewCellsServeALongListAndKeepTheirPlaceWhenItChanges) {
    NumberList& list = AddList(Axis::Horizontal, 1);
    list.SetItemCount(30);
    player.ScrollTo("Item20", list);
    // A window of 400 over cells of 100 touches at most five at once, and items out of sight, such
    // as the first, have no cell.
    EXPECT_LE(list.content->ChildCount(), 5);
    EXPECT_EQ(list.CellAt(0), nullptr);

    Node* cell = list.CellAt(20);
    const Vec2 position = cell->Position();
    list.prefix = "New";
    // The same count again must rebind the visible cells in place, without moving them or swapping
    // nodes.
    list.SetItemCount(30);
    EXPECT_EQ(cell->Name(), "New20");
    EXPECT_EQ(cell->Position(), position);

    list.SetItemCount(2);
    // Two items no longer fill the window, so the list returns to its start and the first cell is
    // centred at 120 + 50.
    EXPECT_EQ(player.PositionOf("New0"), Vec2(170, 568));
    EXPECT_EQ(player.Count("New1"), 1);
    EXPECT_EQ(list.content->GetAllInChildren<TouchArea>().size(), 2u);
}

TEST_F(RecyclingViewTest, AGridCanBeFilledBeforeItIsShown) {
    canvas.SetActive(false);
    NumberList& grid = AddList(Axis::Vertical, 0);
    grid.spacing = Vec2(20);
    grid.SetItemCount(100);
    grid.ScrollTo(50);
    canvas.SetActive(true);
    Step();
    // Three lanes fit, as 3 * 100 + 2 * 20 = 340, and they are centred from x 150. Item 50 is in
    // the third lane (50 % 3 = 2), at 150 + 240 + 50 = 440.
    EXPECT_EQ(player.PositionOf("Item50"), Vec2(440, 568));
}

// Lanes that fill the view share all of its width, however many there are; the first and last touch its sides.
TEST_F(RecyclingViewTest, FilledLanesShareTheWholeWidth) {
    struct Case {
        int lanes;
        int last;
        float width;
    };
    // With 0 the lanes are counted from the cell size: three, since 3 * 120 + 2 * 10 = 380 fits
    // into 400. They then widen to (400 - 20) / 3, or about 126.67. Two fixed lanes get (400 - 10)
    // / 2 = 195.
    for (const Case& each : {Case{0, 2, 410 / 3.0f - 10}, Case{2, 1, 195}}) {
        SCOPED_TRACE(each.lanes);
        NumberList& grid = AddList(Axis::Vertical, each.lanes);
        grid.cellSize = Vec2(120, 80);
        grid.spacing = Vec2(10);
        grid.fillLanes = true;
        grid.SetItemCount(9);
        Step();
        EXPECT_NEAR(grid.CellAt(0)->Size().x, each.width, 0.01);
        EXPECT_NEAR(player.PositionOf("Item0").x, 120 + each.width / 2, 0.01);
        EXPECT_NEAR(player.PositionOf("Item" + std::to_string(each.last)).x, 520 - each.width / 2, 0.01);
        grid.GetNode().Destroy();
        Step();
    }
}

}  // namespace
}  // namespace scoop
