/*
 * Lets the player cut the frozen sheet line by line. A knife that enters a mark's collider raises
 * m_OnCutCream with the mark's index; the controller then spends that mark and runs ICutCream,
 * which swaps the dragged knife for the animated one. partCutted counts the finished cuts, and the
 * last of them ends the step.
 */
#include "icecream/roll/roll_cut_step_controller.hpp"

#include "engine/core/node.hpp"
#include "engine/rig/rig.hpp"
#include "engine/world/animator.hpp"
#include "engine/world/collider.hpp"
#include "engine/world/sprite.hpp"
#include "icecream/roll/roll_tools.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void RollCut::ResetState() {
    m_CanCut = true;
    ResetAnimation();
    Node& mask = m_SpriteMask->GetNode();
    mask.SetScale({mask.Scale().x, 0});
    mask.SetLocalPosition({mask.LocalPosition().x, 1.5f});
}

void RollCut::ResetAnimation() {
    m_Animator->SetEnabled(false);
    m_Animator->Play("Empty");
}

void RollCut::PlayCutAnim() {
    m_Animator->SetEnabled(true);
    m_Animator->Play("Cut");
}

void RollCut::OnTriggerEnter2D(Collider2D& other) {
    if (m_CanCut && other.GetNode().Tag() == kKnifeTag) m_OnCutCream(m_Index);
}

void RollCutStepController::Awake() {
    for (const Ref<RollCut>& mark : m_RollCutList) mark->m_OnCutCream.Set(this, &RollCutStepController::OnCutCream);
}

void RollCutStepController::ResetData() {
    RollStepController::ResetData();
    partCutted = 0;
    OfferKnife();
    m_Knife->SetActive(false);
    m_CutSound->Stop();
    for (const Ref<RollCut>& mark : m_RollCutList) mark->ResetState();
    ShowHand(true);
    // The hand shows a stroke from the knife to the last line, so the list must not be empty.
    SlideHand(m_KnifeCursor->m_TutPos->Position(), m_RollCutList.back()->GetNode().Position());
}

void RollCutStepController::BeginStep() {
    RollStepController::BeginStep();
    ShowSelectionGuideText("cut_roll_ice_cream_guide");
}

void RollCutStepController::OnCutCream(int index) {
    const auto mark = std::ranges::find(m_RollCutList, index, [](const Ref<RollCut>& cut) { return cut->m_Index; });
    if (mark == m_RollCutList.end()) return;
    DismissHand();
    (*mark)->m_CanCut = false;
    StartRoutine(ICutCream(*mark));
}

Routine RollCutStepController::ICutCream(Ref<RollCut> mark) {
    m_KnifeCursor->GetNode().SetActive(false);
    // The knife cannot be held during a cut, so the next one waits for OfferKnife.
    m_KnifeCursor->SetCanHold(false);
    m_Knife->SetActive(true);
    m_Knife->GetNode().SetPosition(mark->m_BeginCutPos->Position());
    m_Knife->ClearTracks();
    m_Knife->SetAnimation(0, "Cut_ice_cream", false);
    mark->PlayCutAnim();
    SoundConfig::getInstance().PlaySoundShavingCream(m_CutSound);

    // Slightly longer than the mark's Cut state of 0.42 seconds, so the line is open in full by
    // then.
    co_await Seconds(0.5);
    m_Knife->SetActive(false);
    m_CutSound->Stop();
    if (++partCutted < std::ssize(m_RollCutList)) {
        OfferKnife();
    } else {
        HideSelectionGuideText();
        EndStep();
    }
}

void RollCutStepController::OfferKnife() {
    m_KnifeCursor->Offer();
    m_KnifeCursor->GetNode().SetActive(true);
}

// Listeners run before the base class ends the step. They must not call EndStep in reply, or the
// event would be raised again.
void RollCutStepController::EndStep() {
    m_OnDoneCutting();
    RollStepController::EndStep();
}

}  // namespace scoop
