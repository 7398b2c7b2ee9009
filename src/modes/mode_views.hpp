#pragma once

#include "live/figures/character_avatar.hpp"
#include "shell/kit/kit.hpp"

// Widgets of the modes in which the streamer goes out for food.
namespace scoop {

// The phone on which she watches, 116 x 174.
CharacterAvatar& BuildStreamerPhone(kit::NodeArg parent, const Placement& placement, kit::Handler onTap);

struct DoneParts {
    Button& button;
    Rig& halo;  // "idle" or "noti".
};
DoneParts BuildDoneButton(kit::NodeArg parent, const Placement& placement, kit::Handler onClick);

}  // namespace scoop
