#pragma once

#include "live/session/live_view.hpp"

namespace scoop {

class IceCreamMukbang;
class LiveIceCreamMukbangScreen;

// Builds the whole view of a live of any kind on its own node, which should be inactive meanwhile. The places are named
// "Place1" and so on; each is where an ice cream stands, from the middle of the table's back edge.
LiveParts BuildIceCreamLive(IceCreamMukbang& live, const LiveLayout& layout, const std::vector<Vec2>& places,
                            float foodScale);
// Fills its parent, and begins hidden.
LiveIceCreamMukbangScreen& BuildLiveScreen(kit::NodeArg parent);

}  // namespace scoop
