/*
 * Builds the canteen popup and registers it under the path that PopupLunch::getInstance asks for.
 * BuildPopupLunch puts four panels on one root, ties them to the popup and hides them, which
 * leaves it to the popup's own methods to show the right one. The walk-in for the tray is built
 * here, and the other panels come from their own builders. The helpers at the end give the menu
 * its backdrop, its shelf and its tray compartments.
 */
#include "foundation/screen/my_safe_area_detector.hpp"
#include "live/streamer/home_character_avatar.hpp"
#include "modes/lunch_milktea/lunch/drink/lunch_take_drink_panel.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_live_controller.hpp"
#include "modes/lunch_milktea/lunch/lunch_take_tray_panel.hpp"
#include "modes/lunch_milktea/lunch/lunch_views.hpp"
#include "modes/lunch_milktea/lunch/menu/lunch_take_food_panel.hpp"
#include "modes/lunch_milktea/lunch/popup_lunch.hpp"
#include "shell/widgets/relays.hpp"

namespace scoop {
namespace {

// It counts twice in the width of the shelf's content and once in the place of a cell, which
// leaves the same gap at both ends.
constexpr float kShelfMargin = 14;

LunchTakeTrayPanel& BuildWalkIn(Node& parent) {
    constexpr float kCounterHeight = -190;
    constexpr float kOffStage = 700;
    auto& panel = kit::Group(parent, "WalkIn").Add<LunchTakeTrayPanel>();
    CanteenPiece(panel, "Wall", "wall");
    CanteenPiece(panel, "Hall", "hall");
    kit::Label(panel, "Name", Center(0, 398).Size(330, 70), kit::Loc("Lunch/canteen", "Lunch Time"),
               kit::kTitle.Size(48).OneLine());

    Node& aisle = kit::Group(panel, "Aisle", Center(0, kCounterHeight));
    panel.customerStartPosition = kit::Marker(aisle, "Start", Center(-kOffStage, 0));
    panel.customerExitPosition = kit::Marker(aisle, "Exit", Center(kOffStage, 0));
    panel.m_CharacterTransform = kit::Group(aisle, "Walker", Center());
    Rig& streamer = kit::Skeleton(panel.m_CharacterTransform, "Streamer", Center(), {}, {}, 0.86f);
    panel.m_Character = streamer.GetNode().Add<HomeCharacterAvatar>();
    panel.m_Character->m_Character = streamer;
    // This point is the walker's child and moves with her. The tray is the aisle's child, and its
    // TransformFollower can be set to follow this point or to leave it at rest.
    panel.m_TrayFollowPos = kit::Marker(panel.m_CharacterTransform, "TrayHold", Center(0, 24));

    // The counter comes after the walker, so it covers the part of her that is behind it, and the
    // trays stand in front of it.
    CanteenPiece(aisle, "Counter", "counter");
    CanteenPiece(aisle, "Trays", "tray_station", Center(0, -190));
    panel.m_TrayStartPos = kit::Marker(aisle, "TrayRest", Center(0, -150));
    // She carries it in front of her, over her apron, as a tray is carried.
    Node& tray = kit::Overlay(kit::Group(aisle, "Tray", Center()));
    // The uneven scale flattens the picture, as a tray looks when it is held level.
    tray.SetScale({0.72f, 0.5f});
    CanteenPiece(tray, "Picture", "tray");
    panel.m_TrayFollower = tray.Add<TransformFollower>();
    return panel;
}

void BuildExit(PopupLunch& popup, Node& parent, const Placement& placement) {
    const auto& safeArea = kit::Group(parent, "SafeArea").Add<MySafeAreaDetector>();
    // The button asks before it quits, and the back key does the same as a press.
    kit::WithBackKey(
        kit::RoundButton(safeArea, "ExitButton", placement, "glyph_home", {popup, &PopupLunch::OnClickHide}));
}

void BuildPopupLunch(Node& root) {
    auto& popup = root.Add<PopupLunch>();
    kit::ScreenRoot(root);
    // Works for any panel with an m_ParentPopup. It returns the panel itself, so that building,
    // tying, hiding and storing fit in one line.
    const auto adopt = [&](auto& panel) -> auto& {
        panel.m_ParentPopup = popup;
        return kit::Hidden(panel);
    };
    popup.m_TakeTray = adopt(BuildWalkIn(root));
    popup.m_MenuPanel = adopt(BuildLunchMenu(root));
    popup.m_DrinkPanel = adopt(BuildLunchDrinks(root));
    popup.m_LivePanel = adopt(BuildLunchLive(root));
    // The button is a child of its panel, so it comes and goes with it.
    for (Node* panel : {&popup.m_TakeTray->GetNode(), &popup.m_MenuPanel->GetNode(), &popup.m_DrinkPanel->GetNode()})
        BuildExit(popup, *panel, TopLeft(56, 54));
    // The live's sign has the corner, and its photo leaves the interface out.
    BuildExit(popup, popup.m_LivePanel->m_HideableUI->GetNode(), TopLeft(56, 134).Size(76));
}

// The template registers itself while statics are constructed, before the popup is first asked
// for.
const RegisterTemplate kTemplate("Prefabs/UI/Popup/PopupLunch", BuildPopupLunch);

}  // namespace

Node& BuildCompartment(kit::NodeArg tray, const std::string& name, const TrayCompartment& compartment) {
    const bool big = compartment.type == LunchSlotType::Big;
    Node& node = kit::Touchable(tray, name, Center(compartment.center).Size(big ? Vec2(232, 160) : Vec2(154, 126)));
    // The menu finds this node by its name. Food in a smaller compartment is shrunk through it, so
    // whoever puts food in needs no size of their own.
    kit::Group(node, "Food", Center()).SetScale(big ? 1 : 0.84f);
    return node;
}

void BuildCanteen(kit::NodeArg parent, const Placement& counter) {
    CanteenPiece(parent, "Wall", "wall");
    CanteenPiece(parent, "Strip", "wall_top", Top());
    CanteenPiece(parent, "Counter", "counter", counter);
}

ScrollView& BuildLunchShelf(kit::NodeArg parent, float y, Vec2 cell, int cellCount) {
    const Placement top = UnderTop(y);
    // The band is anchored to both sides of its parent, so a width of 0 means exactly as wide as
    // the parent. Its height holds two rows.
    const Placement band{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .offset = top.offset, .size = {0, cell.y * 2}};
    Node& viewport = kit::Viewport(parent, "Shelf", band);
    auto& scroll = viewport.Add<ScrollView>(Axis::Horizontal);
    // Rounds up, so that an odd last cell gets a column. Seven cells of 178 take 4 columns, and
    // the content is 4 * 178 + 2 * 14 = 740 wide.
    const int columns = (cellCount + 1) / 2;
    scroll.content =
        kit::Group(viewport, "Content", Left().Pivot(0, 0.5f).Size(columns * cell.x + 2 * kShelfMargin, cell.y * 2));
    return scroll;
}

Placement ShelfCell(int index, Vec2 cell) {
    // Cells fill column by column: even indexes lie in the upper row, odd ones in the lower. Index
    // 5 is column 2, row 1; with cells of 178 by 204 its middle is at 2.5 * 178 = 445 and 1.5 *
    // 204 = 306, and the margin moves it to 459. The integer division is intended.
    const Vec2 middle = (Vec2(index / 2, index % 2) + 0.5f) * cell;
    return TopLeft(kShelfMargin + middle.x, middle.y).Size(cell);
}

}  // namespace scoop
