#pragma once

#include "engine/input/pointer.hpp"
#include "engine/tween/tween.hpp"

namespace scoop {

class Shine;

// Makes a button the call to action: it shines, swells now and then, and shrinks under the finger.
class BigShinyButton : public Component, public PressHandler {
public:
    Ref<Shine> shinyComp;
    // What is scaled; the button itself unless set.
    Ref<Node> tweenObject;
    float duration = 0.1f;
    bool ignoreTimeScale = true;
    float delayAnim = 1;
    float scale = 1.1f;
    bool m_Active = true;

    void PlayEffect();
    void StopEffect();

    void Awake() override;
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Node& Target() const { return tweenObject ? *tweenObject : GetNode(); }

    Vec2 firstScale{1};
    Tween animSequence;
};

}  // namespace scoop
