/*
 * Builds small node trees on the canvas, lets the layout components size and place them, and
 * compares the result with rectangles worked out by hand. The layouts run either in the engine's
 * next step or at once through Layout::Rebuild, which also serves nodes that are not shown. World
 * coordinates grow upwards from the bottom left of a canvas 640 wide and 1136 high, so a column
 * hanging from the top starts at y 1136.
 */
#include "engine/ui/layout.hpp"

#include "engine/render/text.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndSkipWhatIsHiddenOrIgnored) {
    Node& column = canvas.AddChild("Column", TopLeft().Pivot(0, 1).Size(300, 0));
    auto& rows = column.Add<LinearLayout>(Axis::Vertical, 10.0f);
    rows.padding = {.top = 5, .bottom = 15};
    rows.fitContents = true;
    Node& band = column.AddChild("Band", TopBand(40));
    column.AddChild("Hidden", Center().Size(99)).SetActive(false);
    column.AddChild("Frame", Stretch()).Add<IgnoreLayout>();
    Node& grid = column.AddChild("Grid", Center().Size(250, 0));
    // Two cells of 100 fit into the width of 250, so three cells need two rows and the grid
    // becomes 200 high.
    grid.Add<GridLayout>().fitContents = true;
    for (int i = 0; i < 3; ++i) grid.AddChild("Cell");

    Step();
    // The height is 5 + 40 + 10 + 200 + 15 = 270, with one gap only, because the hidden and the
    // ignored child take no part.
    EXPECT_EQ(column.Size(), Vec2(300, 270));
    EXPECT_EQ(band.WorldRect(), (Rect{{0, 1091}, {300, 1131}}));
    // The grid's top is at 1131 - 40 - 10 = 1081, so its second row covers 881 to 981.
    EXPECT_EQ(grid.Child(2).WorldRect(), (Rect{{50, 881}, {150, 981}}));
}

TEST_F(LayoutTest, RebuildCentresAPriceTagThatIsNotShownYet) {
    Node& row = canvas.AddChild("Row", Center().Size(400, 60));
    row.SetActive(false);
    row.Add<LinearLayout>(Axis::Horizontal, 8.0f);
    Node& coin = row.AddChild("Coin", Center().Size(40));
    Node& price = row.AddChild("Price", Center().Size(0, 40));
    price.Add<Text>("12500");
    price.Add<SizeFitter>();

    Layout::Rebuild(row);
    EXPECT_GT(price.Size().x, 40);
    EXPECT_NEAR(price.WorldRect().min.x - coin.WorldRect().max.x, 8, 0.01);
    // Coin, gap and price form one group centred on x 320, so its two ends add up to 640 whatever
    // width the font gives the price.
    EXPECT_NEAR(coin.WorldRect().min.x + price.WorldRect().max.x, 640, 0.01);
}

// A wide view shows one page whole in its middle and nothing of the next; a narrow one keeps the pages' own length.
TEST_F(LayoutTest, PagesTakeTheWidthOfTheViewWhenItIsWider) {
    // The page is the larger of the view's width and 590, so only the view of 400 is narrower than
    // its pages.
    for (const auto& [viewWidth, page] : {std::pair(852.0f, 852.0f), {640, 640}, {400, 590}}) {
        Node& view = canvas.AddChild("View", Center().Size(viewWidth, 900));
        Node& content = view.AddChild("Content", Left().Pivot(0, 0.5f));
        auto& pages = content.Add<LinearLayout>();
        pages.align = {0, 0.5f};
        pages.fitContents = true;
        pages.pageLength = 590;
        Node& shelf = content.AddChild("Shelf", Center().Size(540, 800));
        Node& next = content.AddChild("Next", Center().Size(540, 800));
        // Without IgnoreLayout this would count as a third page and lengthen the content.
        content.AddChild("Wall", Stretch()).Add<IgnoreLayout>();

        Layout::Rebuild(view);
        EXPECT_EQ(content.Size().x, 2 * page) << viewWidth;
        // The content starts at the view's left side, so the first page is off centre by half the
        // difference: for 400 and 590 it lies 95 to the right.
        EXPECT_NEAR(shelf.WorldRect().Center().x, view.WorldRect().Center().x - (viewWidth - page) / 2, 0.01)
            << viewWidth;
        EXPECT_NEAR(next.WorldRect().min.x, shelf.WorldRect().max.x, 0.01) << viewWidth;
        view.Destroy();
        Step();
    }
}

TEST_F(LayoutTest, AnAspectRatioCoversItsParentOrFitsInside) {
    Node& node = canvas.AddChild("Picture", Stretch());
    auto& fitter = node.Add<AspectRatioFitter>();
    Step();
    // The square covers the canvas by taking its longer side, 1136, and fits inside by taking the
    // shorter, 640.
    EXPECT_EQ(node.Size(), Vec2(1136));
    fitter.mode = AspectRatioFitter::Mode::FitInParent;
    Step();
    EXPECT_EQ(node.Size(), Vec2(640));
}

}  // namespace
}  // namespace scoop
