#pragma once

#include "engine/input/pointer.hpp"

namespace scoop {

// Press feedback for the button on its node: it shrinks under the finger, or with tweenType 1 widens and flattens.
class TweenButton : public Component, public PressHandler {
public:
    float duration = 0.1f;
    // What moves; the button's own node when unset.
    Ref<Node> tweenObject;
    bool ignoreTimeScale = true;
    // The scale at rest, taken from the node on creation.
    Vec2 firstScale{1};
    int tweenType = 0;

    void SetScale(float scale_x, float scale_y) { firstScale = {scale_x, scale_y}; }

    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    virtual void Animate(Node& target, bool pressed);
};

// Turns instead, by the shortest way.
class TweenRotateButton : public TweenButton {
public:
    float firstRotate = 0;
    float rotateAngle = -90;

    void Awake() override;

protected:
    void Animate(Node& target, bool pressed) override;
};

}  // namespace scoop
