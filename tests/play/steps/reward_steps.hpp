#pragma once

#include "support/player.hpp"

namespace scoop {

// Waits for the reveal of a reward, skips to its end and closes it.
void CollectRevealedReward(Player& player);
// Waits for the level-up popup and closes it.
void AcceptNewLevel(Player& player);
// Continues past a decoration won, and past the adoption that a pet brings.
void AcceptDecoration(Player& player);

}  // namespace scoop
