#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/records/db_shop_item.hpp"

namespace scoop {

// The present or last opening of an offer. Without a start time or a duration it is never open, and begins and ends
// now.
struct OfferWindow {
    bool inWindow = false;
    DateTime start;
    DateTime end;
};

// When an offer is on sale. A pair of conditions holds from its start condition until its end condition.
namespace ShopOfferUtils {

// In the order in which a spend condition is searched for them.
inline constexpr std::array<std::string_view, 5> compare_op = {">=", "<=", ">", "<", "="};

// False for any other operator.
bool Compare(float a, float b, std::string_view op);
// "usd>=5": whatever the key, it is the real money spent that is compared.
bool CheckSpend(const std::string& condition);
bool CheckSpend(const std::string& a_cond, const std::string& e_cond);
bool CheckBestChapter(const std::string& a_cond, const std::string& e_cond);
// Only the end condition counts: "Lvl5", or "Chap3:" and anything.
bool CheckLoseChapter(const std::string& a_cond, const std::string& e_cond);
bool CheckLevelAccount(const std::string& a_cond, const std::string& e_cond);
inline bool CheckAchievement(const std::string& a_cond, const std::string& e_cond) { return true; }

// An offer without a start time never expires, and each check notes the present time for it.
bool CheckTimeAvail(bool passCondition, const DBShopItem& shopItem);
OfferWindow GetTimeOffer(const DBShopItem& shopItem, DateTime timeNow);
// Seconds; -1 outside the window.
double GetOfferTimeRemain(const DBShopItem& shopItem, DateTime timeNow);

bool IsHeroOffer(const DBShopItem& shopItem);
bool IsSkinOffer(const DBShopItem& shopItem);
std::vector<DBShopItem> GetHomeMenuOffer();

void SortByPriority(std::vector<DBShopItem>& offers);
// Since the popup noted under that key; none if it has never opened.
std::optional<double> MinutesSincePopup(const std::string& key);
// The first offer that may open by itself: one that never has, or whose own gap has passed. Null if there is none.
const DBShopItem* FirstDueToPopUp(const std::vector<DBShopItem>& offers);

}  // namespace ShopOfferUtils
}  // namespace scoop
