/*
 * Builds rows, columns, grids and scrolling lists by putting a layout component on a plain node.
 * Row, Column and Grid return the node that carries the layout, while the scrolling functions
 * return the view, whose content carries it. Both of those start from EmptyScroller and must then
 * add a layout that fits its contents, since the content begins without a length.
 */
#include "shell/kit/lists.hpp"

#include "engine/render/effects.hpp"
#include "shell/kit/roots.hpp"

namespace scoop::kit {
namespace {

// Room for the badges and frames that stand out from a cell.
constexpr Insets kListPadding = Insets::All(14);

ScrollView& EmptyScroller(NodeArg parent, const std::string& name, const Placement& placement, Axis axis) {
    Node& viewport = Viewport(parent, name, placement);
    const Placement leftBand{{0, 0}, {0, 1}, {0, 0.5f}};
    auto& view = viewport.Add<ScrollView>(axis);
    // The content starts with no extent along the scrolling axis. It is a child of the viewport,
    // whose mask clips it.
    view.content = Group(viewport, "Content", axis == Axis::Vertical ? TopBand(0) : leftBand);
    return view;
}

GridLayout& AddGrid(Node& node, Vec2 cellSize, int columns, float spacing) {
    auto& grid = node.Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.columns = columns;
    grid.spacing = Vec2(spacing);
    return grid;
}

}  // namespace

Node& Row(NodeArg parent, const std::string& name, const Placement& placement, float spacing) {
    return Group(parent, name, placement).Add<LinearLayout>(Axis::Horizontal, spacing).GetNode();
}

Node& Column(NodeArg parent, const std::string& name, const Placement& placement, float spacing) {
    return Group(parent, name, placement).Add<LinearLayout>(Axis::Vertical, spacing).GetNode();
}

Node& Grid(NodeArg parent, const std::string& name, const Placement& placement, Vec2 cellSize, int columns,
           float spacing) {
    return AddGrid(Group(parent, name, placement), cellSize, columns, spacing).GetNode();
}

Node& Viewport(NodeArg parent, const std::string& name, const Placement& placement) {
    // The touch area covers the whole rectangle, so the pointer is also taken in the gaps between
    // items.
    return Touchable(parent, name, placement).Add<RectMask>().GetNode();
}

ScrollView& ScrollList(NodeArg parent, const std::string& name, const Placement& placement, Axis axis, float spacing) {
    ScrollView& view = EmptyScroller(parent, name, placement, axis);
    auto& list = view.content->Add<LinearLayout>(axis, spacing);
    // Without this padding the viewport's mask would cut off whatever stands out from the
    // outermost items.
    list.padding = kListPadding;
    list.fitContents = true;
    return view;
}

ScrollView& ScrollGrid(NodeArg parent, const std::string& name, const Placement& placement, Vec2 cellSize, int columns,
                       float spacing) {
    ScrollView& view = EmptyScroller(parent, name, placement, Axis::Vertical);
    GridLayout& grid = AddGrid(*view.content, cellSize, columns, spacing);
    // The padding counts towards the width: three columns of 180 with a spacing of 12 need 540 +
    // 24 + 28 = 592.
    grid.padding = kListPadding;
    grid.fitContents = true;
    return view;
}

}  // namespace scoop::kit
