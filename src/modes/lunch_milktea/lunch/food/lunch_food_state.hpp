#pragma once

#include <vector>

#include "content/items/lunch_food_so.hpp"
#include "live/food/edible_food.hpp"

namespace scoop {

NAMED_ENUM(LunchSlotType, Small, Big);

// The portions of a food that a slot of that size holds, and their view.
inline int CapacityOf(const LunchFoodSO& food, LunchSlotType size) {
    return size == LunchSlotType::Big ? food.bigCapacity : food.smallCapacity;
}
inline const TemplatePath& ViewOf(const LunchFoodSO& food, LunchSlotType size) {
    return size == LunchSlotType::Big ? food.bigState : food.smallState;
}

// A food in a slot of the tray. States count from 1, the full slot. In a food of pieces each state is a piece, which is
// a view of its own with a state for each of its bites.
class LunchFoodState : public Component, public EdibleFood {
public:
    std::vector<Ref<LunchFoodState>> m_SubStates;
    bool m_UseSubState = false;
    // When false, the pictures of the later states show as well.
    bool m_HideLaterState = true;
    // When false, what is left of an eaten piece goes back to the tray.
    bool m_HideSubStateWhenEaten = true;
    int maxState = 0;

    bool isPeeled = false;
    bool isPeeling = false;
    bool isEating = false;
    int currentState = 1;
    int startState = 1;
    FoodScoopSoundType m_ScoopSoundType = FoodScoopSoundType::None;

    void ResetState();
    // Every piece whole, and wrapped if it comes so.
    void ResetPieces();
    void SetState(int state);
    // Only shows it.
    void SetImageState(int state) { ShowPictures(state, state); }
    // The current piece; null for a simple food and past the last one.
    LunchFoodState* GetSubState() const;
    void SetPeel();
    void Peel();
    bool IsWrapped() const { return m_NeedPeeling && (!isPeeled || isPeeling); }

    void PickUp(Vec2 position, int state);
    void PutDown();

private:
    void ShowPictures(int first, int last);
};

}  // namespace scoop
