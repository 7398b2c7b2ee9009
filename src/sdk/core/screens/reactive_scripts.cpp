/*
 * Applies the outcome of a threshold test to sprites and buttons, and scales a node over time.
 */
#include "sdk/core/screens/reactive_scripts.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/button.hpp"

namespace scoop::sdk {

void IntScriptSetSprite::Apply(bool holds) { image->picture = holds ? spriteOn : spriteOff; }

void IntScriptSetInteractable::Apply(bool holds) {
    btn->SetInteractable(holds);
    for (const Ref<Graphic>& graphic : graphics) graphic->color = holds ? colorOn : colorOff;
}

void ActionScriptScaleIn::OnEnable() {
    if (startOnEnable) StartAction();
}

void ActionScriptScaleIn::StartAction() {
    StartRoutine([this]() -> Routine {
        GetNode().SetScale(curve(0));
        for (float elapsed = 0; elapsed < duration;) {
            elapsed += Time::UnscaledDelta();
            co_await NextFrame();
            // The last step can pass 1: at 0.52 of 0.5 seconds the curve gets 1.04, so a curve has
            // to accept that or clamp.
            GetNode().SetScale(curve(elapsed / duration));
        }
    });
}

}  // namespace scoop::sdk
