#pragma once

#include <string>

#include "engine/core/placement.hpp"

// What every figure of the streamer needs.
namespace scoop {

class Node;
class Rig;

// The saved skin's name; empty if none is saved.
std::string PlayerSkin();
// Loads her into an empty rig and puts on that skin, or the default one if she has no such skin.
void DressStreamer(Rig& rig, const std::string& skin);
// Starts over: breathing on track 0, the idle face on track 1.
void RestartIdle(Rig& rig);
// Her head in a disc with a white ring. The rig is empty; the node of that name holds it.
Rig& BuildPortrait(Node& parent, const std::string& name, const Placement& placement);

}  // namespace scoop
