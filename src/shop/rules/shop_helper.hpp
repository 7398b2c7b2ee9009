#pragma once

#include "data/records/base_response.hpp"
#include "data/records/db_shop_item.hpp"
#include "data/rewards/shop_rules.hpp"
#include "engine/core/component.hpp"
#include "engine/core/task.hpp"
#include "engine/core/template.hpp"

namespace scoop {

// What follows a press on a buy button: the advertisement or the confirmation, the purchase, and the reveal. Everything
// is paid, granted and saved before the reveal opens. One flow runs at a time, and a press meanwhile is ignored.
class ShopHelper : public Component {
public:
    using ResultCallback = std::function<void(bool bought)>;

    // The payload keys of "OnShopBuyItem" and "OnShopUpdateItem": a text, and a Template for the ruby confirmation.
    static constexpr char kNameCode[] = "name_code";
    static constexpr char kShopItem[] = "shop_item";

    static void UpdateMoney();
    static void UpdateItem(const std::string& nameCode);

    // Unless the offer is shown inside play, the row is announced as changed at the end, bought or not.
    void ClickBuy(const DBShopItem& item, bool isIngameOffer = false, const Template& buyItem = {},
                  ResultCallback onResult = {});
    void ClickBuyShopDaily(const DBShopItem& item);
    void ClickOpenChest(const DBShopItem& item, const Template& buyItem, bool clickAds, float bonusSChance = 1);
    bool IsBuying() const { return m_Flow && !m_Flow->IsDone(); }

    // A price in a unit that cannot be charged is refused.
    Task<bool> BuyShopItem(DBShopItem item, ShopSaleStatus status, bool watchAds, float bonusSChance = 1);
    Task<bool> BuyShopItem(DBShopItem item, ShopDailyStatus status, bool watchAds);

private:
    Task<> BuyFlow(DBShopItem item, bool isIngameOffer, Template buyItem, ResultCallback onResult);
    Task<> DailyFlow(DBShopItem item);
    Task<> ChestFlow(DBShopItem item, Template buyItem, bool clickAds, float bonusSChance);
    Task<bool> PayAndBuy(DBShopItem item, ShopSaleStatus status, Template buyItem, float bonusSChance);

    std::optional<Task<>> m_Flow;
};

}  // namespace scoop
