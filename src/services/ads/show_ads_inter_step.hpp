#pragma once

#include "engine/core/named_enum.hpp"

namespace scoop {

// The steps after which an interstitial may be shown. A member's name ends its remote key.
NAMED_ENUM(ShowAdsInter_Step, IceCream_Ingredient_Done, IceCream_Cup_Done, IceCream_Cream_Done, IceCream_Syrup_Done,
           IceCream_Deco_Done, IceCream_Topping_Done, IceCream_Make_Done, Cone_Ingredient_Done, Cone_Cooling_Done,
           Cone_Cup_Done, Cone_Deco_Done, Cone_Topping_Done, Cone_Make_Done, Roll_Ingredient_Done, Roll_Mix_Done,
           Roll_Milk_Done, Roll_MixMilk_Done, Roll_Cut_Done, Roll_Cup_Done, Roll_PutCream_Done, Roll_Decoration_Done,
           Roll_Topping_Done, Roll_Make_Done, PK_Ingredient_Done, PK_Cup_Done, PK_Cream_Done, PK_Syrup_Done,
           PK_Deco_Done, PK_Topping_Done, PK_Make_Done, SM_Pay_Done);

}  // namespace scoop
