#pragma once

#include "live/food/supermarket_mukbang_item.hpp"

namespace scoop {

struct FoodLook;
struct LunchFoodSO;

// The drink of a lunch live. It is opened, carried and emptied like a supermarket food that is held whole, and pays
// its whole reward on reaching its last picture.
class LunchDrinkMukbangItem : public SupermarketMukbangItem {
public:
    const LunchFoodSO* m_DrinkData = nullptr;
    const FoodLook* m_Look = nullptr;

    void SetVisibleFood(bool visible);
    // Draws a copy of that state's picture, centred on the holder.
    void CopyState(int state, Node& holder) const;

private:
    void PayReward() override;
};

}  // namespace scoop
