/*
 * Covers the screen around an ad and takes the cover away afterwards. LoadingIn shows the chosen
 * variant, blocks input, fades in and holds; LoadingOut waits, runs the caller's action under the
 * cover, then releases input and hides. Both read m_IsIap, which LoadingIn sets, so LoadingIn
 * comes first.
 */
#include "sdk/core/screens/loading_transition.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/graphic.hpp"

namespace scoop::sdk {
namespace {

constexpr int kSortingOrder = 999;
constexpr float kFadeSeconds = 0.3f;

Routine Fade(Ref<CanvasGroup> group, float from, float to) {
    // The group is tested each frame, so the fade ends if the group goes away.
    for (float elapsed = 0; elapsed < kFadeSeconds && group;) {
        elapsed += Time::UnscaledDelta();
        // The clamp makes the last step land on the target: 0.35 of 0.3 seconds counts as 1.
        group->alpha = Lerp(from, to, Clamp01(elapsed / kFadeSeconds));
        co_await NextFrame();
    }
}

}  // namespace

void LoadingTransition::Awake() {
    if (!loadingAds && GetNode().ChildCount() > 0) loadingAds = GetNode().Child(0);
    CheckRegister();
}

void LoadingTransition::OnEnable() {
    // With the default delay of 1 the safety hide comes after 3 seconds, later than the fade and
    // hold of 1.3.
    if (!TurnOffForceHide) After(RealSeconds(2 * delay_after_in_load_before_ads.Value() + 1), [this] { Hide(); });
}

void LoadingTransition::Register() {
    m_Registered = true;
    Instance = this;
    GetNode().Require<Canvas>().sortingOrder = kSortingOrder;
    GetNode().KeepAcrossScenes();
    Hide();
}

void LoadingTransition::CheckRegister() {
    if (!m_Registered) Register();
}

Routine LoadingTransition::LoadingIn(int index, bool isIap) {
    m_IsIap = isIap;
    Show(index);
    if (loadingAds) loadingAds->SetActive(!isIap);
    if (loadingIap) loadingIap->SetActive(isIap);
    canvasGroup->alpha = 0;
    graphicRaycaster->SetEnabled(true);
    // Leaves the alpha at 0 with the catcher enabled: nothing is seen, but input is blocked.
    if (!fadeIn || !VariantFades()) co_return;
    const float hold = delay_after_in_load_before_ads.Value();
    co_await Fade(canvasGroup, 0, 1);
    co_await RealSeconds(hold);
}

Routine LoadingTransition::LoadingOut(Action actionAfterShow) {
    const Ref<LoadingTransition> self = this;
    co_await (fadeOut ? RealSeconds(delay_after_ads_to_action.Value()) : EndOfFrame());
    // Runs before the catcher is released and the fade begins, so the cover still hides what the
    // action changes.
    if (actionAfterShow) actionAfterShow();
    self->graphicRaycaster->SetEnabled(false);
    if (fadeOut && VariantFades()) co_await Fade(canvasGroup, 1, 0);
    self->Hide();
}

}  // namespace scoop::sdk
