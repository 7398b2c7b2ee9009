#pragma once

#include "engine/tween/tween.hpp"

namespace scoop {

// A way of walking in uneven steps, each with a hop and a sway.
struct NaturalWalk {
    float bounceHeight = 10;
    float rotationAmount = 3;
    // Each step is up to this fraction longer or shorter.
    float speedVariation = 0.2f;
    int stepCount = 4;

    // Takes the walker to a local position in about that many seconds. The sequence's target is the owner.
    Tween Start(const Object& owner, Node& walker, Vec2 target, float duration, Ease ease) const;

private:
    void AddHop(const Tween& walk, Node& walker, float seconds, float sway) const;
};

}  // namespace scoop
