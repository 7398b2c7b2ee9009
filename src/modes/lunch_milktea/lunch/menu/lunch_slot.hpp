#pragma once

#include "engine/input/pointer.hpp"
#include "modes/lunch_milktea/lunch/food/lunch_food_state.hpp"

namespace scoop {

// A compartment of the tray. It holds portions of one food, and lights up under a carried food that it would take.
class LunchSlot : public Component, public HoverHandler {
public:
    int m_SlotIndex = 1;
    LunchSlotType m_SlotType = LunchSlotType::Small;
    Ref<Node> m_Highlight, m_FoodContainer;
    // All three with m_SlotIndex.
    Event<int> m_OnEnterPutArea, m_OnExitPutArea;
    std::function<bool(int)> m_OnCheckCanPutFood;

    // A food is being carried.
    bool m_CanPut = false;
    bool m_HaveFood = false;
    const LunchFoodSO* foodData = nullptr;
    Ref<LunchFoodState> m_FoodObject;

    int Capacity() const { return capacity; }
    // These two only with food.
    int Limit() const { return CapacityOf(*foodData, m_SlotType); }
    int ShownState() const { return Limit() - capacity + 1; }

    // One portion of it.
    void SetFood(const LunchFoodSO& food);
    // As many portions as there were, or as fit.
    void SetFoodWithCapacity(const LunchFoodSO& food);
    void SetState(int portions);
    bool CheckCanPutFood() const { return m_CanPut && m_OnCheckCanPutFood && m_OnCheckCanPutFood(m_SlotIndex); }
    void ResetState();
    void ResetData();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    int capacity = 0;
};

}  // namespace scoop
