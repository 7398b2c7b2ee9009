#pragma once

#include <string>
#include <vector>

#include "content/session/ice_cream_creation_model.hpp"
#include "support/player.hpp"

// Wherever a step takes `shots`, a text such as "making/cup" has it leave screenshots whose names begin so.
namespace scoop {

void Shoot(Player& player, const std::string& shots, const std::string& name);
// For what springs up or fades in.
void SettleAndShoot(Player& player, const std::string& shots, const std::string& name);

// Opens the viewer's request over the making, and waits until it has gone by itself.
void LookAtRequest(Player& player, const std::string& shots = {});
// A whole list step; -1 is passed over.
void ChooseAndConfirm(Player& player, const std::vector<int>& indexes, const std::string& shots = {},
                      const std::string& name = {});
// Scrolls the open list to the material of that index and taps it.
void TapMaterial(Player& player, int index);
// Presses Done, and waits until the bottom panel has gone.
void PressDone(Player& player);
// Shakes the bottle until that amount is reached, and lets go.
void PourTopping(Player& player, ToppingState amount = ToppingState::Enough, const std::string& shots = {});
// The last three steps of any kind, up to the done screen.
void DecorateAndTop(Player& player, const IceCreamCreationModel& recipe, const std::string& shots = {});

// The basic cup's two steps by hand. The tubs are counted in the order in which their ingredients were chosen.
void Blend(Player& player, const std::string& shots = {});
void ScoopFrom(Player& player, int tub, const std::string& shots = {});
// A whole basic cup from items that the player owns, up to the done screen.
void MakeCup(Player& player, const IceCreamCreationModel& recipe, const std::string& shots = {});
// One that every new player can make.
IceCreamCreationModel PlainCup();

void WaitOutDoneScreen(Player& player);

}  // namespace scoop
