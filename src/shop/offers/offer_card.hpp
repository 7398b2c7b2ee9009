#pragma once

#include "data/records/db_shop_item.hpp"
#include "data/rewards/shop_rules.hpp"
#include "engine/core/component.hpp"
#include "shop/shelves/i_shop_item.hpp"
#include "shop/shelves/price_tag.hpp"

namespace scoop {

class GachaBoxItem;

// What the shop's offer cards and the limited ones share. A shown card follows a change of language.
class OfferCard : public Component, public IShopItem {
public:
    // "150%" for a factor of 1.5, and "HOT" for one of 1 or less.
    static std::string PercentText(float multiple);

    Ref<Text> txtName, txtTime, txtMultiple;
    PriceTag price;
    Ref<GachaBoxItem> gachaBoxItem;
    Ref<Image> bg;

    DBShopItem shopItem;
    ShopSaleStatus saleStatus;

    void SetShopItem(const DBShopItem& item) override;
    // Renews the price.
    void ReloadShopItem() override;
    std::string GetNameCode() const override { return shopItem.name_code; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void UpdateTexts() = 0;

private:
    void OnLocalizeChange();
};

}  // namespace scoop
