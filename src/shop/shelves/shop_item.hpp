#pragma once

#include "data/records/db_shop_item.hpp"
#include "data/rewards/shop_rules.hpp"
#include "engine/core/component.hpp"
#include "engine/render/picture.hpp"
#include "shop/shelves/i_shop_item.hpp"
#include "shop/shelves/price_tag.hpp"

namespace scoop {

class ItemReward;

// The cell of one shop row. It has a badge while the row can be had for nothing or for an advertisement, and its buy
// button only posts "OnShopBuyItem".
class ShopItem : public Component, public IShopItem {
public:
    Ref<Text> txtName, txtValue, txtSale, txtRubyBonus, txtFreeTime;
    // How many more a "DailyItem" row can be bought today.
    Ref<Text> objTxtChance;
    // The bought marks of a "Daily" and of a "DailyItem" row.
    Ref<Node> checkHolder, shopItemCheckHolder;
    Ref<Node> saleTag, rubySaleTag, txtFreeHolder;
    PriceTag price;
    Ref<Image> iconImg, bg;
    Ref<ItemReward> itemReward;
    Picture bg_common, bg_uncommon, bg_rare, bg_epic, bg_legendary;

    std::optional<DBShopItem> dbShopItem;
    ShopSaleStatus saleStatus;

    void SetShopItem(const DBShopItem& item) override;
    void ReloadShopItem() override;
    std::string GetNameCode() const override { return dbShopItem ? dbShopItem->name_code : ""; }
    void UpdateUI();
    // Draws the price again if it is an advertisement, and tells whether it is.
    bool UpdateAdState();
    void ClickBuy();

private:
    // Both tell whether the cell deserves its badge.
    bool DrawDaily(const DBShopItem& item);
    bool DrawPack(const DBShopItem& item);
    bool DrawRemainingBuys(const DBShopItem& item);
    void DrawBackground(const DBShopItem& item);
};

}  // namespace scoop
