#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

enum class FloatDirection { Up, Down, Left, Right };

// Swings its node about where it starts, first in the given direction.
class FloatingEffect : public Component {
public:
    FloatDirection direction = FloatDirection::Down;
    float amplitude = 0.5f;
    float speed = 2;

    void Start() override;
    void Update() override;

private:
    Vec2 startPosition{0};
    float timePassed = 0;
};

}  // namespace scoop
