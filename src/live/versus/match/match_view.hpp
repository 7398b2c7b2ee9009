#pragma once

#include "shell/kit/style.hpp"

namespace scoop {

class PKLiveController;

// A picture of "Images/Versus".
kit::Art VersusArt(const std::string& name);
// Builds the whole match on the controller's own node, which fills the screen.
void BuildMatch(PKLiveController& match);

}  // namespace scoop
