/*
 * Runs the steps of making a drink, from the toppings to the straw. The base class opens and
 * closes a step's props, shows the drop zone while something is carried, and moves the tutorial
 * hand. The derived steps connect their props' events in Awake; a successful put starts the cup's
 * animation, closes the props and reports to the step's own event. For the toppings that report is
 * immediate, while the other steps wait for the animation through PutAndWait.
 */
#include "modes/lunch_milktea/milktea/milktea_step_controllers.hpp"

#include "engine/core/node.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"
#include "icecream/props/milktea_utils.hpp"
#include "modes/lunch_milktea/milktea/milktea_cup.hpp"
#include "modes/lunch_milktea/milktea/milktea_game_controller.hpp"

namespace scoop {
namespace {

// Finds the first prop whose given field has the value, so the same search works by index and by
// type. No match gives null, which the callers check.
template <class Prop, class Value>
Ref<Prop> PropWith(const std::vector<Ref<Prop>>& props, Value Prop::*field, Value value) {
    for (const Ref<Prop>& prop : props)
        if ((*prop).*field == value) return prop;
    return nullptr;
}

}  // namespace

void MilkteaStepController::ResetData() {
    StopAllRoutines();
    HideHand();
    m_MilkTeaObject->SetActive_Hollow(false);
    for (const auto& prop : Props()) {
        prop->ResetData();
        // Undoes the lock that Guide puts on all props but one.
        prop->SetCanHold(true);
    }
}

void MilkteaStepController::SetActive(bool active) {
    for (const auto& prop : Props()) prop->SetActive(active);
}

void MilkteaStepController::SetImgActive(bool active) {
    for (const auto& prop : Props()) prop->SetActiveColor(active);
}

void MilkteaStepController::BeginStep() {
    // The order matters: Guide narrows the choice to one prop, and a reset after it would open all
    // of them again.
    ResetData();
    SetActive(true);
    Guide();
}

void MilkteaStepController::EndStep() {
    SetActive(false);
    HideHand();
}

// Teaches the step during the first game, and does nothing without an order or a target. Only the
// wanted prop can be held and keeps its colour, so a guided player cannot make a wrong drink.
void MilkteaStepController::Guide() {
    const auto& order = MilkteaGameController::CustomerOrder();
    if (!MilkteaGameController::IS_FIRST_TIME_PLAY() || !order) return;
    const Ref<MilkteaProp> wanted = TutorialTarget(*order);
    if (!wanted) return;
    for (const auto& prop : Props()) {
        prop->SetCanHold(prop == wanted);
        prop->SetActiveColor(prop == wanted);
    }
    m_TutOriginalPos = wanted->m_TutPos;
    m_TutHand->SetActive(true);
    RestHand();
}

// Where the dragging hand sets out. Milk, lid and straw replace it with the prop's own position,
// while the tapping hand rests at m_TutPos in every step.
Vec2 MilkteaStepController::HandStart() const { return m_TutOriginalPos->Position(); }

void MilkteaStepController::OnPickup() {
    m_MilkTeaObject->SetActive_Hollow(true);
    if (!m_TutHand->IsActive()) return;
    // The tap is stopped before the hand begins to show the way to the cup, one second a trip,
    // starting over without end until it is killed.
    m_TutAnim->ClearTracks();
    m_TutHand->SetPosition(HandStart());
    tween::Move(m_TutHand, m_MilkTeaObject->m_InteractArea->Position(), 1).SetLoops(-1, LoopType::Restart);
}

// The prop was let go without being used: the zone closes, and the hand goes back to tapping where
// it was.
void MilkteaStepController::OnPutdown() {
    m_MilkTeaObject->SetActive_Hollow(false);
    if (m_TutHand->IsActive()) RestHand();
}

void MilkteaStepController::OnPut() {
    m_MilkTeaObject->SetActive_Hollow(false);
    HideHand();
}

// The props are closed at once, so nothing can be put a second time while the cup's animation
// plays. The delay is chosen by each step and must outlast the sounds that the cup times itself:
// the lid's pop comes at 0.2 of its 0.5 seconds, the ice's clink at 0.5 of 2.
void MilkteaStepController::PutAndWait(double seconds, Action then) {
    OnPut();
    SetActive(false);
    After(Seconds(seconds), std::move(then));
}

void MilkteaStepController::RestHand() {
    // The dragging loop has no end of its own and would pull the hand away from its resting place.
    tween::Kill(m_TutHand);
    m_TutHand->SetPosition(m_TutOriginalPos->Position());
    m_TutAnim->SetAnimation(0, "tap", true);
}

void MilkteaStepController::HideHand() {
    tween::Kill(m_TutHand);
    m_TutHand->SetActive(false);
}

void MilkteaPutToppingController::Awake() {
    // All trays share the same three handlers, which tell them apart by the index passed in.
    for (const auto& tray : m_ToppingTrays) {
        tray->m_OnPickupTopping.Set(this, &MilkteaPutToppingController::OnPickupTopping);
        tray->m_OnPutdownTopping.Set(this, &MilkteaPutToppingController::OnPutdownTopping);
        tray->m_OnPutTopping.Set(this, &MilkteaPutToppingController::PutTopping);
    }
}

void MilkteaPutToppingController::ResetData() {
    MilkteaStepController::ResetData();
    // Must be cleared for every new drink, since TutorialTarget reads the order afresh only while
    // haveBottom is false.
    haveTop = haveBottom = false;
    currentPos = 1;
}

Ref<MilkteaToppingTray> MilkteaPutToppingController::Tray(int index) const {
    return PropWith(m_ToppingTrays, &MilkteaToppingTray::m_Index, index);
}

Ref<MilkteaProp> MilkteaPutToppingController::TutorialTarget(const MilkTeaModel& order) {
    // Both targets are fixed before the first topping, and the second call merely moves on to the
    // top one. A topping without a tray becomes 0, for which Tray finds nothing, so Guide stays
    // silent. The order must hold two toppings, or at() throws.
    if (!haveBottom) {
        const auto trayOf = [this](MilkTea_Topping topping) {
            const auto tray = PropWith(m_ToppingTrays, &MilkteaToppingTray::toppingType, topping);
            return tray ? tray->m_Index : 0;
        };
        targetBottom = trayOf(order.toppingIndexes.at(0));
        targetTop = trayOf(order.toppingIndexes.at(1));
    }
    return Tray(haveBottom ? targetTop : targetBottom);
}

void MilkteaPutToppingController::OnPickupTopping(int index) {
    if (Tray(index)) OnPickup();
}

void MilkteaPutToppingController::PutTopping(int index) {
    const auto chosen = Tray(index);
    if (!chosen) return;
    const MilkTea_Topping topping = chosen->toppingType;
    OnPut();
    // The first topping goes to position 1, the bottom, and the second to 2, the top.
    m_MilkTeaObject->SetTopping(topping, currentPos, false);
    (currentPos == 1 ? haveBottom : haveTop) = true;
    // One of each kind.
    for (const auto& tray : m_ToppingTrays) {
        // Putting a boba closes all the boba trays and leaves the jellies, and the other way
        // round, so the second topping is of the other kind.
        if (MilkteaUtils::MilkTea_IsJelly(tray->toppingType) != MilkteaUtils::MilkTea_IsJelly(topping)) continue;
        tray->SetActive(false);
        tray->SetCanSpoon(false);
    }
    ++currentPos;
    // OnPut has hidden the hand, so Guide is called again to bring it to the second tray.
    if (!CheckDone()) Guide();
    // Reported last, when the position, the trays and the hand are already settled for whoever
    // listens.
    m_OnPutTopping(topping);
}

void MilkteaPourTeaController::Awake() {
    for (const auto& bottle : m_TeaBottle) {
        bottle->m_OnPickupBottle.Set(this, &MilkteaPourTeaController::OnPickupBottle);
        bottle->m_OnPutdownBottle.Set(this, &MilkteaPourTeaController::OnPutdownBottle);
        bottle->m_OnPourTea.Set(this, &MilkteaPourTeaController::PourTea);
    }
}

Ref<MilkteaTeaBottle> MilkteaPourTeaController::Bottle(int index) const {
    return PropWith(m_TeaBottle, &MilkteaTeaBottle::m_Index, index);
}

Ref<MilkteaProp> MilkteaPourTeaController::TutorialTarget(const MilkTeaModel& order) {
    const auto bottle = PropWith(m_TeaBottle, &MilkteaTeaBottle::teaType, order.teaIndex);
    targetTea = bottle ? bottle->m_Index : 0;
    return Bottle(targetTea);
}

void MilkteaPourTeaController::OnPickupBottle(int index) {
    if (Bottle(index)) OnPickup();
}

void MilkteaPourTeaController::PourTea(int index) {
    const auto bottle = Bottle(index);
    if (!bottle) return;
    m_MilkTeaObject->SetTea(bottle->teaType, false);
    // The cup's animation draws the bottle meanwhile.
    bottle->SetIdleVisible(false);
    // The bottle's reference is captured, so after 3.8 seconds the same bottle returns to the
    // counter and its tea is reported.
    PutAndWait(3.8, [this, bottle] {
        bottle->SetIdleVisible(true);
        m_OnPourTea(bottle->teaType);
    });
}

void MilkteaPourMilkController::Awake() {
    m_MilkBottle->m_OnPickupBottle.Set(this, [this] { OnPickup(); });
    m_MilkBottle->m_OnPutdownBottle.Set(this, [this] { OnPutdown(); });
    m_MilkBottle->m_OnPourMilk.Set(this, &MilkteaPourMilkController::PourMilk);
}

// The hand sets out from the bottle itself rather than from its resting point.
Vec2 MilkteaPourMilkController::HandStart() const { return m_MilkBottle->GetNode().Position(); }

void MilkteaPourMilkController::PourMilk() {
    m_MilkTeaObject->PourMilk(false);
    m_MilkBottle->SetIdleVisible(false);
    // The standing bottle stays hidden for these 2.5 seconds, as the cup's rig draws the pouring
    // one.
    PutAndWait(2.5, [this] {
        m_MilkBottle->SetIdleVisible(true);
        m_OnPourMilk();
    });
}

void MilkteaPutIceCubeController::Awake() {
    m_IceCubeBowl->m_OnPickupCube.Set(this, [this] { OnPickup(); });
    m_IceCubeBowl->m_OnPutdownCube.Set(this, [this] { OnPutdown(); });
    m_IceCubeBowl->m_OnPutCube.Set(this, &MilkteaPutIceCubeController::PutIceCube);
}

void MilkteaPutIceCubeController::PutIceCube() {
    m_MilkTeaObject->PutIceCube(false);
    PutAndWait(2, [this] { m_OnPutIceCube(); });
}

void MilkteaPutLidController::Awake() {
    m_LidHolder->m_OnPickupLid.Set(this, [this] { OnPickup(); });
    m_LidHolder->m_OnPutdownLid.Set(this, [this] { OnPutdown(); });
    m_LidHolder->m_OnPutLid.Set(this, &MilkteaPutLidController::PutLid);
}

Vec2 MilkteaPutLidController::HandStart() const { return m_LidHolder->GetNode().Position(); }

void MilkteaPutLidController::PutLid() {
    m_MilkTeaObject->PutLid(false);
    PutAndWait(0.5, [this] {
        // The stack is checked after the lid's animation but before the report, which may already
        // lead on to the next step.
        m_LidHolder->CheckRemainingLids();
        m_OnPutLid();
    });
}

void MilkteaPutStrawController::Awake() {
    m_StrawHolder->m_OnPickupStraw.Set(this, [this] { OnPickup(); });
    m_StrawHolder->m_OnPutdownStraw.Set(this, [this] { OnPutdown(); });
    m_StrawHolder->m_OnPutStraw.Set(this, &MilkteaPutStrawController::PutStraw);
}

Vec2 MilkteaPutStrawController::HandStart() const { return m_StrawHolder->GetNode().Position(); }

void MilkteaPutStrawController::PutStraw() {
    m_MilkTeaObject->PutStraw(false);
    // One second leaves room for the straw's pop at 0.5. This is the last step, so the report that
    // follows leads to the drink being handed in.
    PutAndWait(1, [this] {
        m_StrawHolder->CheckRemainingLids();
        m_OnPutStraw();
    });
}

}  // namespace scoop
