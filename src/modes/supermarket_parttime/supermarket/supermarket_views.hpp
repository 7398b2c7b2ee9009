#pragma once

#include "shell/kit/kit.hpp"

// The views that the supermarket's popup is put together from.
namespace scoop {

class SupermarketComboItem;
class SupermarketLivePanel;
class SupermarketMainPanel;
class SupermarketPayPanel;
class SupermarketSaleComboShelf;

// Each fills its parent.
SupermarketMainPanel& BuildShoppingFloor(Node& parent);
SupermarketPayPanel& BuildPayCounter(Node& parent);
SupermarketLivePanel& BuildSupermarketLive(Node& parent);

// Adds the shelves, machines and fridges to the floor's scroll view, from left to right.
void BuildFloorSections(SupermarketMainPanel& floor);
// Fills an empty shelf with the day's offers.
SupermarketSaleComboShelf& BuildOffers(Node& shelf);

// Where the products stand on a shelf, from the top down, measured from its node's centre.
inline constexpr float kBoardHeights[] = {150, -48, -246};

// A picture below "Images/Supermarket/", with its origin on the placement.
inline Image& MarketPiece(kit::NodeArg parent, const std::string& name, const std::string& picture,
                          const Placement& placement = Center()) {
    return kit::Piece(parent, name, placement, "Images/Supermarket/" + picture);
}

// A square for ShowProduct that stands on the placement.
inline Node& ProductStand(kit::NodeArg parent, const std::string& name, const Placement& foot, float side) {
    return kit::Group(parent, name, foot.Pivot(0.5f, 0).Size(side));
}

}  // namespace scoop
