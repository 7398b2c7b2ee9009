#pragma once

#include "making_steps.hpp"

// The rolled ice cream's steps by hand, each from its beginning to its end.
namespace scoop {

void ChopFruit(Player& player, const std::string& shots = {});
void PourMilk(Player& player, const std::string& shots = {});
void SpreadCream(Player& player, const std::string& shots = {});
void CutStrips(Player& player, const std::string& shots = {});
// Each strip takes two strokes, with the finger lifted between them.
void CurlStrips(Player& player, const std::string& shots = {});
void PutRollsInCup(Player& player, const std::string& shots = {});

// A whole roll from items that the player owns, up to the done screen.
void MakeRoll(Player& player, const IceCreamCreationModel& recipe, const std::string& shots = {});
// One that every new player can make.
IceCreamCreationModel PlainRoll();

}  // namespace scoop
