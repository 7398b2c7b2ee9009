#pragma once

#include "content/items/ice_cream_enums.hpp"
#include "data/game_enums.hpp"

namespace scoop {

// The last three steps of every play that ends in a live.
NAMED_ENUM(LiveStep, BeginLive, EndLive, LiveReward);

GameEnums::LiveLocation LiveLocationOf(IceCreamType kind, bool collaboration = false);
// Reports a step of an ice-cream or supermarket live, with the seconds since the step before it.
void TrackLiveStep(GameEnums::LiveLocation location, LiveStep step);

}  // namespace scoop
