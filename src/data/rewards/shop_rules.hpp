#pragma once

#include <string>

namespace scoop {

struct DBShopItem;
struct ShopDailyItem;

// What a shop row costs right now, and how it may be paid.
struct ShopSaleStatus {
    bool ads_available = false;
    float price = 0;
    std::string price_unit;
    float alt_price = 0;
    std::string alt_price_unit;
    int sale_wait = 0;  // Minutes until a timed row is ready.
};

struct ShopDailyStatus {
    bool can_buy = false;
    float price = 0;
    std::string price_unit;
};

// The shop rule that the progress record itself needs. The shop adds the others to this namespace.
namespace ShopUtils {

// Draws today's reward and sale of a daily row, stores them with the player and saves.
ShopDailyItem GenNewShopDailyItem(const DBShopItem& shop_item);

}  // namespace ShopUtils
}  // namespace scoop
