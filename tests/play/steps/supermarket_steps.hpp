#pragma once

#include <string>
#include <vector>

#include "support/player.hpp"

// Wherever a step takes `shots`, it leaves screenshots whose names begin with that text.
namespace scoop {

// From the home screen, through the doors.
void EnterSupermarket(Player& player, const std::string& shots = {});
// Presses the arrows until that section is in the middle: "FastFood", "Offers", "Crane", "CakeFridge"...
void WalkTo(Player& player, const std::string& section);
// Taps a product of the section in view, by name code, and waits until it can be taken again.
void TakeProduct(Player& player, const std::string& namecode);
// From the floor to a finished bill.
void ScanCart(Player& player, const std::string& shots = {});
// From the bill to the start of the live.
void PayByCard(Player& player, const std::string& shots = {});
// Opens the gift boxes and eats everything, up to the end popup.
void EatCart(Player& player, const std::string& shots = {});
// A whole visit for three sweets, from the home screen up to the end popup.
void ShopAndEat(Player& player, const std::string& shots = {});

}  // namespace scoop
