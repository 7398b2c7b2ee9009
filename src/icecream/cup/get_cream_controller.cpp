/*
 * Turns the events of the spoon and the tubs into scoops in the cup. Lifting the spoon opens the
 * tubs; a tub then reports that scooping has begun, and later that the scoop is up, which loads
 * the spoon. When the spoon reports a landing, the cream goes into the next slot and the following
 * outline appears. Creams are passed along by their index, and m_CurrentCreamIndex keeps it from
 * lifting to landing.
 */
#include "icecream/cup/get_cream_controller.hpp"

#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "icecream/cup/base_make_ice_cream_controller.hpp"
#include "icecream/cup/cream_spoon_script.hpp"
#include "icecream/cup/ice_cream_controller.hpp"
#include "icecream/cup/ice_cream_raw.hpp"
#include "icecream/cup/two_rows.hpp"
#include "icecream/making/progress_steps.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

// The spoon and the list of tubs must be filled in before this runs, as handlers are added only to
// what is there.
void GetCreamController::Awake() {
    m_Spoon->m_OnPickUpSpoon.Add(this, &GetCreamController::OnPickUpSpoon);
    m_Spoon->m_OnPutDownSpoon.Add(this, &GetCreamController::OnPutDownSpoon);
    m_Spoon->m_OnDonePutting.Add(this, &GetCreamController::OnDonePuttingCream);
    for (const Ref<IceCreamRaw>& tub : m_ListCreamTray) {
        tub->m_OnGettingIceCream.Add(this, &GetCreamController::OnGettingIceCream);
        tub->m_OnPickCreamUp.Add(this, &GetCreamController::OnPickUpCream);
        tub->m_OnLeaveIceCream.Add(this, &GetCreamController::OnLeavingIceCream);
    }
}

void GetCreamController::ResetData() {
    m_IsSpooningCream = isFinishedTut = false;
    m_CurrentCreamIndex = -1;
    // Resetting the spoon this way doesn't raise m_OnPutDownSpoon; only the end of a drag does.
    m_Spoon->ResetData();
    tween::Kill(m_HandTutorial->GetNode());
}

void GetCreamController::StartPuttingCream(std::vector<const ICCreamSO*> listCream,
                                           IceCreamController& iceCreamController) {
    m_IceCreamController = iceCreamController;
    m_Spoon->m_RectCreamPlacement = iceCreamController.m_IceCreamPlacement;
    m_ListCream = std::move(listCream);
    SetActive(true);
    ResetData();
    FillTubs();

    m_ProgressStep->maxStep = kCupSlots;
    m_ProgressStep->SetSteps(0);
    // Slots count from 1 and outlines from 0, so slot 1 goes with outline 0 below.
    m_IceCreamSlot = 1;
    iceCreamController.SetEnableHollow(true);
    iceCreamController.SetEnableHollowImg(0);

    m_Spoon->SetActive(true);
    m_HandTutorial->SetActive(true);
    // The hand points to the second tub when there are two or more, otherwise to the only one.
    m_GoalCream = m_ListCreamTray.at(m_ListCream.size() >= 2 ? 1 : 0)->GetNode();
    RestHand();
}

void GetCreamController::FillTubs() {
    for (std::size_t i = 0; i < m_ListCreamTray.size(); ++i) {
        IceCreamRaw& tub = *m_ListCreamTray[i];
        tub.SetActive(i < m_ListCream.size());
        if (i >= m_ListCream.size()) continue;
        tub.SetIceCream(*m_ListCream[i]);
        // Undoes the shrinking to 0 at the end of an earlier round.
        tub.GetNode().SetScale(1);
        tub.GetNode().SetAnchoredPosition(PlaceInTwoRows(i, m_ListCream.size(), m_XPos, m_MaxYPos, m_MinYPos));
    }
}

void GetCreamController::AllowScooping(bool allow) {
    for (const Ref<IceCreamRaw>& tub : m_ListCreamTray) tub->EnableGetCream(allow);
}

