#pragma once

#include <array>

#include "engine/core/screen.hpp"
#include "modes/lunch_milktea/lunch/food/lunch_food_state.hpp"
#include "shell/kit/kit.hpp"

// The views that the lunch's popup is put together from.
namespace scoop {

class LunchLiveController;
class LunchTakeDrinkPanel;
class LunchTakeFoodPanel;
struct FoodLook;

// Each fills its parent.
LunchTakeFoodPanel& BuildLunchMenu(Node& parent);
LunchTakeDrinkPanel& BuildLunchDrinks(Node& parent);
LunchLiveController& BuildLunchLive(Node& parent);

// A compartment of the picture "tray".
struct TrayCompartment {
    Vec2 center;
    LunchSlotType type;
};
inline constexpr std::array<TrayCompartment, 5> kTrayCompartments{{{{-156, 84}, LunchSlotType::Small},
                                                                   {{0, 84}, LunchSlotType::Small},
                                                                   {{156, 84}, LunchSlotType::Small},
                                                                   {{-117, -60}, LunchSlotType::Big},
                                                                   {{117, -60}, LunchSlotType::Big}}};
// Gives its touchable node, whose child "Food" is for the food's view.
Node& BuildCompartment(kit::NodeArg tray, const std::string& name, const TrayCompartment& compartment);

// Where Center(x, y) is on the design screen, kept that far below the screen's top: the shelves hang right under the
// bar at the top, and on a taller screen the counter in front of them grows deeper.
inline Placement UnderTop(float y, float x = 0) { return Top(kDesignSize.y / 2 - y, x); }
// Where Center(x, y) is on the design screen, kept that far above the screen's bottom.
inline Placement OverBottom(float y, float x = 0) { return Bottom(kDesignSize.y / 2 + y, x); }

// The canteen's wall, with the bar's strip along the top, and from the placement down its counter.
void BuildCanteen(kit::NodeArg parent, const Placement& counter);
// Scrolls sideways over two rows of that many cells, clipped to the screen, hanging at UnderTop(y). The content is
// as high as the placement.
ScrollView& BuildLunchShelf(kit::NodeArg parent, float y, Vec2 cell, int cellCount);
// Where the cell of that index goes in the shelf's content.
Placement ShelfCell(int index, Vec2 cell);
// What a tool carries of that food.
void DrawLunchMorsel(kit::NodeArg parent, const FoodLook& look);

// A picture of "Images/Lunch/Canteen", with its origin on the placement.
inline Image& CanteenPiece(kit::NodeArg parent, const std::string& name, const std::string& picture,
                           const Placement& placement = Center()) {
    return kit::Piece(parent, name, placement, "Images/Lunch/Canteen/" + picture);
}

}  // namespace scoop
