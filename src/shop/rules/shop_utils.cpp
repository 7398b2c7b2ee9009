/*
 * Works out what a shop row costs now, whether it is shown and when daily counters start again,
 * from the row's data and the player's stored progress. GetChestStatus sends a row with a
 * `sale_time` to the timed rules and the others to rules by category, while daily rows have their
 * own status built on today's entry. The visibility checks join the purchase cap with the
 * conditions of ShopOfferUtils. Prices depend on the daily counters, so the three Check functions
 * should run before statuses are read on a new day. Some questions also write: a chest's recorded
 * level or an offer's start time may change.
 */
#include "shop/rules/shop_utils.hpp"

#include "content/game_features_utils.hpp"
#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/utils/node_utils.hpp"
#include "shop/rules/monetization_manager.hpp"
#include "shop/shelves/i_shop_item.hpp"

namespace scoop::ShopUtils {
namespace {

using GameEnums::ShopCategory;

bool AdsEnabled() { return MonetizationManager::EnableAdsRewards(); }

ShopSaleStatus MainPrice(const ShopItemData& data, bool byAd = false) { return {byAd, data.price, data.price_unit}; }

ShopSaleStatus AltPrice(const ShopItemData& data, bool byAd = false) {
    return {byAd, data.alt_price, data.alt_price_unit};
}

ShopSaleStatus BothPrices(const ShopItemData& data, bool byAd = false) {
    return {byAd, data.price, data.price_unit, data.alt_price, data.alt_price_unit};
}

// A chest's wait is shortened by the level recorded for it, which catches up with the player once the wait is over.
int WaitOf(const DBShopItem& item, double elapsed) {
    const int full = item.data.sale_time;
    if (item.category != "Chest") return full;
    // The percentage acts as a share of the full wait: 240 minutes at 0.25 become 240 - 60 = 180.
    const auto waitAt = [full](int level) {
        return full - static_cast<int>(DBHelper::GetChestAdsCooldownByPercent(level) * static_cast<float>(full));
    };
    // The level moves only after the old wait has run out, so progress made during a wait does not
    // shorten it. The wait is then worked out again, because the stored level may have changed.
    if (elapsed > waitAt(DBHelper::GetChestWorld(item.name_code)))
        DBHelper::SetChestWorld(item.name_code, UserData::GetBestWorld() - 1);
    return waitAt(DBHelper::GetChestWorld(item.name_code));
}

ShopSaleStatus TimedStatus(const DBShopItem& item) {
    const DateTime start = DBHelper::GetChestTime(item.name_code);
    const double elapsed = (DateTime::Now() - start).TotalMinutes();
    const int wait = WaitOf(item, elapsed);
    if (elapsed > wait) return AltPrice(item.data, AdsEnabled());
    ShopSaleStatus status = AltPrice(item.data);
    // Dropping the fraction of the elapsed minutes rounds the remaining wait up: 180 - 59.7 is
    // given as 121, and the last half minute as 1 rather than 0.
    status.sale_wait = wait - static_cast<int>(elapsed);
    return status;
}

// The alternative unit picks the scheme. With "ad" the main price can be replaced by one
// advertisement, and with "free" the first claim costs nothing. With "daily_free" one free claim
// comes first, then advertisements until claims and views together reach the maximum: with 5 and
// one claim, four views. After that only the main price is left.
ShopSaleStatus PackStatus(const DBShopItem& item) {
    const ShopItemData& data = item.data;
    const int watched = DBHelper::GetShopItemWatch(item.name_code);
    const int claimed = DBHelper::GetShopItemFree(item.name_code);
    if (data.alt_price_unit == "ad" && watched == 0) return MainPrice(data, AdsEnabled());
    if (data.alt_price_unit == "free" && claimed == 0) return AltPrice(data);
    if (data.alt_price_unit == "daily_free") {
        if (claimed == 0) return {.price_unit = "free"};
        if (watched < DBHelper::GetMaxShopItemFree() - claimed) return BothPrices(data, AdsEnabled());
    }
    return MainPrice(data);
}

// The fallback lies in the past on purpose: a missing or unreadable date can never equal today, so
// the first check resets.
DateTime LastReset(const char* key) {
    return DateTime::Parse(UserData::GetDataString(key)).value_or(DateTime::Today().AddDays(-5));
}

void StoreToday(const char* key) { UserData::SetDataString(key, DateTime::Today().ToString()); }

bool ResetOnNewDay(const char* key, void (*reset)()) {
    // Any other date counts as a new day, even a later one after the clock was set back. A second
    // call on the same day does nothing and returns false.
    if (LastReset(key).Date() == DateTime::Today()) return false;
    StoreToday(key);
    reset();
    return true;
}

// The cap comes first, and a row without a condition type passes at once. "Spent" and
// "Achievement" rows can show in both places, "Suggest", "BestChapter" and "LoseChapter" rows only
// on the menu. An unknown type is hidden.
bool CanShow(const DBShopItem& item, bool onMenu) {
    using namespace ShopOfferUtils;
    if (IsAtPurchaseCap(item)) return false;
    const std::string& type = item.cond_type;
    if (type.empty()) return true;
    SimpleLog::Log("Check shop offer", type, item.a_cond, item.e_cond);
    if (onMenu && type == "Suggest")
        return DBHelper::GameData().level >= DBHelper::GetConfigInt("shop_shard_level_show", 4);
    const bool holds = type == "Achievement" || (type == "Spent" && CheckSpend(item.a_cond, item.e_cond)) ||
                       (onMenu && type == "BestChapter" && CheckBestChapter(item.a_cond, item.e_cond)) ||
                       (onMenu && type == "LoseChapter" && CheckLoseChapter(item.a_cond, item.e_cond));
    // The time check must stay last, since it may note a start time, which should happen only for
    // a row whose condition holds.
    return holds && CheckTimeAvail(true, item);
}

}  // namespace

ShopCategory CategoryOf(const DBShopItem& shopItem) {
    return ParseEnum<ShopCategory>(shopItem.category).value_or(ShopCategory::Offers);
}

bool IsDaily(const DBShopItem& shopItem) { return shopItem.category == "Daily" || shopItem.category == "DailyItem"; }

bool IsAtPurchaseCap(const DBShopItem& shopItem) {
    // A `max_buy` of 0 means no cap. With 3, the row is capped from the third buy on.
    return shopItem.data.max_buy > 0 && DBHelper::GetShopBuy(shopItem.name_code) >= shopItem.data.max_buy;
}

// Returns a copy, so changing it leaves the entry in the player's progress as it was.
ShopDailyItem DailyEntryOf(const DBShopItem& shopItem) {
    const ShopDailyItem* entry = DBHelper::Progress().GetShopDailyItem(shopItem.name_code);
    return entry ? *entry : GenNewShopDailyItem(shopItem);
}

ShopSaleStatus GetChestStatus(const DBShopItem& shopItem) {
    // The wait outranks the category: a Gold row with a `sale_time` follows the timed rules, not
    // those of a pack.
    if (shopItem.data.sale_time > 0) return TimedStatus(shopItem);
    switch (CategoryOf(shopItem)) {
        case ShopCategory::Ruby:
        case ShopCategory::Gold: return PackStatus(shopItem);
        case ShopCategory::SpecialChest: return BothPrices(shopItem.data);
        default: return MainPrice(shopItem.data, shopItem.data.price_unit == "ad" && AdsEnabled());
    }
}

ShopDailyStatus GetShopDailyStatus(const DBShopItem& shopItem, const ShopDailyItem& playerShopDaily) {
    const ShopItemData& data = shopItem.data;
    const int bought = playerShopDaily.buy_count;
    // The alternative price takes over once the main buys are used up. With a `max_buy` of 2 and
    // an `alt_max_buy` of 3, counts 0 and 1 pay the main price, 2 to 4 the alternative one, and at
    // 5 the row is sold out.
    if (bought >= data.max_buy && bought - data.max_buy < data.alt_max_buy)
        return {data.alt_price_unit != "ad" || AdsEnabled(), data.alt_price, data.alt_price_unit};
    return {bought < data.max_buy, data.price, data.price_unit};
}

ShopDailyStatus GetShopDailyStatus(const DBShopItem& shopItem) {
    const ShopDailyItem entry = DailyEntryOf(shopItem);
    ShopDailyStatus status = GetShopDailyStatus(shopItem, entry);
    // Only the main price is scaled; the alternative one is charged as written. A price of 10 for
    // 3 items at a sale of 0.2 becomes 10 * 3 * 0.8 = 24.
    if (entry.buy_count < shopItem.data.max_buy)
        status.price = status.price * static_cast<float>(entry.item_count) * (1 - entry.sale);
    return status;
}

bool CheckShopDaily() {
    // The lambda must capture nothing, because it is passed as a plain function pointer. Once the
    // entries are cleared, DailyEntryOf draws new ones.
    return ResetOnNewDay(shop_daily_time, [] {
        DBHelper::Progress().shop_daily_item.clear();
        DBHelper::SaveGameData();
    });
}

bool CheckShopItemDailyWatch() { return ResetOnNewDay(shop_item_watch_time, DBHelper::ResetShopItemWatch); }

bool CheckShopItemDailyFree() { return ResetOnNewDay(shop_item_free_time, DBHelper::ResetShopItemFree); }

DateTime GetShopDailyTime() { return LastReset(shop_daily_time); }
DateTime GetShopItemWatch() { return LastReset(shop_item_watch_time); }
DateTime GetShopItemFree() { return LastReset(shop_item_free_time); }
void SetShopDailyTime() { StoreToday(shop_daily_time); }
void SetShopItemWatch() { StoreToday(shop_item_watch_time); }
void SetShopItemFree() { StoreToday(shop_item_free_time); }

bool CanShowShopCategory(ShopCategory shopCategory) {
    return shopCategory != ShopCategory::Daily ||
           DBHelper::Progress().game_start_count >= DBHelper::GetConfigInt("shop_daily_play_count_show", 3);
}

// An unknown name is treated as Offers, which is not held back, so it is shown.
bool CanShowShopCategory(const std::string& strShopCategory) {
    return CanShowShopCategory(ParseEnum<ShopCategory>(strShopCategory).value_or(ShopCategory::Offers));
}

bool CanShowShopItem(const DBShopItem& shopItem) { return CanShow(shopItem, false); }

bool CanShowMenuOfferItem(const DBShopItem& shopItem) { return CanShow(shopItem, true); }

// The feature lock is asked first, so a locked shop reports nothing and no row is examined.
bool HasFreeOrAdsItem() {
    return GameFeaturesUtils::IsUnlockedFeature(GameFeature::Shop) && (HasFreeOrAdsDaily() || HasFreeOrAdsChest());
}

bool HasFreeOrAdsDaily() {
    return CanShowShopCategory(ShopCategory::Daily) &&
           std::ranges::any_of(DBHelper::GetListShopItemsByCategory("Daily"), [](const DBShopItem& item) {
               const ShopDailyStatus status = GetShopDailyStatus(item);
               return status.can_buy && (status.price_unit == "free" || status.price_unit == "ad");
           });
}

bool HasFreeOrAdsChest() {
    return CanShowShopCategory(ShopCategory::Chest) &&
           std::ranges::any_of(DBHelper::GetListShopItemsByCategories({"Chest", "Gold"}), [](const DBShopItem& item) {
               // Asking for the status can move a timed chest's recorded level forward, so this
               // check may write progress.
               const ShopSaleStatus status = GetChestStatus(item);
               return status.ads_available || status.price_unit == "key_gold" || status.price_unit == "key_silver";
           });
}

// The new cell is still blank; the caller has to give it its row through SetShopItem.
IShopItem* AddShopItem(Node& gridItemList, const DBShopItem& shopItem) {
    if (shopItem.prefab != "ShopItem" && shopItem.prefab != "ShopOfferItem") return nullptr;
    return &CreateShopItem<IShopItem>(shopItem.prefab, gridItemList);
}

}  // namespace scoop::ShopUtils
