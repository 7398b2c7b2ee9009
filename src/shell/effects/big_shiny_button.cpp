/*
 * Loops a swell and a shine on a button and breaks off while it is pressed. Awake records the
 * resting scale that the tweens work from; OnPointerDown stops the loop and shrinks the target,
 * and OnPointerUp restores it and starts over.
 */
#include "shell/effects/big_shiny_button.hpp"

#include "engine/core/node.hpp"
#include "engine/render/effects.hpp"
#include "engine/ui/button.hpp"

namespace scoop {

void BigShinyButton::Awake() { firstScale = GetNode().Scale(); }

void BigShinyButton::OnEnable() {
    StopEffect();
    PlayEffect();
}

void BigShinyButton::PlayEffect() {
    if (!m_Active) return;
    if (shinyComp) {
        shinyComp->Stop();
        shinyComp->Play();
    }
    animSequence.Kill(true);
    // The delay is inside the loop, so by default one round lasts 1 + 0.2 + 2 + 0.2 = 3.4 seconds.
    // It also gives the release tween its 0.1 seconds to finish before the next swell.
    animSequence = tween::Sequence(this)
                       .AppendInterval(delayAnim)
                       .Append(tween::Scale(Target(), firstScale * scale, 0.2f))
                       .AppendInterval(2)
                       .Append(tween::Scale(Target(), firstScale, 0.2f))
                       .SetLoops(-1);
}

void BigShinyButton::StopEffect() {
    if (shinyComp) shinyComp->Stop();
    animSequence.Kill(true);
    Target().SetScale(firstScale);
}

void BigShinyButton::OnPointerDown(const PointerEvent&) {
    const auto* button = GetNode().Get<Button>();
    if (!m_Active || !button || !button->IsEnabled()) return;
    StopEffect();
    tween::Scale(Target(), firstScale * 0.9f, duration).SetUnscaled(ignoreTimeScale);
}

void BigShinyButton::OnPointerUp(const PointerEvent&) {
    if (!m_Active || !GetNode().Get<Button>()) return;
    tween::Scale(Target(), firstScale, duration).SetUnscaled(ignoreTimeScale);
    PlayEffect();
}

}  // namespace scoop
