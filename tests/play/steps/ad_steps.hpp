#pragma once

#include "support/player.hpp"

// Any advertisement may be preceded by the offer to remove them. These steps decline it.
namespace scoop {

// Does nothing unless the offer is open, and tells whether it was.
bool DeclineAdRemoval(Player& player);
// After the tap that asks for a video, or at an interstitial: until it plays, until it has ended, and cut short.
void WaitForVideo(Player& player);
void WatchVideo(Player& player);
void CloseVideoEarly(Player& player);

}  // namespace scoop
