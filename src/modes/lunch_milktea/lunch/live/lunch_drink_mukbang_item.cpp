/*
 * Adds to the shared held food what a lunch drink needs: hiding the glass on the table, drawing a
 * copy of it elsewhere, and paying for it under lunch names.
 */
#include "modes/lunch_milktea/lunch/live/lunch_drink_mukbang_item.hpp"

#include "content/items/lunch_food_so.hpp"
#include "live/food/food_view.hpp"
#include "live/session/live_gold.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {

void LunchDrinkMukbangItem::SetVisibleFood(bool visible) { m_Container->SetActive(visible); }

void LunchDrinkMukbangItem::CopyState(int state, Node& holder) const {
    // State 1 is the untouched drink, hence the minus one. Moving the copy down by half the height
    // centres it.
    DrawBittenFood(holder, "Glass", *m_Look, state - 1).SetLocalPosition({0, -GetNode().Size().y / 2});
}

void LunchDrinkMukbangItem::PayReward() {
    const std::string name = EnumName(m_DrinkData->namecode_enum);
    RecordFoodEaten(foodTaste);
    // The record's reward is the fallback when the remote configuration sets none.
    PayLiveGold(TravinFirebase_RemoteConfig::GetConfigInt("lunch_drink_" + name + "_reward", m_DrinkData->eat_reward),
                "drink_lunch_" + name, GetNode(), GetNode(), 150);
}

}  // namespace scoop
