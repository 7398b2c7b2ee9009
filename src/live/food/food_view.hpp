#pragma once

#include "live/food/food_look.hpp"
#include "shell/kit/style.hpp"

namespace scoop {

// Foods drawn from their looks. The source file also serves, for every product that has a look:
//
//     "Prefabs/SupermarketMukbangItem/<code>"         edible, standing on its pivot, up to 240 across
//     "Prefabs/SupermarketMukbangItem/Gacha/<code>"   a gift box, the same
//     "Prefabs/SupermarketImageItem/<code>"           a picture, 200 x 200 around its pivot, in the first child

class SupermarketMukbangItem;

// The food after that many bites, standing on the new node's pivot, without its plate.
Node& DrawBittenFood(kit::NodeArg parent, const std::string& name, const FoodLook& look, int bitesTaken);
// The food as it is sold, as large as fits the placement and standing on its bottom edge.
Node& DrawFood(kit::NodeArg parent, const std::string& name, const Placement& placement, const FoodLook& look);
// Builds the pictures, the tool and the lock on the item's own node, and binds everything but item_data.
void BuildEdibleFood(SupermarketMukbangItem& item, const FoodLook& look);

}  // namespace scoop
