/*
 * Fades a guide line in and out through its canvas group, and leads a tutorial hand by moving its
 * node and running or freezing its rig. A new fade or hand movement first kills the tween on its
 * target, so the latest call wins. Beginning a step resets both and stops the component's
 * routines. A free coroutine plays one tray animation and numbers its sound cues.
 */
#include "icecream/roll/roll_step_controller.hpp"

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/text/language_utils.hpp"

namespace scoop {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void RollStepController::BeginStep() {
    SetActive(true);
    ResetData();
}

void RollStepController::EndStep() {
    DismissHand();
    SetActive(false);
}

void RollStepController::ResetData() {
    // A fade still waiting out its delay would write over the zero alpha, so it is killed first.
    tween::Kill(m_SelectionGuideCanvasGroup);
    m_SelectionGuideCanvasGroup->alpha = 0;
    StopAllRoutines();
    DismissHand();
}

void RollStepController::ShowSelectionGuideText(const std::string& code) {
    m_SelectionGuideText->SetText(LanguageUtils::GetLocalizeShort(code, LanguageCategory::Gameplay));
    tween::Kill(m_SelectionGuideCanvasGroup);
    tween::Fade(m_SelectionGuideCanvasGroup, 1, kFadeSeconds).SetDelay(kFadeSeconds);
}

void RollStepController::HideSelectionGuideText() {
    tween::Kill(m_SelectionGuideCanvasGroup);
    tween::Fade(m_SelectionGuideCanvasGroup, 0, kFadeSeconds);
}

void RollStepController::PointHand(Vec2 at) {
    tween::Kill(m_TutHand);
    m_TutHand->SetPosition(at);
    m_TutAnim->timeScale = 1;
}

void RollStepController::SlideHand(Vec2 from, Vec2 to) {
    PointHand(from);
    // PointHand has just set this to 1; at 0 the hand's own animation stands still while the tween
    // carries it.
    m_TutAnim->timeScale = 0;
    tween::Move(m_TutHand, to, 1).SetLoops(-1);
}

void RollStepController::ShowHand(bool shown) { m_TutHand->SetActive(shown); }

void RollStepController::DismissHand() {
    tween::Kill(m_TutHand);
    ShowHand(false);
}

Routine PlayOnTray(Ref<Rig> tray, std::string animation, std::function<void(int)> onCue) {
    const Ref<TrackEntry> entry = tray->SetAnimation(0, animation, false);
    entry->mixDuration = 0;
    // The count sits behind a shared pointer because a lambda that is not mutable could not change
    // a plain captured int.
    entry->onEvent.Add(tray.Get(), [onCue, cues = std::make_shared<int>(0)](TrackEntry&, const std::string& name) {
        if (name == "SFX") onCue((*cues)++);
    });
    co_await Until([entry] { return !entry || entry->IsComplete(); });
}

}  // namespace scoop
