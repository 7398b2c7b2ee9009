/*
 * Moves a node along one axis on a sine wave about its start position, writing the position afresh
 * every frame.
 */
#include "shell/effects/floating_effect.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"

namespace scoop {

void FloatingEffect::Start() { startPosition = GetNode().AnchoredPosition(); }

void FloatingEffect::Update() {
    // Indexed by FloatDirection, so the order must match the enum.
    static constexpr Vec2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    timePassed += Time::Delta();
    const float offset = amplitude * std::sin(timePassed * speed);
    GetNode().SetAnchoredPosition(startPosition + kDirections[static_cast<int>(direction)] * offset);
}

}  // namespace scoop
