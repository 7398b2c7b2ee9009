#pragma once

#include "shell/kit/style.hpp"

namespace scoop {

class BeginLiveController;
class HomeCharacterAvatar;

// Lies over the home screen's room, where that streamer sits. It fills its parent, and begins hidden.
BeginLiveController& BuildBeginLive(kit::NodeArg parent, HomeCharacterAvatar& character, kit::Handler onMake);

}  // namespace scoop
