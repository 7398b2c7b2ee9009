/*
 * Leads the player through curling every strip and then tapping each roll into the cup. One knife
 * serves all strips, so isCurling lets a single strip curl at a time. When creamCurled reaches the
 * number of strips, the knife is put away and the rolls become collectable. Each tapped roll jumps
 * to the cup, and the step ends when the last one has landed.
 */
#include "icecream/roll/roll_put_cream_step_controller.hpp"

#include "engine/render/layout_mark.hpp"
#include "engine/render/particles.hpp"
#include "engine/tween/tween.hpp"
#include "engine/world/sprite.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/roll/roll_ice_cream_controller.hpp"
#include "icecream/roll/roll_part.hpp"
#include "icecream/roll/roll_tools.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void RollPutCreamStepController::Awake() {
    m_KnifeCursor->m_OnPutdownTool.Set(this, &RollPutCreamStepController::ReturnTool);
    for (const Ref<RollPart>& part : m_RawCreamList) {
        part->m_OnTouchToCurl.Set(this, &RollPutCreamStepController::OnBeginCurl);
        part->m_OnDoneCurling.Set(this, &RollPutCreamStepController::OnDoneCurling);
        part->m_OnTouchToCollect.Set(this, &RollPutCreamStepController::OnCollectIceCream);
    }
}

void RollPutCreamStepController::ResetData() {
    RollStepController::ResetData();
    creamCurled = creamCollected = 0;
    isCurling = false;
    m_KnifeCursor->Offer();
    m_KnifeCursor->GetNode().SetActive(true);
    ReturnTool();
    for (const Ref<RollPart>& part : m_RawCreamList) part->ResetData();
    ShowHand(true);
    // The list must not be empty: its last strip is the target of this hint, and its first is used
    // in ToCollectState.
    SlideHand(m_ToolOriginalPos->Position(), m_RawCreamList.back()->GetNode().Position());
}

void RollPutCreamStepController::BeginStep() {
    RollStepController::BeginStep();
    ShowSelectionGuideText("curl_roll_ice_cream_guide");
}

RollPart* RollPutCreamStepController::FindPart(int index) const {
    // Events carry m_Index, which need not match the place in the list, so the strip is searched
    // for; callers must handle null.
    for (const Ref<RollPart>& part : m_RawCreamList)
        if (part->m_Index == index) return part.Get();
    return nullptr;
}

void RollPutCreamStepController::ReturnTool() { m_KnifeCursor->GetNode().SetPosition(m_ToolOriginalPos->Position()); }

void RollPutCreamStepController::OnBeginCurl(int index) {
    RollPart* part = FindPart(index);
    if (isCurling || !part || !part->m_CanCurl) return;
    isCurling = true;
    part->EnterCurlState();
    m_KnifeCursor->EnterCurlState(*part);
    // The curling gesture is shown only until the first strip is done.
    if (creamCurled == 0) SlideHand(part->m_StartPoint->Position(), part->m_EndPoint->Position());
}

void RollPutCreamStepController::OnDoneCurling() {
    DismissHand();
    SoundConfig::getInstance().PlaySoundItemDrop();
    // With five strips, the fifth call raises the count from 4 to 5 and leaves here. isCurling
    // then stays true, so no curl can begin until ResetData.
    if (++creamCurled >= std::ssize(m_RawCreamList)) return ToCollectState();
    isCurling = false;
    m_KnifeCursor->ExitCurlState();
}

void RollPutCreamStepController::ToCollectState() {
    m_KnifeCursor->GetNode().SetActive(false);
    m_KnifeCursor->SetCanHold(false);
    ShowSelectionGuideText("put_roll_ice_cream_guide");
    for (const Ref<RollPart>& part : m_RawCreamList) part->m_CanCollect = true;
    ShowHand(true);
    PointHand(m_RawCreamList.front()->m_RollFinalContainer->Position());
}

void RollPutCreamStepController::OnCollectIceCream(int index) {
    RollPart* part = FindPart(index);
    if (!part || !part->m_CanCollect) return;
    // Cleared on the tap and not on landing, so a second tap during the flight cannot start
    // another jump or count the roll twice.
    part->m_CanCollect = false;
    DismissHand();
    InGameManager::VibrateDevice_Pop();
    SoundConfig::getInstance().PlaySoundItemPick();

    constexpr float kArc = 1.4f;
    Node& roll = part->m_RollFinal->GetNode();
    roll.SetRotation(90);
    // On its way it passes over the cup, as it is meant to; the part puts it back among the rest when it is reset.
    if (!roll.Get<LayoutMark>()) roll.Add<LayoutMark>(LayoutRole::Overlay);
    tween::Jump(roll, m_RollIceCream->m_Opening->Position(), kArc, 1, 0.5f).OnComplete(Guard([this, &roll] {
        OnRollArrived(roll);
    }));
}

void RollPutCreamStepController::OnRollArrived(Node& roll) {
    roll.SetActive(false);
    // Counted on landing, so the cup fills in order of arrival whichever rolls were tapped first.
    m_RollIceCream->ShowCream(++creamCollected);

    Node& cup = m_RollIceCream->GetNode();
    // Rolls can land close together, so the earlier punch is ended before a new one works on the
    // same scale.
    tween::Kill(cup, true);
    tween::PunchScale(cup, {0.1f, -0.1f}, 0.35f, 6);
    m_LandingSparkles->Play();
    SoundConfig::getInstance().PlaySoundPutIngredient();
    // Several rolls may be in flight at once, so the end is judged by landings and not by taps.
    if (creamCollected >= std::ssize(m_RawCreamList)) EndStep();
}

void RollPutCreamStepController::EndStep() {
    HideSelectionGuideText();
    // Listeners are told before the base class closes the step.
    m_OnDonePutIceCream();
    RollStepController::EndStep();
}

}  // namespace scoop
