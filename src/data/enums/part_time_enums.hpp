/*
 * Declares two named lists, one of ingredients and one of products, both starting with None for
 * the case where nothing is chosen.
 */
#pragma once

#include "engine/core/named_enum.hpp"

namespace scoop {

// What the part-time job cooks with and what it sells. The member names are keys in the save.
NAMED_ENUM(PJIngredient, None, WhippedCream, Milk, CondensedMilk, SoyMilk, CoffeeBeans, Mint, EdibleRose, Vanilla,
           Strawberries, Mango, Pineapple, Apple, Cherry, Raisin, TartCrust, CreamPuffCrust, MonakaWafers, Mochi,
           Chocolate, BrownSugarSyrup, WasanbonSugar, Sugar, FoodColorings, Rum, Ganache, Cacao, CreamCheese, Matcha,
           Eggs, Almonds, Caramel, Cinnamon, Ginger, PieCrust, Custard, Chestnuts, Pumpkin, Flour);
// As the save is keyed by member names, renaming a product or an ingredient cuts it off from what
// players have stored, while adding one leaves the stored keys as they are.
NAMED_ENUM(PJProduct, None, VanillaIceCream, StrawberryIceCream, ChocolateIceCream, CoffeeIceCream, SoyMilkIceCream,
           IceCreamPuff, IcedPineapple, CondensedMilkPopsicle, WasanbonMonakaIceCream, ChocolateMintIceCream,
           IceCreamRose, RolledIceCreamParfait, MangoMilkshake, MangoIceCream, AppleMilkshake, MochiIceCream,
           RumRaisinIceCream, CherryIceCream, StrawberryShortcake, ChocolateCake, BakedCheesecake, UnbakedCheesecake,
           ChocolateCheesecake, MatchaCake, CoffeeSwissRoll, StrawberrySwissRoll, StrawberryTart, MangoTart);

}  // namespace scoop
