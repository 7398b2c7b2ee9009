#pragma once

#include <vector>

#include "content/items/lunch_food_so.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/task.hpp"

namespace scoop {

class Image;

// A drink in the cooler. A tap takes it, or offers to unlock it.
class LunchDrinkItem : public Component {
public:
    const LunchFoodSO* m_FoodData = nullptr;
    // When false it is always available.
    bool m_CheckUnlock = true;
    // Dimmed while it is locked.
    std::vector<Ref<Image>> m_Item;
    Ref<Node> m_LockState;
    // The one in front, which is taken.
    Ref<Image> m_LastDrink;
    Event<LunchFoodNamecode, Image&> m_OnChooseDrink;
    bool isLocked = false;

    void OnClickGetDrink();
    void SetLocked(bool locked);
    void ResetItem();

private:
    Task<> RequestUnlock();
};

}  // namespace scoop