void GetCreamController::OnPickUpSpoon() {
    AllowScooping(true);
    if (!isFinishedTut) SweepHand(m_Spoon->GetNode(), *m_GoalCream);
}

void GetCreamController::OnPutDownSpoon() {
    AllowScooping(false);
    for (const Ref<IceCreamRaw>& tub : m_ListCreamTray) tub->Rest();
    m_IsSpooningCream = false;
    m_CurrentCreamIndex = -1;
    if (!isFinishedTut) RestHand();
}

void GetCreamController::OnGettingIceCream(int index) {
    m_IsSpooningCream = true;
    m_Spoon->PlayAnimScooping();
    // The cream is looked up by its own index, which need not be its position in the list.
    for (const ICCreamSO* cream : m_ListCream)
        if (cream->index == index) m_Spoon->SetIceCream(*cream, false);
    // The other tubs close, so that sweeping across one can't start a second scoop.
    for (const Ref<IceCreamRaw>& tub : m_ListCreamTray)
        if (tub->CreamIndex() != index) tub->EnableGetCream(false);
}

void GetCreamController::OnPickUpCream(int index) {
    if (index < 0) return;
    m_CurrentCreamIndex = index;
    // From here on the spoon's OnDrag may report a landing. All tubs then stay closed until this
    // scoop lands or the spoon is picked up anew.
    m_Spoon->isHavingIceCream = true;
    AllowScooping(false);
    if (isFinishedTut) return;
    for (const Ref<IceCreamRaw>& tub : m_ListCreamTray) {
        if (tub->IsActive() && tub->CreamIndex() == index)
            SweepHand(tub->GetNode(), *m_IceCreamController->m_IceCreamPlacement);
    }
}

void GetCreamController::OnLeavingIceCream() {
    // Once scooping has begun, leaving a tub doesn't cancel it; the flag falls on landing or when
    // the spoon is put down.
    if (m_IsSpooningCream) return;
    m_Spoon->ResetIceCream();
    m_Spoon->ResetAnim();
}

void GetCreamController::OnDonePuttingCream() {
    if (m_CurrentCreamIndex == -1) return;
    m_IsSpooningCream = false;
    m_Controller->ChooseCreamForSlot(m_CurrentCreamIndex, m_IceCreamSlot);
    // Passes the slot just filled and then moves on: the first landing shows one step and makes
    // slot 2 the next.
    m_ProgressStep->SetSteps(m_IceCreamSlot++);
    if (m_IceCreamSlot > kCupSlots) {
        m_IceCreamController->SetEnableHollow(false);
        m_Spoon->SetActive(false);
        // The Done button needs their place.
        for (const Ref<IceCreamRaw>& tub : m_ListCreamTray) tween::Scale(tub->GetNode(), 0, 0.3f).SetEase(Ease::InBack);
        m_OnDonePutIceCream();
    } else {
        m_IceCreamController->SetEnableHollowImg(m_IceCreamSlot - 1);
        // A spoon still in the hand may scoop again at once; otherwise the tubs wait for the next
        // pick-up.
        AllowScooping(m_Spoon->m_IsHolding);
    }

    isFinishedTut = true;
    tween::Kill(m_HandTutorial->GetNode());
    m_HandTutorial->SetActive(false);
    SoundConfig::getInstance().PlaySoundIceCreamScoop();
}

void GetCreamController::RestHand() {
    tween::Kill(m_HandTutorial->GetNode());
    m_HandTutorial->timeScale = 1;
    // Reads the spoon's current position, so the spoon has to be back in its place before this
    // call.
    m_HandTutorial->GetNode().SetPosition(m_Spoon->GetNode().Position());
}

void GetCreamController::SweepHand(const Node& from, const Node& to) {
    Node& hand = m_HandTutorial->GetNode();
    tween::Kill(hand);
    // The hand's own animation stands still while it is moved. The move repeats without end until
    // it is killed, and both ends are read once, so it doesn't follow a moving spoon.
    m_HandTutorial->timeScale = 0;
    hand.SetPosition(from.Position());
    tween::Move(hand, to.Position(), 1).SetLoops(-1);
}

}  // namespace scoop
