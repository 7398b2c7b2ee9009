/*
 * Runs three steps on the tray: chopping, pouring and spreading. Each step hooks its tool's events
 * in Awake, puts its state back in ResetData, and shows a hand hint and guide text in BeginStep.
 * The first two play one tray animation from a routine and then raise their event. The third holds
 * its animation frozen and lets it run only while drags keep coming, so the animation's time is
 * also the player's progress.
 */
#include "icecream/roll/roll_mixing_steps.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "icecream/props/milktea_props.hpp"
#include "icecream/roll/roll_tools.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void RollMixingStepController::Awake() { m_Tool->m_OnTouchCream.Set(this, &RollMixingStepController::TouchCream); }

void RollMixingStepController::ResetData() {
    RollTrayStep::ResetData();
    m_Tool->ResetData();
    m_Tool->SetCanHold(true);
}

void RollMixingStepController::BeginStep() {
    RollTrayStep::BeginStep();
    m_Tool->SetActive(true);
    ShowHand(true);
    SlideHand(m_Tool->GetNode().Position(), m_InteractArea->Position());
    ShowSelectionGuideText("mix_roll_ice_cream_guide");
}

void RollMixingStepController::TouchCream() {
    DismissHand();
    HideSelectionGuideText();
    StartRoutine(IMixCream());
}

Routine RollMixingStepController::IMixCream() {
    m_Tool->SetIdleVisible(false);
    // Holding is blocked until the animation ends, so the player cannot carry the tool off while
    // the routine runs.
    m_Tool->SetCanHold(false);
    m_MakeAnim->ClearTracks();
    co_await PlayOnTray(m_MakeAnim, "Mix_Cream", [](int) { SoundConfig::getInstance().PlaySoundMetalScrapping(); });
    m_Tool->SetIdleVisible(true);
    m_Tool->SetCanHold(true);
    m_OnDoneMix();
    m_Tool->SetActive(false);
}

void RollPourMilkStepController::Awake() {
    // The trigger over the cream is on only between pickup and putdown, and ResetData starts it
    // switched off.
    m_MilkBottle->m_OnPickupBottle.Set(this, [this] { m_InteractArea->SetActive(true); });
    m_MilkBottle->m_OnPutdownBottle.Set(this, [this] { m_InteractArea->SetActive(false); });
    m_MilkBottle->m_OnPourMilk.Set(this, &RollPourMilkStepController::PourMilk);
}

void RollPourMilkStepController::ResetData() {
    RollTrayStep::ResetData();
    m_MilkBottle->GetNode().SetActive(false);
    m_MilkBottle->ResetData();
    m_MilkBottle->SetCanHold(true);
    m_InteractArea->SetActive(false);
    // A reset in the middle of a pour may come before the cue that stops the sound, so it is
    // stopped here too.
    m_PourSound->Stop();
}

void RollPourMilkStepController::BeginStep() {
    RollTrayStep::BeginStep();
    m_MilkBottle->GetNode().SetActive(true);
    m_MilkBottle->Offer();
    ShowHand(true);
    SlideHand(m_MilkBottle->GetNode().Position(), m_InteractArea->Position());
    ShowSelectionGuideText("milk_roll_ice_cream_guide");
}

void RollPourMilkStepController::PourMilk() {
    DismissHand();
    HideSelectionGuideText();
    StartRoutine(IPourMilk());
}

Routine RollPourMilkStepController::IPourMilk() {
    m_MilkBottle->SetCanHold(false);
    m_MilkBottle->SetIdleVisible(false);
    m_MilkBottle->SetActive(false);
    co_await PlayOnTray(m_MakeAnim, "Pour_Milk", Guard([this](int cue) {
                            // Cue 0 starts the pouring sound, and a later one, such as cue 1,
                            // stops it.
                            if (cue > 0) return m_PourSound->Stop();
                            SoundConfig::getInstance().PlaySoundMilktea_PourTea(m_PourSound, false);
                        }));
    co_await Seconds(1);
    m_OnPourMilk();
}

void RollMixMilkStepController::Awake() {
    m_MixTool->m_OnPickupTool.Set(this, &RollMixMilkStepController::OnPickupMixTool);
    m_MixTool->m_OnPutdownTool.Set(this, &RollMixMilkStepController::OnPutdownMixTool);
    m_MixTool->m_OnDragging.Set(this, &RollMixMilkStepController::OnDragging);
    m_MixTool->m_OnTouchCream.Set(this, &RollMixMilkStepController::OnEnterInteractArea);
    m_MixTool->m_OnLeaveCream.Set(this, &RollMixMilkStepController::OnLeaveInteractArea);
}

