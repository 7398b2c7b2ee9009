#pragma once

#include "engine/core/named_enum.hpp"

namespace scoop {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Step);

inline constexpr float kDefaultOvershoot = 1.70158f;

// Maps progress from 0 to 1. Step stays at 0 until the end.
float Evaluate(Ease ease, float progress, float overshoot = kDefaultOvershoot);

}  // namespace scoop
