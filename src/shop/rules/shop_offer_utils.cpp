/*
 * Decides when an offer is on sale and which one may pop up, reading the player's level, best
 * world and spending anew at each call. Conditions are short texts such as "Lvl5", whose number is
 * cut out and compared with the player's value. CheckTimeAvail adds the clock and leans on
 * GetTimeOffer for openings that repeat. GetHomeMenuOffer filters through ShopUtils, which calls
 * back into these checks, so the two namespaces depend on each other.
 */
#include "shop/rules/shop_offer_utils.hpp"

#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "foundation/text/string_utils.hpp"
#include "foundation/utils/time_utils.hpp"
#include "shop/rules/shop_utils.hpp"

namespace scoop::ShopOfferUtils {
namespace {

int NumberAfter(std::string_view word, std::string_view condition) {
    return StringUtils::ParseInt(StringUtils::Replace(condition, word, "")).value_or(0);
}

// Both ends are inside: "Lvl3" with "Lvl5" passes levels 3, 4 and 5. An empty end sets no upper
// limit, and an empty start passes before the end is read.
bool IsBetween(int value, std::string_view word, const std::string& a_cond, const std::string& e_cond) {
    if (a_cond.empty()) return true;
    return value >= NumberAfter(word, a_cond) && (e_cond.empty() || value <= NumberAfter(word, e_cond));
}

bool BoxHolds(const DBShopItem& shopItem, std::string_view item) {
    return std::ranges::any_of(DBHelper::GetListGachaBox(shopItem.box),
                               [item](const DBGachaBox& line) { return line.item == item; });
}

}  // namespace

bool Compare(float a, float b, std::string_view op) {
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    return op == "=" && a == b;
}

bool CheckSpend(const std::string& condition) {
    // The two-character operators must be tried first, or "usd>=5" would be split at ">" and leave
    // "=5" to be parsed.
    for (const std::string_view op : compare_op) {
        const std::size_t at = condition.find(op);
        if (at == std::string::npos) continue;
        const double number = StringUtils::ParseNumber(condition.substr(at + op.size())).value_or(0);
        return Compare(DBHelper::Progress().usd_spent, static_cast<float>(number), op);
    }
    return false;
}

// Relies on a text without an operator being false: an empty end condition then never ends the
// offer. "usd>=5" with "usd>=20" holds from 5 up to, but not at, 20.
bool CheckSpend(const std::string& a_cond, const std::string& e_cond) {
    return (a_cond.empty() || CheckSpend(a_cond)) && !CheckSpend(e_cond);
}

bool CheckBestChapter(const std::string& a_cond, const std::string& e_cond) {
    return IsBetween(UserData::GetBestWorld(), "Chap", a_cond, e_cond);
}

bool CheckLoseChapter(const std::string&, const std::string& e_cond) {
    // A limit below 1, which an unreadable number also gives, means no limit.
    const auto isShortOf = [](int value, int limit) { return limit < 1 || value < limit; };
    if (e_cond.find("Lvl") != std::string::npos)
        return isShortOf(DBHelper::GameData().level, NumberAfter("Lvl", e_cond));
    // The text from the colon on is dropped before the number is read. "Chap3:" holds while the
    // best world is below 3.
    const std::size_t colon = e_cond.find(':');
    if (e_cond.find("Chap") == std::string::npos || colon == std::string::npos) return true;
    return isShortOf(UserData::GetBestWorld(), NumberAfter("Chap", e_cond.substr(0, colon)));
}

bool CheckLevelAccount(const std::string& a_cond, const std::string& e_cond) {
    return IsBetween(DBHelper::GameData().level, "Lvl", a_cond, e_cond);
}

bool CheckTimeAvail(bool passCondition, const DBShopItem& shopItem) {
    const DateTime now = DateTime::Now();
    const ShopItemData& data = shopItem.data;
    // Once there is a start time the clock alone decides, and `passCondition` no longer counts.
    if (data.start_time) return data.duration.empty() ? now >= *data.start_time : GetTimeOffer(shopItem, now).inWindow;
    if (passCondition) DBHelper::SetOfferStartTime(shopItem.name_code, now);
    return passCondition;
}

OfferWindow GetTimeOffer(const DBShopItem& shopItem, DateTime timeNow) {
    const ShopItemData& data = shopItem.data;
    if (!data.start_time || data.duration.empty()) return {false, timeNow, timeNow};
    // Held at 0 so that a time before the start yields the first opening, reported as not yet
    // open.
    const double elapsed = std::max(0.0, (timeNow - *data.start_time).TotalMinutes());
    const int period = MyUtils::ParseTime(data.repeat);
    // Skips the periods already over. With a period of 1440 and a duration of 120, 2950 minutes
    // after the start give 2 * 1440 = 2880, so the opening runs from 2880 to 3000 and is open. A
    // period of 0 means a single opening.
    const DateTime start = data.start_time->AddMinutes(period > 0 ? std::floor(elapsed / period) * period : 0);
    const DateTime end = start.AddMinutes(MyUtils::ParseTime(data.duration));
    return {start <= timeNow && timeNow < end, start, end};
}

double GetOfferTimeRemain(const DBShopItem& shopItem, DateTime timeNow) {
    const OfferWindow window = GetTimeOffer(shopItem, timeNow);
    return window.inWindow ? (window.end - timeNow).TotalSeconds() : -1;
}

bool IsHeroOffer(const DBShopItem& shopItem) { return BoxHolds(shopItem, "Shard"); }

bool IsSkinOffer(const DBShopItem& shopItem) { return BoxHolds(shopItem, "Skin"); }

std::vector<DBShopItem> GetHomeMenuOffer() {
    std::vector<DBShopItem> offers = DBHelper::GetListShopItemsByCategory("HomeOffers");
    // Not a pure test: a row that passes may have its start time noted on the way.
    std::erase_if(offers, std::not_fn(ShopUtils::CanShowMenuOfferItem));
    return offers;
}

void SortByPriority(std::vector<DBShopItem>& offers) {
    // The lowest `mmp` comes first, and rows that share one keep their order.
    std::ranges::stable_sort(offers, {}, [](const DBShopItem& offer) { return offer.data.mmp; });
}

std::optional<double> MinutesSincePopup(const std::string& key) {
    const std::optional<DateTime> last = DBHelper::GetOfferPopupTime(key);
    return last ? std::optional((DateTime::Now() - *last).TotalMinutes()) : std::nullopt;
}

// The order of the list decides, so sort it first if priority matters. The result points into the
// caller's vector and is good only while that vector lives unchanged.
const DBShopItem* FirstDueToPopUp(const std::vector<DBShopItem>& offers) {
    for (const DBShopItem& offer : offers) {
        if (offer.cond_type == "Suggest") continue;
        const std::optional<double> minutes = MinutesSincePopup(offer.name_code);
        if (!minutes || (!offer.data.ao.empty() && *minutes > MyUtils::ParseTime(offer.data.ao))) return &offer;
    }
    return nullptr;
}

}  // namespace scoop::ShopOfferUtils
