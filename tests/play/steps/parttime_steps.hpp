#pragma once

#include <string>

#include "content/items/part_time_items.hpp"
#include "support/player.hpp"

namespace scoop {

class PJProductModel;

// From the home screen to the start panel.
void EnterPartTimeJob(Player& player);
// Until the trays are out; gives what the customer wants.
const PJProductModel& WaitForDessertOrder(Player& player);
// In the open picker. It pays, or watches, for a locked one.
void PickIngredient(Player& player, PJIngredient ingredient);
// From the trays to the press of Cook.
void CookDessert(Player& player, const std::vector<PJIngredient>& ingredients, PJCookingMethod method);
// Until the customer has gone, closing the recipe guide if it opens.
void SeeCustomerOff(Player& player);
void ServeDessert(Player& player);
// From the start panel to the result screen.
void WorkPartTimeShift(Player& player);

}  // namespace scoop
