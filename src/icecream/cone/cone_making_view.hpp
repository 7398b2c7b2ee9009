#pragma once

namespace scoop {

class MakeIceCreamConeController;

// The whole view of the cone's making, for a controller that was added to a node that fills the screen.
void BuildConeMaking(MakeIceCreamConeController& controller);

}  // namespace scoop
