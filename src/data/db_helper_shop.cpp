// The shop's rows, and the player's timers and counters for them.

#include <nlohmann/json.hpp>

#include "data/db_helper.hpp"
#include "data/row_search.hpp"
#include "engine/core/resources.hpp"
#include "foundation/text/string_utils.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

// Selects rows of the shop table and keeps the player's offer times, chest state and purchase
// counters in the save. Row queries start from GetListShopItems and filter by one member, unless
// the caller supplies a list. Watched-ad and free-claim counters share the shop_buy map with plain
// keys and are told apart by prefix. Only the setters for those two counters call SaveGameData
// here; after the other setters, saving is left to the caller.
constexpr char kWatchedPrefix[] = "ads_";
// For a pack "gold_1" the free counter is "free_gold_1" and the watched one "ads_gold_1", so
// neither clashes with a plain "gold_1" key. Changing a prefix would orphan counters in existing
// saves.
constexpr char kFreePrefix[] = "free_";

// Clears a daily counter of the gold and ruby packs that can be claimed in that unit.
void ResetPackCounters(const char* unit, void (*setCounter)(const std::string&, int)) {
    // A "daily_free" pack matches whichever unit is passed, so it is cleared in both the ad and
    // the free reset. Each setter call saves the game, which means one save per matching pack.
    for (const DBShopItem& item : DBHelper::GetListShopItemsByCategories({"Gold", "Ruby"}))
        if (item.data.alt_price_unit == unit || item.data.alt_price_unit == "daily_free") setCounter(item.name_code, 0);
}

}  // namespace

std::vector<DBShopItem> DBHelper::GetListShopItems() { return GetList<DBShopItem>(); }

std::vector<std::string> DBHelper::GetListShopItemsIAP() {
    std::vector<std::string> ids;
    for (const DBShopItem& item : GetListShopItems())
        if (!item.data.iap_id.empty()) ids.push_back(item.data.iap_id);
    return ids;
}

std::vector<DBShopItem> DBHelper::GetListShopItemByCond(const std::string& cond) {
    return RowsWith(GetListShopItems(), &DBShopItem::cond_type, cond);
}

std::optional<DBShopItem> DBHelper::GetShopByNameCode(const std::string& name_code) {
    // Stops an empty code from matching a row whose own name_code is empty.
    return name_code.empty() ? std::nullopt : GetShopItemByNameCode(name_code);
}

std::optional<DBShopItem> DBHelper::GetShopItemByNameCode(const std::string& name_code) {
    return GetShopItemByNameCode(name_code, GetListShopItems());
}

std::optional<DBShopItem> DBHelper::GetShopItemByNameCode(const std::string& name_code,
                                                          const std::vector<DBShopItem>& listItems) {
    return FirstRow(listItems, &DBShopItem::name_code, name_code);
}

std::vector<DBShopItem> DBHelper::GetListShopItemsByCategory(const std::string& category) {
    return GetListShopItemsByCategory(category, GetListShopItems());
}

std::vector<DBShopItem> DBHelper::GetListShopItemsByCategory(const std::string& category,
                                                             std::vector<DBShopItem> listItems) {
    return RowsWith(std::move(listItems), &DBShopItem::category, category);
}

// Results are grouped in the order of the categories asked for, not in table order, and a category
// listed twice contributes its rows twice.
std::vector<DBShopItem> DBHelper::GetListShopItemsByCategories(const std::vector<std::string>& categories) {
    std::vector<DBShopItem> items;
    for (const std::string& category : categories)
        std::ranges::move(GetListShopItemsByCategory(category), std::back_inserter(items));
    return items;
}

std::optional<DateTime> DBHelper::GetOfferPopupTime(const std::string& offerNameCode) {
    return GetOfferPopupTime(GameData(), offerNameCode);
}

std::optional<DateTime> DBHelper::GetOfferPopupTime(const DBGameData& gameData, const std::string& offerNameCode) {
    const auto& times = gameData.data.offer_popup_time;
    // The contains check lets nullopt mean that no time is recorded, rather than passing off a
    // default time as a real one.
    return times.contains(offerNameCode) ? std::optional(times.Get(offerNameCode)) : std::nullopt;
}

void DBHelper::SetOfferPopupTime(const std::string& offerNameCode, DateTime timeOpen) {
    SetOfferPopupTime(GameData(), offerNameCode, timeOpen);
}

void DBHelper::SetOfferPopupTime(DBGameData& gameData, const std::string& offerNameCode, DateTime timeOpen) {
    gameData.data.offer_popup_time[offerNameCode] = timeOpen;
}

