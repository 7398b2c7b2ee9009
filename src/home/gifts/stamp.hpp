#pragma once

#include "engine/core/placement.hpp"
#include "engine/tween/tween.hpp"

namespace scoop {

inline constexpr float kStampSeconds = 0.45f;

// The hidden seal, named "Stamp", that marks a gift as claimed.
Node& BuildStamp(Node& parent, const Placement& placement);

// Shows the node and slams it down, shaking the camera. The tween ends at the impact; onRebound runs as it springs
// back.
Tween SlamDown(Node& stamp, float duration, Action onRebound = {});

}  // namespace scoop
