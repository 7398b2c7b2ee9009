/*
 * Starts a tween to the pressed look on pointer down and back to rest on pointer up. The subclass
 * replaces only what is animated.
 */
#include "foundation/components/tween_button.hpp"

#include <cmath>

#include "engine/core/node.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"

namespace scoop {

void TweenButton::Awake() { firstScale = GetNode().Scale(); }

void TweenButton::OnPointerDown(const PointerEvent&) {
    const Button* button = GetNode().Get<Button>();
    if (button && button->IsEnabled()) Animate(tweenObject ? *tweenObject : GetNode(), true);
}

// Unlike the press, the release ignores whether the button is enabled, so one disabled meanwhile
// still returns to rest.
void TweenButton::OnPointerUp(const PointerEvent&) {
    if (GetNode().Get<Button>()) Animate(tweenObject ? *tweenObject : GetNode(), false);
}

void TweenButton::Animate(Node& target, bool pressed) {
    const Vec2 squash(tweenType == 1 ? 1.1f : 0.9f, 0.9f);
    tween::Scale(target, pressed ? firstScale * squash : firstScale, duration).SetUnscaled(ignoreTimeScale);
}

void TweenRotateButton::Awake() { firstRotate = GetNode().Rotation() - 360 * std::floor(GetNode().Rotation() / 360); }

void TweenRotateButton::Animate(Node& target, bool pressed) {
    // The remainder keeps the turn within half a circle: from 350 to -90 is -440, which becomes
    // -80 and ends at 270.
    const float turn = std::remainder((pressed ? rotateAngle : firstRotate) - target.Rotation(), 360.0f);
    tween::Rotate(target, target.Rotation() + turn, duration).SetUnscaled(ignoreTimeScale);
}

}  // namespace scoop
