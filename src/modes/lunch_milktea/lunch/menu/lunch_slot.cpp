/*
 * Keeps the portions of one tray compartment and shows them through the food's view. Filling
 * builds the view and then sets the portion count, which picks the picture; hover events pass only
 * while a food is carried.
 */
#include "modes/lunch_milktea/lunch/menu/lunch_slot.hpp"

#include "engine/tween/tween.hpp"
#include "icecream/made/holders.hpp"

namespace scoop {

void LunchSlot::SetFood(const LunchFoodSO& food) {
    capacity = 1;
    SetFoodWithCapacity(food);
}

void LunchSlot::SetFoodWithCapacity(const LunchFoodSO& food) {
    foodData = &food;
    m_FoodObject = FillHolder(*m_FoodContainer, ViewOf(food, m_SlotType)).Require<LunchFoodState>();
    m_FoodObject->ResetPieces();
    m_FoodObject->ResetState();
    m_HaveFood = true;
    SetState(capacity);
}

void LunchSlot::SetState(int portions) {
    if (!foodData || !m_FoodObject) return;
    // Fewer portions give a higher state: with a limit of 3, three portions show state 1 and one
    // portion shows state 3.
    capacity = std::min(portions, Limit());
    m_FoodObject->SetState(ShownState());
    tween::Kill(m_FoodObject->GetNode(), true);
    tween::PunchScale(m_FoodObject->GetNode(), {0.2f, -0.15f}, 0.3f);
}

void LunchSlot::ResetState() { m_Highlight->SetActive(false); }

// foodData is kept, so m_HaveFood tells whether the slot is filled. SetState does nothing until a
// new view exists.
void LunchSlot::ResetData() {
    capacity = 0;
    m_CanPut = m_HaveFood = false;
    EmptyHolder(*m_FoodContainer);
    m_FoodObject = nullptr;
    ResetState();
}

void LunchSlot::OnPointerEnter(const PointerEvent&) {
    if (!CheckCanPutFood()) return;
    m_Highlight->SetActive(true);
    m_OnEnterPutArea(m_SlotIndex);
}

void LunchSlot::OnPointerExit(const PointerEvent&) {
    if (!m_CanPut) return;
    ResetState();
    m_OnExitPutArea(m_SlotIndex);
}

}  // namespace scoop
