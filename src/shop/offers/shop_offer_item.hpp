#pragma once

#include "shop/offers/offer_card.hpp"

namespace scoop {

// An offer's card in the shop. Its buy button only posts "OnShopBuyItem".
class ShopOfferItem : public OfferCard {
public:
    Ref<Text> txtDesc;
    Ref<Node> layoutTime;
    // Either may be absent. The icon gives way to a background of the offer's own.
    Ref<Node> iconPack, btnClaimFreeAd;

    void SetShopItem(const DBShopItem& item) override;
    void OnlyUpdateUI() { SetShopItem(shopItem); }
    void ClickBuy();
    // No offer can be claimed by advertisement instead of its price.
    void UpdateUnlockAd();
    void OnClickWatchAdClaimFree() {}

private:
    void UpdateTexts() override;
    void LoadPictures();
};

}  // namespace scoop
