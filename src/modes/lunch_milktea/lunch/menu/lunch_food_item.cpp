/*
 * Turns touches on a pan into pickup, scroll and unlock events. An unlocked pan shows its portion
 * under the finger until release; a locked one measures the drag instead, so that a scroll is not
 * taken for a tap. Drag events go out in both cases, and so does the release, which the listener
 * must accept without a pickup before it.
 */
#include "modes/lunch_milktea/lunch/menu/lunch_food_item.hpp"

#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"

namespace scoop {

void LunchFoodItem::SetState(LunchFoodItemState state) {
    m_IdleState->SetActive(state == LunchFoodItemState::Idle);
    m_NonIdleState->SetActive(state == LunchFoodItemState::Holding);
    m_Spoon->SetActive(state == LunchFoodItemState::Holding);
    if (m_CheckLocked && m_LockState) m_LockState->SetActive(state == LunchFoodItemState::Locked);
}

void LunchFoodItem::SetLocked(bool locked) {
    isLocked = locked;
    SetState(locked ? LunchFoodItemState::Locked : LunchFoodItemState::Idle);
}

// The icon and its flag are reset by hand because the stopped routine no longer does it; a flag
// left true would keep the icon from showing again. isLocked stays as it was, so the caller
// follows up with SetLocked.
void LunchFoodItem::ResetData() {
    StopAllRoutines();
    if (m_LockIcon) m_LockIcon->SetActive(false);
    isShowingLockIcon = m_IsHolding = false;
    SetState(LunchFoodItemState::Idle);
}

void LunchFoodItem::OnPointerDown(const PointerEvent& event) {
    if (isLocked) return;
    m_IsHolding = true;
    SetState(LunchFoodItemState::Holding);
    m_Spoon->SetPosition(event.position);
    m_OnPickupSpoon(*this);
}

void LunchFoodItem::OnDrag(const PointerEvent& event) {
    m_OnDrag(event);
    if (isLocked) MeasureDrag(event.position.x);
    if (m_IsHolding) m_Spoon->SetPosition(event.position);
}

void LunchFoodItem::OnPointerUp(const PointerEvent&) {
    m_OnPutdownSpoon();
    if (std::exchange(m_IsHolding, false)) SetState(LunchFoodItemState::Idle);
}

void LunchFoodItem::MeasureDrag(float x) {
    // The first event only sets the starting point. For x at 100, 160 and 60 the travel is 0, 60
    // and then 160, which is over m_CheckDelta, so the release is no tap.
    deltaMove = std::exchange(isDragging, true) ? deltaMove + std::abs(x - lastPos) : 0;
    lastPos = x;
    lastTimeDrag = Time::Now();
}

void LunchFoodItem::Update() {
    if (!isDragging || Time::Now() - lastTimeDrag <= m_TimeCheckDrag) return;
    isDragging = false;
    deltaMove = 0;
}

void LunchFoodItem::OnPointerClick(const PointerEvent&) {
    if (!isLocked || deltaMove >= m_CheckDelta) return;
    if (m_LockIcon && !isShowingLockIcon) StartRoutine(ShowLockIcon());
    RequestUnlock();
}

Routine LunchFoodItem::ShowLockIcon() {
    isShowingLockIcon = true;
    m_LockIcon->SetActive(true);
    m_LockIcon->SetScale(0);
    tween::Scale(m_LockIcon, 1, 0.2f);
    co_await Seconds(5);
    tween::Scale(m_LockIcon, 0, 0.2f);
    // Outlasts the 0.2 second shrink, so a new tap cannot start the icon growing while it still
    // shrinks.
    co_await Seconds(0.4);
    isShowingLockIcon = false;
}

Task<> LunchFoodItem::RequestUnlock() {
    if (co_await LunchUtils::UnlockByAdvertisement(m_FoodData)) SetLocked(false);
}

}  // namespace scoop