void DBHelper::ClearOfferPopupTime(const std::string& offerNameCode) { ClearOfferPopupTime(GameData(), offerNameCode); }

void DBHelper::ClearOfferPopupTime(DBGameData& gameData, const std::string& offerNameCode) {
    // Afterwards GetOfferPopupTime gives nullopt for this offer, as if no time had been set.
    gameData.data.offer_popup_time.erase(offerNameCode);
}

void DBHelper::SetOfferStartTime(const std::string& offerNameCode, DateTime timeOpen) {
    Progress().offer_time[offerNameCode] = timeOpen;
}

void DBHelper::RemoveOfferStartTime(const std::string& offerNameCode) { Progress().offer_time.erase(offerNameCode); }

int DBHelper::GetChestWorld(const std::string& chestNameCode) { return Progress().chest_world_cooldown[chestNameCode]; }

void DBHelper::SetChestWorld(const std::string& chestNameCode, int world) {
    Progress().chest_world_cooldown[chestNameCode] = world;
}

// This getter can change the save: the first query for a chest stores a starting time, and later
// calls return that same time until SetChestTime replaces it.
DateTime DBHelper::GetChestTime(const std::string& chestNameCode) {
    auto& times = Progress().chest_time;
    if (!times.contains(chestNameCode)) {
        const bool firstIsFree = TravinFirebase_RemoteConfig::GetConfigInt("chest_free_first", 0) > 0;
        // With the remote flag above 0, the start is put ten days back, so any wait of up to ten
        // days counted from it has already passed. Otherwise counting starts now.
        times[chestNameCode] = DateTime::Now().AddDays(firstIsFree ? -10 : 0);
    }
    return times[chestNameCode];
}

void DBHelper::SetChestTime(const std::string& chestNameCode, DateTime timeOpen) {
    Progress().chest_time[chestNameCode] = timeOpen;
}

float DBHelper::GetChestAdsCooldownByPercent(int world) {
    // With exceptions turned off, malformed text gives a discarded value instead of throwing. It
    // is not an object, so the check below returns 0. That check also guards value(), which throws
    // on anything but an object.
    const Json table = Json::parse(GetConfigString("chest_ads_cooldown"), nullptr, false);
    if (!table.is_object()) return 0;
    // Falls back from the world's own entry to "max_cooldown", then to null. Given {"chap_1": 10,
    // "max_cooldown": "30"}, world 1 gets 10 and world 7 gets 30.
    const Json entry = table.value("chap_" + std::to_string(world), table.value("max_cooldown", Json()));
    // Entries may be numbers or numeric text. Text that does not parse, null and other kinds all
    // give 0.
    if (entry.is_string()) return static_cast<float>(StringUtils::ParseNumber(entry.get<std::string>()).value_or(0));
    return entry.is_number() ? entry.get<float>() : 0;
}

int DBHelper::GetShopBuy(const std::string& key) {
    const auto gameData = GetGameData();
    // With no game data available the count reads as 0 instead of failing.
    return gameData ? GetShopBuy(*gameData, key) : 0;
}

int DBHelper::GetShopBuy(const DBGameData& gameData, const std::string& key) { return gameData.data.shop_buy.Get(key); }

// Changes the counter without saving; SetShopItemWatch and SetShopItemFree add the save
// themselves.
void DBHelper::SetShopBuy(const std::string& key, int value) { Progress().shop_buy[key] = value; }

int DBHelper::GetShopItemWatch(const std::string& name_code) { return GetShopBuy(kWatchedPrefix + name_code); }

void DBHelper::SetShopItemWatch(const std::string& name_code, int value) {
    SetShopBuy(kWatchedPrefix + name_code, value);
    SaveGameData();
}

int DBHelper::GetShopItemFree(const std::string& name_code) { return GetShopBuy(kFreePrefix + name_code); }

void DBHelper::SetShopItemFree(const std::string& name_code, int value) {
    SetShopBuy(kFreePrefix + name_code, value);
    SaveGameData();
}

// The unit and the setter must belong together: "ad" packs count under the watched prefix, "free"
// packs under the free one. A mismatch would clear the wrong counters.
void DBHelper::ResetShopItemWatch() { ResetPackCounters("ad", SetShopItemWatch); }

void DBHelper::ResetShopItemFree() { ResetPackCounters("free", SetShopItemFree); }

// The limit is 3 when the configuration row is missing or is not a valid integer.
int DBHelper::GetMaxShopItemFree() { return GetConfigInt("daily_shop_item_free", 3); }

}  // namespace scoop
