/*
 * Sends a tap on to the panel with the drink's code and front picture, or, while it is locked,
 * starts an unlock by advertisement.
 */
#include "modes/lunch_milktea/lunch/drink/lunch_drink_item.hpp"

#include "engine/render/image.hpp"
#include "icecream/props/milktea_utils.hpp"
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"

namespace scoop {

void LunchDrinkItem::OnClickGetDrink() {
    if (isLocked)
        RequestUnlock();
    else
        m_OnChooseDrink(m_FoodData->namecode_enum, *m_LastDrink);
}

void LunchDrinkItem::SetLocked(bool locked) {
    isLocked = locked;
    m_LockState->SetActive(locked);
    for (const Ref<Image>& image : m_Item)
        image->color = locked ? MilkteaUtils::DISABLE_COLOR : MilkteaUtils::ENABLE_COLOR;
}

// Undoes the hiding by the panel, which deactivates the picture when the drink is taken.
void LunchDrinkItem::ResetItem() { m_LastDrink->SetActive(true); }

Task<> LunchDrinkItem::RequestUnlock() {
    if (co_await LunchUtils::UnlockByAdvertisement(m_FoodData)) SetLocked(false);
}

}  // namespace scoop
