/*
 * Adds up the time for which the fan is held and reports when it reaches m_TimeCooling.
 * StartCooling opens the step, a press starts the fan, smoke and sound, and a release calls Rest.
 * Update counts only while m_CanCool says that the step is open and m_IsCooling that a finger is
 * down.
 */
#include "icecream/cone/cooling_state_controller.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particles.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void CoolingStateController::StartCooling() {
    // Show hides the bar through ResetData, so it has to come before the bar is shown below.
    Show();
    for (const Ref<Particles>& smoke : {m_SmokeParticle, m_SmokePotParticle}) {
        smoke->SetActive(true);
        smoke->Clear();
        // Cleared and stopped, so no smoke of an earlier round is seen before the first press.
        smoke->Stop();
    }
    m_CanCool = true;
    m_IsCooling = false;
    m_TxtGuide->SetActive(true);
    m_Bar->SetActive(true);
    m_Fan->SetActive(true);
    // A drag leaves the fan where the finger let go, so a new round puts it back.
    m_Fan->GetNode().SetPosition(m_FanOriginalPos->Position());
    Rest();
}

void CoolingStateController::Show() {
    SetActive(true);
    ResetData();
}

void CoolingStateController::ResetData() {
    StopCoolingSound();
    m_Bar->SetActive(false);
    m_ProgressImage->fillAmount = currentTime = timeToVibrate = 0;
}

void CoolingStateController::DoneCooling() {
    StopCoolingSound();
    m_TxtGuide->SetActive(false);
    m_Bar->SetActive(false);
    m_Fan->SetActive(false);
    m_OnDoneCool();
    m_TutHand->SetActive(false);
    m_SmokeParticle->Stop();
    HidePotParticle();
}

void CoolingStateController::HidePotParticle() { m_SmokePotParticle->SetActive(false); }

void CoolingStateController::StopCoolingSound() {
    if (m_CoolingAudioSource) m_CoolingAudioSource->Stop();
}

void CoolingStateController::OnPointerDown(const PointerEvent& event) {
    m_IsCooling = true;
    if (!m_CanCool) return;
    m_TutHand->SetActive(false);
    m_SmokeParticle->Play();
    m_SmokePotParticle->Play();
    m_Fan->timeScale = 1;
    // Brings the fan under the finger at once, without waiting for the first move.
    OnDrag(event);
    SoundConfig::getInstance().PlaySoundCooling(m_CoolingAudioSource);
}

void CoolingStateController::OnDrag(const PointerEvent& event) { m_Fan->GetNode().SetPosition(event.position); }

void CoolingStateController::OnPointerUp(const PointerEvent&) {
    m_IsCooling = false;
    // After the end a release must not bring back the hand.
    if (m_CanCool) Rest();
}

void CoolingStateController::Update() {
    if (!m_CanCool || !m_IsCooling) return;
    // A release does not set this back: held for 2 seconds and later for 3, the fan reaches the
    // default 5.
    currentTime += Time::Delta();
    m_ProgressImage->fillAmount = Clamp01(currentTime / m_TimeCooling);
    timeToVibrate += Time::Delta();
    if (timeToVibrate >= m_TimeToVibrate) {
        InGameManager::VibrateDevice_Pop();
        timeToVibrate = 0;
    }
    if (currentTime < m_TimeCooling) return;
    // Closed before the event goes out, so the end is reported once.
    m_IsCooling = m_CanCool = false;
    DoneCooling();
}

void CoolingStateController::Rest() {
    // A time scale of 0 freezes the fan in its pose. The pot's steam is not stopped here and goes
    // on between presses.
    m_Fan->timeScale = 0;
    m_TutHand->SetActive(true);
    m_SmokeParticle->Stop();
    StopCoolingSound();
}

}  // namespace scoop
