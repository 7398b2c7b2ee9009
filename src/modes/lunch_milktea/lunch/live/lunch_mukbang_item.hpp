#pragma once

#include "engine/input/pointer.hpp"
#include "modes/lunch_milktea/lunch/food/lunch_food_state.hpp"

namespace scoop {

// A slot of the tray in the live. A press lifts a bite or a piece off it, or unwraps the piece; the live decides when
// it is bitten. The bite that finishes it pays the share of the reward for which it was filled.
class LunchMukbangItem : public Component, public PressHandler, public DragHandler {
public:
    int m_Index = 1;
    LunchSlotType m_SlotType = LunchSlotType::Small;
    Ref<Node> m_FoodContainer;
    // With m_Index.
    Event<const PointerEvent&, int> onPointerDownFood;
    Event<const PointerEvent&> onDragSpoon;
    Event<> onPointerUpFood, onDoneSubState;

    const LunchFoodSO* m_FoodData = nullptr;
    Ref<LunchFoodState> m_FoodItem, m_CurrentSubState;
    int m_MaxState = 0;
    int currentState = 1;
    bool is_eaten = true;

    // Leaves nothing on it to eat.
    void Clear();
    void SetFood(const LunchFoodSO& foodSO, int firstState);
    void SetCursorLayer(int layer);
    void ResetFood();
    void ResetData();
    void SetState(int state);
    void SetSubState(int state, bool setSubStateImg);
    void SetImageState(int state) { m_FoodItem->SetImageState(state); }
    void SetSubImageState(int state) { m_CurrentSubState->SetImageState(state); }
    // From the state at which it was served.
    int BiteCount() const;
    void Eat();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    // The current piece or the whole food; null when nothing is left.
    LunchFoodState* ActiveView() const;
    // The pieces, or the whole food.
    std::vector<Ref<LunchFoodState>> HeldViews() const;
    void BitePiece();
    void PayReward();

    int currentSubState = 1;
    int startState = 1;
    // Both during this press.
    bool m_JustEaten = false;
    bool doneSubState = false;
};

}  // namespace scoop
