/*
 * Draws the reward of a daily shop row in advance and keeps it in the progress record, so that a
 * later purchase grants exactly what was stored.
 */
#include "data/rewards/shop_rules.hpp"

#include <array>

#include "data/db_helper.hpp"
#include "data/rewards/gacha_manager.hpp"
#include "engine/core/random.hpp"

namespace scoop {

ShopDailyItem ShopUtils::GenNewShopDailyItem(const DBShopItem& shop_item) {
    // Listing 0.2 twice doubles its share among the six entries.
    static constexpr std::array kSales = {0.0f, 0.1f, 0.2f, 0.2f, 0.3f, 0.5f};

    ShopDailyItem item{.name_code = shop_item.name_code, .item_count = 1};
    item.reward_data = GachaManager::OpenGachaBox(shop_item.box).value_or(OfferData());
    // Rows without a currency price keep the default sale.
    if (shop_item.data.price_unit != "free" && shop_item.data.price_unit != "ad") item.sale = Random::Pick(kSales);
    DBHelper::Progress().SaveShopDailyItem(item.name_code, item);
    DBHelper::SaveGameData();
    return item;
}

}  // namespace scoop
