/*
 * Copies list models into reused cells. Each adapter sets its own picture and click handler and
 * leaves the shared marks to BindMarks.
 */
#include "shell/items/material_lists.hpp"

#include "engine/rig/rig.hpp"

namespace scoop {
namespace {

// Each mark is set whether it applies or not, since the cell may still carry those of its last
// model.
void BindMarks(MaterialSlot& cell, const MaterialItemModel& model) {
    cell.item_Index = model.index;
    cell.m_BuyCost = model.buy_price;
    cell.SetSelected(model.isSelected);
    // The level lock goes first: until the level is reached, neither the advertisement lock nor
    // the price appears.
    cell.SetAdsLock(model.ad_lock && !model.is_unlock_ad && model.is_level_unlocked);
    cell.SetLockPanel(!model.is_level_unlocked, model.level_unlock);
    // A price of 0 shows no panel.
    cell.SetPricePanel(!model.purchased && model.is_level_unlocked && model.buy_price > 0, model.buy_price);
    cell.SetRecommend(model.recommend);
    cell.SetAvatar(model.enableAvatar, model.avatarRigData, model.avatarSkin);
}

}  // namespace

void IngredientItemListAdapter::UpdateCellHolder(IngredientItemSlot& cell, const IngredientItemModel& model) {
    cell.SetImage(model.icon);
    cell.m_OnClickItemSlot = model.m_OnSelectedItem;
    BindMarks(cell, model);
}

void SiroItemListAdapter::UpdateCellHolder(SiroItemSlot& cell, const SiroListItemModel& model) {
    // Without a bottle rig the cell keeps the one it has.
    if (m_BottleRig) cell.m_SiroAnim->SetData(m_BottleRig);
    cell.SetImage(model.name);
    cell.m_OnClickItemSlot = model.m_OnSelectedItem;
    BindMarks(cell, model);
}

}  // namespace scoop
