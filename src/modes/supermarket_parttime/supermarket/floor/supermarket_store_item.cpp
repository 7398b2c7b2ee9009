/*
 * Sells the units of one shelf product through callbacks that the floor supplies. Both ways of
 * buying end in TakeUnit, which hides the unit, blocks further purchases for a second and then
 * asks for a refill check.
 */
#include "modes/supermarket_parttime/supermarket/floor/supermarket_store_item.hpp"

#include "content/items/sm_item_so.hpp"
#include "engine/core/node.hpp"
#include "engine/render/text.hpp"
#include "foundation/in_game_manager.hpp"
#include "services/ads/travin_ad_utils.hpp"

namespace scoop {

void SupermarketStoreItem::ResetItem() {
    StopAllRoutines();
    for (const Ref<Node>& unit : m_Item) unit->SetActive(true);
    currentBuyTime = 0;
    m_CanClickBuy = true;
    if (!m_SMItemData) return;
    namecode = m_SMItemData->name_code;
    if (!m_SMItemData->need_watch_ads) m_PriceText->SetText(std::to_string(m_SMItemData->ListPrice()));
}

void SupermarketStoreItem::OnClickGetItem() {
    // The handler comes last because it carries out the purchase, so a blocked or sold-out item
    // must be rejected before it runs.
    if (!m_CanClickBuy || !CheckInStock() || !onClickItem || !onClickItem(namecode, NextUnitPosition())) return;
    InGameManager::VibrateDevice_Pop();
    TakeUnit();
}

void SupermarketStoreItem::OnClickGetItemByAds() {
    if (!m_CanClickBuy || !CheckInStock() || !checkCanBuyAds || !onBuyAds) return;
    const Ref<SupermarketBasketItem> slot = checkCanBuyAds();
    if (!slot) return;
    // The slot is chosen before the video, and the unit is taken only if the video was watched and
    // the purchase succeeded.
    TravinAdUtils::ShowRewardedVideo("ads_buy_sm_item_" + namecode, Guard([this, slot](bool watched) {
                                         if (watched && onBuyAds(namecode, NextUnitPosition(), *slot)) TakeUnit();
                                     }));
}

Vec2 SupermarketStoreItem::NextUnitPosition() const { return m_Item.at(currentBuyTime)->Position(); }

void SupermarketStoreItem::TakeUnit() {
    m_CanClickBuy = false;
    m_Item.at(currentBuyTime++)->SetActive(false);
    After(Seconds(1), [this] {
        m_CanClickBuy = true;
        if (m_OnCheckRefill) m_OnCheckRefill(*this);
    });
}

}  // namespace scoop
