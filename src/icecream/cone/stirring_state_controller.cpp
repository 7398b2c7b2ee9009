/*
 * Runs the pot's stirring clips only while the finger keeps moving. StartStirring sets three
 * tracks and leaves them frozen; OnDrag sets them going through SetStirring, and Update freezes
 * them again once no drag has counted for m_TimeToCheckDrag. The colour track is both picture and
 * clock: its position fills the bar, and its end calls DoneStirring, which raises
 * m_OnDoneStirring.
 */
#include "icecream/cone/stirring_state_controller.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particles.hpp"
#include "engine/rig/rig.hpp"

namespace scoop {
namespace {

constexpr int kSpoonTrack = 3;

}  // namespace

void StirringStateController::StartStirring() {
    ResetData();
    SetActive(true);
    m_StirGuide->SetActive(true);
    m_CanStir = true;
    m_BubbleParticle->SetActive(true);
    m_BubbleParticle->Clear();

    m_ColorChangeTrack = m_PotAnim->SetAnimation(1, "1_stir_color_change", false);
    m_ColorChangeTrack->mixDuration = 0;
    m_StirringTrack = m_PotAnim->SetAnimation(2, "1_stir", true);
    m_StirSpoonTrack = m_PotAnim->SetAnimation(kSpoonTrack, "1_stir_spoon", true);
    // A 10 s colour clip with m_TimeStirring at 5 gives 2, and all three tracks run at that speed.
    stirTimeScale = m_ColorChangeTrack->Length() / m_TimeStirring;
    SetStirring(false);
}

void StirringStateController::ResetData() {
    m_CanStir = m_IsStirring = false;
    timeLastDrag = 0;
    m_Tut->SetActive(true);
    m_ProgressImage->fillAmount = 0;
}

void StirringStateController::DoneStirring() {
    m_CanStir = false;
    m_StirGuide->SetActive(false);
    SetStirring(false);
    m_PotAnim->SetEmptyAnimation(kSpoonTrack, 0);
    m_OnDoneStirring();
    m_Tut->SetActive(false);
    m_BubbleParticle->Clear();
}

void StirringStateController::HideBubbleParticle() { m_BubbleParticle->SetActive(false); }

void StirringStateController::OnPointerDown(const PointerEvent& event) {
    SetStirring(false);
    lastPointerPosition = event.position;
    m_OnStartStirring();
}

void StirringStateController::OnDrag(const PointerEvent& event) {
    if (!m_CanStir) return;
    // The distance is measured from the last point that counted, so slow moves add up: at a
    // threshold of 0.1, a drag of 0.06 stops the stirring, and another 0.06 the same way makes
    // 0.12 and starts it.
    SetStirring(Distance(event.position, lastPointerPosition) > dragThreshold);
    if (!m_IsStirring) return;
    timeLastDrag = 0;
    m_Tut->SetActive(false);
    lastPointerPosition = event.position;
}

void StirringStateController::OnPointerUp(const PointerEvent&) {
    if (m_IsStirring) Pause();
}

void StirringStateController::Update() {
    if (!m_CanStir || !m_IsStirring) return;
    timeLastDrag += Time::Delta();
    if (timeLastDrag >= m_TimeToCheckDrag) return Pause();
    m_ProgressImage->fillAmount = m_ColorChangeTrack->AnimationTime() / m_ColorChangeTrack->Length();
    if (m_ColorChangeTrack->IsComplete()) DoneStirring();
}

void StirringStateController::SetStirring(bool stirring) {
    m_IsStirring = stirring;
    // OnPointerDown comes here without checking m_CanStir, so the tracks may still be null.
    for (const Ref<TrackEntry>& track : {m_ColorChangeTrack, m_StirringTrack, m_StirSpoonTrack})
        if (track) track->timeScale = stirring ? stirTimeScale : 0;
    if (!stirring)
        m_BubbleParticle->Stop();
    else if (!m_BubbleParticle->IsPlaying())
        m_BubbleParticle->Play();
}

void StirringStateController::Pause() {
    SetStirring(false);
    m_Tut->SetActive(true);
}

}  // namespace scoop
