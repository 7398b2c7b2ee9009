#pragma once

#include "making_steps.hpp"

namespace scoop {

// The cone's steps by hand, each from the wait for its beginning to its end.
void CookAndStir(Player& player, const std::string& shots = {});
void FanCool(Player& player, const std::string& shots = {});
void FillCone(Player& player, const std::string& shots = {});
// One round of the spoon, in a second, by a finger that is already down.
void StirOnce(Player& player);

// A whole cone from items that the player owns, up to the done screen.
void MakeCone(Player& player, const IceCreamCreationModel& recipe, const std::string& shots = {});
// One that every new player can make.
IceCreamCreationModel PlainCone();

}  // namespace scoop
