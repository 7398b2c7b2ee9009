#pragma once

#include "data/game_enums.hpp"
#include "data/rewards/shop_rules.hpp"
#include "shop/rules/shop_offer_utils.hpp"

namespace scoop {

class IShopItem;
class Node;

// The shop's rule book: what a row costs right now, whether it may be shown, and what a new day resets. It keeps
// nothing itself; its state is in the player's progress.
namespace ShopUtils {

// The user properties that hold the date of each reset.
inline constexpr char shop_daily_time[] = "shop_daily_time";
inline constexpr char shop_item_watch_time[] = "shop_item_watch_time";
inline constexpr char shop_item_free_time[] = "shop_item_free_time";

// A text that names no category counts as Offers.
GameEnums::ShopCategory CategoryOf(const DBShopItem& shopItem);
// Whether the row's `max_buy` counts the buys of one day rather than all of them.
bool IsDaily(const DBShopItem& shopItem);
bool IsAtPurchaseCap(const DBShopItem& shopItem);
// Today's entry of a daily row, drawn if there is none yet.
ShopDailyItem DailyEntryOf(const DBShopItem& shopItem);

ShopSaleStatus GetChestStatus(const DBShopItem& shopItem);
// With the row's plain price.
ShopDailyStatus GetShopDailyStatus(const DBShopItem& shopItem, const ShopDailyItem& playerShopDaily);
// With the price that is charged: for the count of today's entry, less its sale.
ShopDailyStatus GetShopDailyStatus(const DBShopItem& shopItem);

// Each tells whether a new day has begun, and if so resets its entries or counters.
bool CheckShopDaily();
bool CheckShopItemDailyWatch();
bool CheckShopItemDailyFree();
// The date of the last reset, or five days ago if none can be read. The setters store today's.
DateTime GetShopDailyTime();
DateTime GetShopItemWatch();
DateTime GetShopItemFree();
void SetShopDailyTime();
void SetShopItemWatch();
void SetShopItemFree();

bool CanShowShopCategory(GameEnums::ShopCategory shopCategory);
bool CanShowShopCategory(const std::string& strShopCategory);
bool CanShowShopItem(const DBShopItem& shopItem);
bool CanShowMenuOfferItem(const DBShopItem& shopItem);
inline OfferWindow GetTimeOffer(const DBShopItem& shopItem, DateTime timeNow) {
    return ShopOfferUtils::GetTimeOffer(shopItem, timeNow);
}

// Whether something can be claimed for nothing or for an advertisement.
bool HasFreeOrAdsItem();
bool HasFreeOrAdsDaily();
bool HasFreeOrAdsChest();

// An empty cell of the kind that the row names; null for a kind that there is not.
IShopItem* AddShopItem(Node& gridItemList, const DBShopItem& shopItem);

}  // namespace ShopUtils
}  // namespace scoop
