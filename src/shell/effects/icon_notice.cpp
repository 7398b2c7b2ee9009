/*
 * Pulses a node, timing the pulse from one static start time.
 */
#include "shell/effects/icon_notice.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"

namespace scoop {

void IconNotice::OnEnable() {
    if (globalStartTime == 0) globalStartTime = Time::Now();
    // Where the shared rhythm stands now: 1.3 seconds in, with a duration of 0.5, gives 0.3.
    const float phase = std::fmod(std::abs(Time::Now() - globalStartTime), duration);
    GetNode().SetScale(Lerp(scaleMin, scaleMax, Clamp01(phase / duration)));
    scaleTween =
        tween::Scale(GetNode(), scaleMax, duration * 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    scaleTween.Goto(phase);
    scaleTween.Play();
}

}  // namespace scoop