void RollMixMilkStepController::ResetData() {
    RollTrayStep::ResetData();
    // Before the first BeginStep there is no m_MixEntry; SetMixing, reached from here through
    // Rest, allows for that.
    LeaveCream();
    timeLastDrag = 0;
    m_ProgressImage->fillAmount = 0;
    m_MixTool->GetNode().SetActive(true);
    m_InteractArea->SetActive(false);
}

void RollMixMilkStepController::BeginStep() {
    RollTrayStep::BeginStep();
    m_MixTool->Offer();
    ShowHand(true);
    PointHand(m_MixTool->m_TutPos->Position());
    m_MixEntry = m_MakeAnim->SetAnimation(0, "Mix_Milk", false);
    m_MixEntry->mixDuration = 0;
    m_MixEntry->onComplete.Add(this, [this](TrackEntry&) { OnDoneMix(); });
    // Time scale 0 holds the new animation at its start until OnDragging releases it, so its
    // onComplete can only come from enough dragging.
    SetMixing(false);
    ShowSelectionGuideText("mix_milk_roll_ice_cream_guide");
}

void RollMixMilkStepController::OnPickupMixTool() {
    m_InteractArea->SetActive(true);
    SlideHand(m_MixTool->GetNode().Position(), m_InteractArea->Position());
}

void RollMixMilkStepController::OnPutdownMixTool() {
    LeaveCream();
    m_InteractArea->SetActive(false);
    PointHand(m_MixTool->m_TutPos->Position());
}

void RollMixMilkStepController::OnEnterInteractArea() {
    m_CanMix = true;
    ShowHand(false);
    m_TutMixAnim->SetActive(true);
}

void RollMixMilkStepController::OnLeaveInteractArea() {
    LeaveCream();
    ShowHand(true);
}

void RollMixMilkStepController::OnDragging(const PointerEvent& event) {
    if (!m_CanMix) return;
    // The last position moves only when a drag counts, so slow movement adds up. With the
    // threshold at 0.4, a move of 0.3 pauses the mixing, and another 0.3 the same way measures 0.6
    // and resumes it.
    if (Distance(event.position, lastPointerPosition) <= dragThreshold) return SetMixing(false);
    // Must come before SetMixing(true), so that the sound starts on the change from rest to mixing
    // and not on every drag.
    if (!m_IsMixing) SoundConfig::getInstance().PlaySoundCreamFall(m_CreamSound);
    SetMixing(true);
    timeLastDrag = 0;
    lastPointerPosition = event.position;
}

void RollMixMilkStepController::Update() {
    if (!m_CanMix || !m_MixEntry) return;
    timeLastDrag += Time::Delta();
    // Catches a pointer that has stopped sending drags: once 0.2 seconds, by default, pass without
    // a counted drag, the animation and the sound both stop.
    if (timeLastDrag >= m_TimeToCheckDrag) Rest();
    // An animation 4 seconds long that has reached 1 second fills 0.25 of the bar.
    m_ProgressImage->fillAmount = m_MixEntry->AnimationTime() / m_MixEntry->Length();
}

void RollMixMilkStepController::OnDoneMix() {
    // Clearing m_CanMix here keeps later drags and updates away from the finished animation.
    LeaveCream();
    m_InteractArea->SetActive(false);
    m_MixTool->GetNode().SetActive(false);
    DismissHand();
    HideSelectionGuideText();
    m_OnDoneMix();
}

void RollMixMilkStepController::SetMixing(bool mixing) {
    m_IsMixing = mixing;
    if (m_MixEntry) m_MixEntry->timeScale = mixing ? m_MixTimeScale : 0;
}

void RollMixMilkStepController::Rest() {
    SetMixing(false);
    m_CreamSound->Stop();
}

void RollMixMilkStepController::LeaveCream() {
    m_CanMix = false;
    Rest();
    m_TutMixAnim->SetActive(false);
}

void RollMixMilkStepController::ShowBar(bool shown) {
    if (m_ProgressImage) m_ProgressImage->GetNode().Parent()->SetActive(shown);
}

}  // namespace scoop
