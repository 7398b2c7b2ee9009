#pragma once

#include <string>
#include <vector>

#include "content/items/food_sound.hpp"
#include "content/items/template_path.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/core/record.hpp"

namespace scoop {

// From 100 on come the dishes that two foods combine into.
NAMED_ENUM(LunchFoodNamecode, WhiteRice, CornSalad, FriedSausage, RolledEgg, MushroomSoup, Watermelon, FriedChicken,
           MiniDumplings, BoiledShrimp, Strawberry, BrownRice, BeefBurger, Kimbap, Banana, Fishcake,
           MushroomChickenSoup, Dumplings, PurpleRice, Apple, FriedEggRice, Grape, Spaghetti, Teriyaki, Sushi,
           ClearWater, Milk, StrawberryMilk, BananaMilk, Matcha, CocoJuice, ChocoMilk, OrangeMilk, GrapeJuice,
           MatchaMilktea, RoyalMilktea, RainbowMilktea, Beefsteak, GrilledMeatSkewers, FrenchFries, PumpkinSoup,
           SoySauceEggs, ChineseSausage, FreshMilk, Tokbokki, FruitCandy, SalmonSushi, CornRice = 100,
           MushroomSpaghetti, StrawberryBun, GrapeBun, MixedFriedRice, ShrimpDumplings);

struct LunchFoodSO {
    std::string namecode;
    LunchFoodNamecode namecode_enum{};
    Picture icon;
    TemplatePath m_FoodUnlockObject;
    // Portions that a small and a big tray slot hold.
    int smallCapacity = 0;
    int bigCapacity = 0;
    int eat_reward = 0;
    int eat_reward_small = 0;
    TemplatePath smallState;
    TemplatePath bigState;
    std::vector<LunchFoodNamecode> m_ComboableFood;  // What can be put on this one.
    std::vector<LunchFoodNamecode> m_ChildFoods;     // What combines into this one.
    FoodScoopSoundType m_SoundScoopType = FoodScoopSoundType::None;
    RECORD_FIELDS(namecode, namecode_enum, icon, m_FoodUnlockObject, smallCapacity, bigCapacity, eat_reward,
                  eat_reward_small, smallState, bigState, m_ComboableFood, m_ChildFoods, m_SoundScoopType)
};

}  // namespace scoop
