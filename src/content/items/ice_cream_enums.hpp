#pragma once

#include "engine/core/named_enum.hpp"

namespace scoop {

NAMED_ENUM(IceCreamType, Basic, Cone, Roll);
// How much topping was poured; Enough is the perfect amount.
NAMED_ENUM(ToppingState, None = -1, Low, Enough, More);
NAMED_ENUM(DecorationPos, Left, Middle, Right);
// The member name is the key of the owned indexes in the save and the first word of an item's remote keys.
NAMED_ENUM(IceCreamMaterialCategory, Cup, Decoration, Ingredient, Siro, Topping, Cone, Cone_Ingredient, Cone_Decoration,
           Cone_Topping, Roll_Ingredient, Roll_Cup, Roll_Decoration, Roll_Topping);

}  // namespace scoop
