#pragma once

#include "content/session/ice_cream_creation_model.hpp"
#include "support/player.hpp"

namespace scoop {

// Starts a making of that kind for a chosen request, on a stage of its own that leads nowhere. The first call waits
// for the game to start; a later one uses the same screen again.
void StartMaking(Player& player, IceCreamType kind, const IceCreamCreationModel& request);

// The step records so far, each as "step_number material".
std::vector<std::string> StepRecords();

}  // namespace scoop
