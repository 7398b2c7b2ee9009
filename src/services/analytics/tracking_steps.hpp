/*
 * Defines the step names that analytics uses for each mode and for a new player's first journey,
 * and picks the journey list that fits an ice cream kind. Each NAMED_ENUM gives an enum type whose
 * table of names EnumTableOf finds from a value of that type. Code that reports a step can
 * therefore work with an EnumTable without knowing which list it holds.
 */
#pragma once

#include "content/items/ice_cream_enums.hpp"
#include "engine/core/named_enum.hpp"

// The steps of each mode. Member names are sent as step names, so renaming one changes the reports.
namespace scoop {

NAMED_ENUM(Tracking_MakeIceCreamStep, Begin, Ingredient, Blend, Cup, Cream, Syrup, Deco, Topping, PourTopping,
           BeginLive, EndLive, LiveReward);
NAMED_ENUM(Tracking_MakeConeIceCreamStep, Begin, Ingredient, Stir, Cooling, Cone, Cream, Deco, Topping, PourTopping,
           BeginLive, EndLive, LiveReward);
NAMED_ENUM(Tracking_MakeRollIceCreamStep, Begin, Ingredient, Mix, Milk, MixMilk, Cut, Cup, PutCream, Decoration,
           Topping, PourTopping, BeginLive, EndLive, LiveReward);
NAMED_ENUM(Tracking_SupermarketStep, Enter_SM, Buy_SM_1, Buy_SM_2, Buy_SM_3, Shopping, Paying, BeginLive, EndLive,
           LiveReward);
NAMED_ENUM(Tracking_LunchStep, Enter_Lunch, TakeTray, TakeFood, TakeDrink, BeginLive, EndLive, LiveReward);
NAMED_ENUM(Tracking_PKStep, Prepare, MakeIceCream, Live, EndLive, LiveReward);

// A new player's first session, by what it begins with.
NAMED_ENUM(Tracking_FirstJourney_Basic, Intro, Start, BeginMake, Ingredient, Blend, Cup, Cream, Syrup, Deco, Topping,
           PourTopping, IntroLive, BeginLive, EatCream_1, EatCream_2, EndLive, LiveReward, Level_Up, Daily_Login,
           Unlock_SM, Enter_SM, Buy_SM_1, Buy_SM_2, Buy_SM_3, Shopping, Scan_1, Scan_2, Scan_3, Paying, BeginLive_SM,
           EatSM_1, EatSM_2, EatSM_3, EndLive_SM, LiveReward_SM);
// Differs from the basic journey only between Ingredient and Deco; from IntroLive on, the three
// ice cream journeys share the same steps. A change to that common tail has to be made in all
// three lists.
NAMED_ENUM(Tracking_FirstJourney_Cone, Intro, Start, BeginMake, Ingredient, Stir, Cooling, Cone, Cream, Deco, Topping,
           PourTopping, IntroLive, BeginLive, EatCream_1, EatCream_2, EndLive, LiveReward, Level_Up, Daily_Login,
           Unlock_SM, Enter_SM, Buy_SM_1, Buy_SM_2, Buy_SM_3, Shopping, Scan_1, Scan_2, Scan_3, Paying, BeginLive_SM,
           EatSM_1, EatSM_2, EatSM_3, EndLive_SM, LiveReward_SM);
// The making part is longer here, so the shared tail starts later: IntroLive is the 14th member,
// but the 12th in the basic and cone lists. Compare steps of different journeys by name, not by
// position.
NAMED_ENUM(Tracking_FirstJourney_Roll, Intro, Start, BeginMake, Ingredient, Mix, Milk, MixMilk, Cut, Cup, PutCream,
           Decoration, Topping, PourTopping, IntroLive, BeginLive, EatCream_1, EatCream_2, EndLive, LiveReward,
           Level_Up, Daily_Login, Unlock_SM, Enter_SM, Buy_SM_1, Buy_SM_2, Buy_SM_3, Shopping, Scan_1, Scan_2, Scan_3,
           Paying, BeginLive_SM, EatSM_1, EatSM_2, EatSM_3, EndLive_SM, LiveReward_SM);
// One enum cannot hold the same name twice, so the second live show carries the suffix _Lunch
// beside the first one's _SM.
NAMED_ENUM(Track_FirstJourney_SupermarketFirst, Intro, Enter_SM, Buy_SM_1, Buy_SM_2, Buy_SM_3, Shopping, Scan_1, Scan_2,
           Scan_3, Paying, BeginLive_SM, EatSM_1, EatSM_2, EatSM_3, EndLive_SM, LiveReward_SM, Level_Up, Daily_Login,
           Unlock_Lunch, Enter_Lunch, TakeTray, TakeFood, TakeDrink, BeginLive_Lunch, EndLive_Lunch, LiveReward_Lunch);

// The steps of the first journey that begins with that kind.
inline const EnumTable& FirstJourneySteps(IceCreamType kind) {
    // The empty braces only select the enum type; the value itself does not matter. A kind other
    // than Cone or Roll gets the basic list, and so would a newly added kind. The journey that
    // begins in the supermarket is not reachable from here, because it has no ice cream kind.
    if (kind == IceCreamType::Cone) return EnumTableOf(Tracking_FirstJourney_Cone{});
    if (kind == IceCreamType::Roll) return EnumTableOf(Tracking_FirstJourney_Roll{});
    return EnumTableOf(Tracking_FirstJourney_Basic{});
}

}  // namespace scoop
