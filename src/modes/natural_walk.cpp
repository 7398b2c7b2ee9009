/*
 * Turns a straight move into a walk by chaining one short move per step in a sequence and joining
 * a hop and a sway to each step but the last. Start builds the whole walk up front, random step
 * lengths included, and returns the sequence, so the caller can kill it or wait for its end.
 */
#include "modes/natural_walk.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/node.hpp"
#include "engine/core/random.hpp"

namespace scoop {

Tween NaturalWalk::Start(const Object& owner, Node& walker, Vec2 target, float duration, Ease ease) const {
    const Vec2 start = walker.LocalPosition();
    const float evenStep = duration / stepCount;
    const Tween walk = tween::Sequence(owner);
    for (int step = 0; step < stepCount; ++step) {
        // With 1.5 seconds and 4 steps an even step takes 0.375, and a variation of 0.2 makes each
        // last between 0.3 and 0.45. The total is therefore only roughly the duration asked for.
        const float seconds = evenStep * (1 + Random::Range(-speedVariation, speedVariation));
        // Each goal is measured from the start, at 25, 50, 75 and 100 percent for 4 steps, so the
        // last one is the target itself. The ease shapes each step, not the whole walk.
        walk.Append(tween::LocalMove(walker, Lerp(start, target, (step + 1.0f) / stepCount), seconds).SetEase(ease));
        if (step + 1 < stepCount) AddHop(walk, walker, seconds, step % 2 == 0 ? rotationAmount : -rotationAmount);
    }
    return walk.Join(tween::Rotate(walker, 0, evenStep / 2));
}

void NaturalWalk::AddHop(const Tween& walk, Node& walker, float seconds, float sway) const {
    // The ground is the height at which the walker stands when the walk is built, and a hop sets y
    // outright, so the walk is meant to be level.
    const auto lift = [node = Ref<Node>(walker), ground = walker.LocalPosition().y,
                       height = bounceHeight](float halfTurns) {
        node->SetLocalPosition(
            {node->LocalPosition().x, ground + std::sin(halfTurns * std::numbers::pi_v<float>) * height});
    };
    walk.Join(tween::Value(walker, 0, 1, seconds / 2, lift));
    walk.Join(tween::Value(walker, 0, 1, seconds, [lift](float value) {
        if (value > 0.5f) lift(value + 0.5f);
    }));
    // Leans over in the first half of the step and back in the second. Start flips the sign on
    // every other step.
    walk.Join(tween::Rotate(walker, sway, seconds / 2).SetLoops(2, LoopType::Yoyo));
}

}  // namespace scoop
