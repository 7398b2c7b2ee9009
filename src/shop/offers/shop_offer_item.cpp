/*
 * Fills one offer's card in the shop and passes a press on its buy button on as a notification.
 * SetShopItem does all the work and may be repeated on the same card, which is how OnlyUpdateUI
 * refreshes it, so each step must also undo what an earlier pass left.
 */
#include "shop/offers/shop_offer_item.hpp"

#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "foundation/utils/time_utils.hpp"
#include "shell/game_utils.hpp"
#include "shop/rules/shop_helper.hpp"
#include "shop/rules/shop_offer_utils.hpp"

namespace scoop {

void ShopOfferItem::SetShopItem(const DBShopItem& item) {
    // Comes first because the lines below read the stored shopItem and not the argument.
    OfferCard::SetShopItem(item);
    GetNode().SetName(shopItem.name_code);
    // A multiple of 3 reads "x3"; 1 or less has no gain to show and reads "HOT".
    txtMultiple->SetText(shopItem.data.multiple > 1 ? fmt::format("x{}", shopItem.data.multiple) : "HOT");
    LoadPictures();
    UpdateUnlockAd();
}

void ShopOfferItem::UpdateTexts() {
    txtName->SetText(LanguageUtils::GetLocalizeShort(shopItem.name_code, LanguageCategory::Shop));
    txtDesc->SetText(LanguageUtils::GetLocalizeShort(shopItem.name_code + "_desc", LanguageCategory::Shop));
    const double seconds = ShopOfferUtils::GetOfferTimeRemain(shopItem, DateTime::Now());
    // A negative remainder means that there is no time to show, and the whole pill goes. The
    // formatter takes whole minutes, rounded down: 7,250 seconds become 120.
    layoutTime->SetActive(seconds >= 0);
    if (seconds >= 0)
        txtTime->SetText(StringUtils::Format(LanguageUtils::GetLocalizeShort("end_in"),
                                             MyUtils::FormatTimeDayOrHour(static_cast<int>(seconds / 60))));
}

void ShopOfferItem::LoadPictures() {
    if (iconPack) {
        // An earlier pass may have hidden the icon, so it is shown again until the background has
        // loaded.
        iconPack->SetActive(true);
        GameUtils::LoadShopOfferIcon(*iconPack, shopItem);
    }
    // The icon is hidden only once the offer's own background has loaded. If loading fails, or
    // bg_img is empty or contains "chapter_banner", the icon stays, as the background alone would
    // not show the offer.
    GameUtils::LoadShopOfferItemBG(bg->GetNode(), shopItem, Guard([this](bool loaded) {
                                       const std::string& name = shopItem.data.bg_img;
                                       const bool own = !name.empty() && name.find("chapter_banner") == name.npos;
                                       if (loaded && own && IsActive() && iconPack) iconPack->SetActive(false);
                                   }));
}

void ShopOfferItem::UpdateUnlockAd() {
    if (btnClaimFreeAd) btnClaimFreeAd->SetActive(false);
}

void ShopOfferItem::ClickBuy() {
    // The payload holds only the name code, so a receiver has to find the row by it.
    NotificationCenter::DefaultCenter().PostNotification(
        GameEvent::EVENT_SHOP_BUY_ITEM, NotificationData().With(ShopHelper::kNameCode, shopItem.name_code));
}

}  // namespace scoop
