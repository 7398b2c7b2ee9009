/*
 * Swirls cream up the cone while the finger is held down, by running and freezing one cone clip.
 * StartPouring resets the step and arms it with m_CanPour. A press then sets the clip going, a
 * release stops it, and Update adds up the held time across presses. When that reaches
 * m_TimePouring, DonePouring closes the lever and raises m_OnDonePouring.
 */
#include "icecream/cone/pour_cream_controller.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

enum Track { kConeTrack = 1, kStreamTrack, kLeverTrack };

}  // namespace

void PourCreamController::StartPouring() {
    Show();
    m_ConeCreamTrack = m_MachineCream->SetAnimation(kConeTrack, "2_waffle_cone", false);
    m_ConeCreamTrack->timeScale = 0;
    // Makes the clip last exactly m_TimePouring of holding: a 2 s clip over 4 s runs at 0.5.
    pourTimeScale = m_ConeCreamTrack->Length() / m_TimePouring;
    m_CanPour = true;
    // Must follow Show, whose ResetData hides the bar.
    ShowGuides(true);
}

void PourCreamController::Show() {
    ResetData();
    SetActive(true);
}

void PourCreamController::ResetData() {
    m_Bar->SetActive(false);
    StopPourCreamSound();
    m_ProgressImage->fillAmount = currentTime = 0;
    // A finger that was still down when the step was last hidden never reported its release.
    m_IsPouring = false;
}

void PourCreamController::DonePouring() {
    ShowGuides(false);
    CloseLever();
    m_OnDonePouring();
}

void PourCreamController::StopPourCreamSound() {
    if (m_PourCreamSound) m_PourCreamSound->Stop();
}

void PourCreamController::OnPointerDown(const PointerEvent&) {
    m_IsPouring = true;
    if (!m_CanPour) return;
    m_TutHand->SetActive(false);
    m_MachineCream->SetAnimation(kStreamTrack, "2_pour_cream_start", false);
    m_MachineCream->AddAnimation(kStreamTrack, "2_pour_cream_loop", true);
    m_MachineCream->SetAnimation(kLeverTrack, "2_lever_on", false);
    SoundConfig::getInstance().PlaySoundMachineLever();
    SoundConfig::getInstance().PlaySoundPourCream(m_PourCreamSound);
    m_ConeCreamTrack->timeScale = pourTimeScale;
}

void PourCreamController::OnPointerUp(const PointerEvent&) {
    m_IsPouring = false;
    // Once the cone is full m_CanPour is already false, so lifting the finger neither brings the
    // hand back nor closes the lever twice.
    if (!m_CanPour) return;
    m_TutHand->SetActive(true);
    CloseLever();
    m_ConeCreamTrack->timeScale = 0;
    InGameManager::VibrateDevice_Pop();
}

void PourCreamController::Update() {
    if (!m_CanPour || !m_IsPouring) return;
    currentTime += Time::Delta();
    m_ProgressImage->fillAmount = Clamp01(currentTime / m_TimePouring);
    if (currentTime < m_TimePouring) return;
    // Cleared before DonePouring raises its event, so that a listener calling StartPouring at once
    // does not have m_CanPour switched off again.
    m_IsPouring = m_CanPour = false;
    DonePouring();
}

void PourCreamController::ShowGuides(bool show) {
    for (const Ref<Node>& guide : {m_Bar, m_TutHand, m_TextTut}) guide->SetActive(show);
}

void PourCreamController::CloseLever() {
    m_MachineCream->SetAnimation(kStreamTrack, "2_pour_cream_end", false);
    m_MachineCream->SetAnimation(kLeverTrack, "2_lever_off", false);
    StopPourCreamSound();
    SoundConfig::getInstance().PlaySoundMachineLever();
}

}  // namespace scoop
