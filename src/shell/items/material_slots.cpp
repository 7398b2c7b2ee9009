/*
 * Puts a cell's state on the screen by switching and filling nodes that were built beforehand. The
 * setters for price, ads and lock also keep their condition in a flag, so that a click callback,
 * which receives the slot itself, can read what is drawn. The references must be set before the
 * first call, as the setters use them untested.
 */
#include "shell/items/material_slots.hpp"

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/text/language_utils.hpp"
#include "shell/items/item_rigs.hpp"

namespace scoop {

void MaterialSlot::SetSelected(bool select) { m_SelectedPanel->SetActive(select); }

// Leaves m_BuyCost alone: whoever needs the cost there sets it separately. While disabled, the
// hidden text keeps its former price.
void MaterialSlot::SetPricePanel(bool enable, int price) {
    m_NeedBuy = enable;
    m_BuyPanel->SetActive(enable);
    if (enable) m_PriceText->SetText(std::to_string(price));
}

void MaterialSlot::SetAdsLock(bool enable) {
    m_NeedWatchAds = enable;
    m_AdsIcon->SetActive(enable);
}

void MaterialSlot::SetLockPanel(bool enable, int level) {
    m_LockLevel = enable;
    m_LockPanel->SetActive(enable);
    if (!enable) return;
    m_LevelText->SetText(LanguageUtils::GetLocalizeString("level", "Level", LanguageCategory::Common) + " " +
                         std::to_string(level));
}

void MaterialSlot::SetRecommend(bool enable) { m_Recommend->SetActive(enable); }

void MaterialSlot::SetAvatar(bool enable, const RigData& data, const std::string& skinName) {
    m_AvatarContainer->SetActive(enable);
    // Data that tests false leaves the rig as it was, though the badge is switched on.
    if (enable && data) InitializeAvatar(data, skinName);
}

void MaterialSlot::InitializeAvatar(const RigData& data, const std::string& skinName) {
    // The skin and the idle loop come out of the data, so it goes in first.
    m_AvatarAnim->SetData(data);
    WearSkin(*m_AvatarAnim, skinName);
    m_AvatarAnim->SetAnimation(0, "idle", true);
}

void IngredientItemSlot::SetImage(const Picture& sprite) { m_SpriteIcon->picture = sprite; }

// The callback is copied, because it usually binds this cell again.
void IngredientItemSlot::OnClickItemSlot() {
    if (const auto callback = m_OnClickItemSlot) callback(item_Index, *this);
}

void SiroItemSlot::SetImage(const std::string& skin) { WearSkin(*m_SiroAnim, skin); }

void SiroItemSlot::OnClickItemSlot() {
    // Copied for the same reason as in IngredientItemSlot. An empty callback ignores the tap.
    if (const auto callback = m_OnClickItemSlot) callback(item_Index, *this);
}

}  // namespace scoop
