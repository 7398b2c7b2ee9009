/*
 * Drives small animations and a time stop from the components' enable and disable calls. The fade
 * and the snapping turn are endless routines that end when OnDisable stops them, while the smooth
 * turn advances in Update.
 */
#include "sdk/core/screens/animation_scripts.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"

namespace scoop::sdk {

void FadeScript::OnEnable() {
    // Hides the image during the first delay. The check on time also keeps Pulse from dividing by
    // zero.
    img->color.a = 0;
    if (time > 0) StartRoutine(Pulse());
}

Routine FadeScript::Pulse() {
    co_await RealSeconds(delay);
    bool forward = true;
    for (float elapsed = 0;;) {
        elapsed += Time::Delta();
        const float progress = Clamp01(elapsed / time);
        img->color.a = Lerp(fromTo.x, fromTo.y, forward ? progress : 1 - progress);
        if (elapsed < time) {
            co_await NextFrame();
        } else {
            // Carries the overshoot over: with a time of 1 and an elapsed of 1.02, the next phase
            // starts from 0.02.
            elapsed -= time;
            // The exchange yields the direction just finished and flips it for the next phase.
            co_await RealSeconds(std::exchange(forward, !forward) ? delayEach.x : delayEach.y);
        }
    }
}

void RotateScriptSmooth::Update() {
    GetNode().SetRotation(GetNode().Rotation() + degreesPerSecond * Time::UnscaledDelta());
}

void RotateScriptSnap::OnEnable() {
    StartRoutine([this]() -> Routine {
        for (;;) {
            co_await RealSeconds(time);
            GetNode().SetRotation(GetNode().Rotation() + angle);
        }
    });
}

void StopTime::OnEnable() {
    m_Last = Time::Scale();
    Time::SetScale(0);
}

void StopTime::OnDisable() { Time::SetScale(m_Last); }

}  // namespace scoop::sdk
