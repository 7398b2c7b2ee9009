/*
 * Lets the player eat the food of one tray slot. SetFood creates the view, and ResetFood must
 * follow before the slot can be used. Pointer events peel, lift, move and put down the active view
 * and are passed on to the live, which calls Eat for a bite. States count portions or pieces, a
 * second count follows the bites of the current piece, and the reward is paid once the state
 * passes the last.
 */
#include "modes/lunch_milktea/lunch/live/lunch_mukbang_item.hpp"

#include "foundation/in_game_manager.hpp"
#include "icecream/made/holders.hpp"
#include "live/food/supermarket_mukbang_item.hpp"
#include "live/session/live_gold.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {

void LunchMukbangItem::Clear() {
    EmptyHolder(*m_FoodContainer);
    m_FoodItem = m_CurrentSubState = nullptr;
    // An empty slot counts as finished, and ActiveView then gives null, so pointer events on it
    // are ignored.
    is_eaten = true;
}

void LunchMukbangItem::SetFood(const LunchFoodSO& foodSO, int firstState) {
    m_FoodData = &foodSO;
    m_FoodItem = FillHolder(*m_FoodContainer, ViewOf(foodSO, m_SlotType)).Require<LunchFoodState>();
    m_FoodItem->startState = startState = firstState;
    m_FoodItem->m_ScoopSoundType = foodSO.m_SoundScoopType;
    // For a food of pieces this counts the pieces, not their bites.
    m_MaxState = m_FoodItem->m_UseSubState ? CapacityOf(foodSO, m_SlotType) : m_FoodItem->maxState;
}

LunchFoodState* LunchMukbangItem::ActiveView() const {
    if (is_eaten || !m_FoodItem) return nullptr;
    return (m_FoodItem->m_UseSubState ? m_CurrentSubState : m_FoodItem).Get();
}

std::vector<Ref<LunchFoodState>> LunchMukbangItem::HeldViews() const {
    // The pieces have cursors of their own, so they are the views to be layered and put down, not
    // the whole food.
    if (m_FoodItem->m_UseSubState) return m_FoodItem->m_SubStates;
    return {m_FoodItem};
}

void LunchMukbangItem::SetCursorLayer(int layer) {
    for (const Ref<LunchFoodState>& view : HeldViews()) view->SetCursorLayer(layer);
}

void LunchMukbangItem::ResetData() {
    is_eaten = m_JustEaten = doneSubState = false;
    for (const Ref<LunchFoodState>& view : HeldViews()) view->PutDown();
}

void LunchMukbangItem::ResetFood() {
    ResetData();
    currentSubState = 1;
    SetState(startState);
    m_FoodItem->isEating = true;
    m_FoodItem->ResetPieces();
    // Read after SetState, because the food finds its piece by its current state.
    m_CurrentSubState = m_FoodItem->GetSubState();
}

void LunchMukbangItem::SetState(int state) {
    currentState = state;
    m_FoodItem->SetState(state);
}

void LunchMukbangItem::SetSubState(int state, bool setSubStateImg) {
    if (!m_CurrentSubState) return;
    currentSubState = state;
    if (setSubStateImg) m_CurrentSubState->SetState(state);
}

int LunchMukbangItem::BiteCount() const {
    // A slot of 4 portions that starts at state 2 has 4 - 2 + 1 = 3 bites.
    if (!m_FoodItem->m_UseSubState) return m_MaxState - startState + 1;
    int bites = 0;
    for (int number = startState; number <= m_MaxState; ++number)
        bites += m_FoodItem->m_SubStates.at(number - 1)->maxState;
    return bites;
}

void LunchMukbangItem::OnPointerDown(const PointerEvent& event) {
    LunchFoodState* view = ActiveView();
    if (!view) return;
    // A press on a wrapped piece only peels it. The piece can be lifted by a later press, once
    // this one is released and the animation has ended.
    if (view->IsWrapped()) return view->Peel();
    view->PickUp(event.position, currentState);
    // The portion is now on the tool, so the slot shows one less. The state itself changes only in
    // Eat.
    if (view->m_UseTool) SetImageState(currentState + 1);
    onPointerDownFood(event, m_Index);
}

void LunchMukbangItem::OnDrag(const PointerEvent& event) {
    LunchFoodState* view = ActiveView();
    // After a piece is finished, the rest of the same drag must not move the next one.
    if (!view || doneSubState || view->IsWrapped()) return;
    view->MoveCursor(event.position);
    onDragSpoon(event);
}

void LunchMukbangItem::OnPointerUp(const PointerEvent&) {
    LunchFoodState* view = ActiveView();
    if (!view) return;
    // If this gesture finished a piece, the active view is already the next one. Its wrapper was
    // never pressed, so the release must not mark it as peeled.
    if (view->IsWrapped() && !m_JustEaten) {
        view->isPeeled = true;
        return;
    }
    doneSubState = false;
    view->PutDown();
    onPointerUpFood();
    // Without a bite, the portion on the tool returns to the slot's picture.
    if (!std::exchange(m_JustEaten, false) && view->m_UseTool) SetImageState(currentState);
}

void LunchMukbangItem::Eat() {
    LunchFoodState* view = ActiveView();
    if (!view) return;
    if (view->m_UseTool) view->PutDown();
    if (m_FoodItem->m_UseSubState)
        BitePiece();
    else
        SetState(currentState + 1);
    // With 4 portions, the fourth bite moves the state to 5 and empties the slot.
    is_eaten = m_MaxState < currentState;
    InGameManager::VibrateDevice_Pop();
    m_JustEaten = true;
    if (is_eaten) PayReward();
}

void LunchMukbangItem::BitePiece() {
    SetSubState(currentSubState + 1, true);
    // A piece of 3 bites is finished when its count reaches 4, the state of its leftover.
    if (currentSubState <= m_CurrentSubState->maxState) return;
    // Has to happen before the current piece changes, or the wrong one would be put back.
    if (!m_CurrentSubState->m_HideSubStateWhenEaten) m_CurrentSubState->PutDown();
    SetState(currentState + 1);
    m_CurrentSubState = m_FoodItem->GetSubState();
    // A wrapped piece only has its count set back to 1; showing its first state would reveal it
    // inside the wrapper.
    if (m_CurrentSubState) SetSubState(1, !m_CurrentSubState->m_NeedPeeling);
    doneSubState = true;
    onDoneSubState();
}

void LunchMukbangItem::PayReward() {
    const std::string name = EnumName(m_FoodData->namecode_enum);
    const bool big = m_SlotType == LunchSlotType::Big;
    const int full =
        TravinFirebase_RemoteConfig::GetConfigInt("lunch_food_" + name + (big ? "_reward" : "_small_reward"),
                                                  big ? m_FoodData->eat_reward : m_FoodData->eat_reward_small);
    // Only the portions that were there at the start are paid: from state 2 of 4 the share is
    // 0.75, so a reward of 50 gives 37 after the fraction is dropped.
    const float share = static_cast<float>(m_MaxState - startState + 1) / static_cast<float>(m_MaxState);
    RecordFoodEaten(m_FoodItem->foodTaste);
    PayLiveGold(static_cast<int>(share * static_cast<float>(full)), "eat_lunch_" + name, GetNode(), GetNode(), 150);
}

}  // namespace scoop
