#pragma once

namespace scoop {

class BaseMakeIceCreamController;

// The view of the basic cup's making, for the controller of any mode; see making::AddController.
void BuildCupMaking(BaseMakeIceCreamController& controller);

}  // namespace scoop
