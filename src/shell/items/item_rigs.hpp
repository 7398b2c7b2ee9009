#pragma once

#include <string>

#include "engine/core/placement.hpp"
#include "engine/rig/rig_data.hpp"

// Rigs as the pictures of items: the streamer, the pets and the bottles.
namespace scoop {

class Node;
class Rig;

inline constexpr char kDefaultStreamerSkin[] = "Davada";
inline constexpr char kSyrupBottleRig[] = "Animation/IceCream/Syrup_Bottle";
inline constexpr char kConeBottleRig[] = "Animation/IceCream/Cone_Bottle";

// The room that each takes around its origin.
inline constexpr Rect kStreamerBounds{{-230, -20}, {230, 610}};
inline constexpr Rect kPetBounds{{-110, -10}, {110, 205}};
inline constexpr Rect kBottleBounds{{-90, -135}, {90, 135}};

// The streamer with the hair colour in use.
RigData LoadStreamerRig();
// Loads her into the rig if it is empty, and lets her breathe and blink in that skin.
void ShowIdleStreamer(Rig& rig, const std::string& skin);
// A skin that the rig lacks leaves it as it is.
void WearSkin(Rig& rig, const std::string& skin);

// An empty rig, scaled so that those bounds fit the placement at any size. The node of that name holds it.
Rig& BuildFittedRig(Node& parent, const std::string& name, const Placement& placement, const Rect& bounds);

// The same for the streamer, whose figure is cut off at the placement's edges.
Rig& BuildStreamerBust(Node& parent, const std::string& name, const Placement& placement);

}  // namespace scoop
