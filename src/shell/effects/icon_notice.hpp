#pragma once

#include "engine/core/component.hpp"
#include "engine/tween/tween.hpp"

namespace scoop {

// Makes a badge pulse, in step with every other one.
class IconNotice : public Component {
public:
    float scaleMin = 0.9f;
    float scaleMax = 1.1f;
    float duration = 0.5f;

    void OnEnable() override;
    void OnDisable() override { scaleTween.Kill(); }

private:
    static inline float globalStartTime = 0;
    Tween scaleTween;
};

}  // namespace scoop
