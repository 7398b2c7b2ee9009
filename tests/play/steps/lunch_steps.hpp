#pragma once

#include "support/player.hpp"

// Wherever a step takes `shots`, it leaves screenshots whose names begin with that text.
namespace scoop {

// From the home screen, through the walk-in, to the menu.
void EnterLunch(Player& player, const std::string& shots = {});
// Drags one portion of a food, by its name, to the slot of that number: 1 to 3 are small, 4 and 5 big.
void ServeFood(Player& player, const std::string& food, int slot, const std::string& shots = {});
// One portion in every slot, and on to the drinks.
void ServeLightMeal(Player& player, const std::string& shots = {});
// Both from the drinks to the start of the live.
void TakeDrink(Player& player, const std::string& drink, const std::string& shots = {});
void FillGlass(Player& player, const std::string& shots = {});
// One bite from the plate of that number, or one sip; what is wrapped is opened first.
void BitePlate(Player& player, int plate, const std::string& shots = {});
void SipDrink(Player& player, const std::string& shots = {});
// Whatever is left, up to the end popup.
void EatLunch(Player& player, const std::string& shots = {});
// Up to the home screen, with whatever that goes on to show.
void QuitLunch(Player& player);

}  // namespace scoop
