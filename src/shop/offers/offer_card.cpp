/*
 * Fills an offer card from a shop row: contents, texts and price. Derived cards supply the texts
 * through UpdateTexts, which runs again when the language changes while the card is enabled.
 */
#include "shop/offers/offer_card.hpp"

#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "shop/offers/gacha_box_item.hpp"
#include "shop/rules/shop_utils.hpp"

namespace scoop {

std::string OfferCard::PercentText(float multiple) {
    // Truncated before formatting, which would round: 1.509 gives 150.9 and shows "150%", not
    // "151%".
    return multiple > 1 ? fmt::format("{:.0f}%", std::trunc(multiple * 100)) : "HOT";
}

void OfferCard::SetShopItem(const DBShopItem& item) {
    // Stored first, since the box, the texts and the price are all read from this copy.
    shopItem = item;
    gachaBoxItem->ShowGachaBox(shopItem.box);
    UpdateTexts();
    ReloadShopItem();
}

void OfferCard::ReloadShopItem() {
    saleStatus = ShopUtils::GetChestStatus(shopItem);
    price.Show(saleStatus.price_unit, saleStatus.price);
}

void OfferCard::OnEnable() {
    NotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_LOCALIZE_CHANGE, this,
                                                    &OfferCard::OnLocalizeChange);
}

void OfferCard::OnDisable() {
    NotificationCenter::DefaultCenter().RemoveObserver(GameEvent::EVENT_LOCALIZE_CHANGE, this);
}

void OfferCard::OnLocalizeChange() {
    // An empty code means that no row has been set yet.
    if (!shopItem.name_code.empty()) UpdateTexts();
}

}  // namespace scoop
