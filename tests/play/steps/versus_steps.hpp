#pragma once

#include "support/player.hpp"

namespace scoop {

// From the home screen to the preparation.
void OpenVersus(Player& player);
// From the preparation, through a plain cup and the splash, to the first frame of the match.
void ReachMatch(Player& player, const std::string& shots = {});
// Taps the view button eight times a second until the time is up, which wins. Gives the number of taps.
int TapThroughMatch(Player& player);

}  // namespace scoop
