/*
 * Orders the limited offers it holds and opens one as a popup when asked and when enough time has
 * passed. TriggerOffer sorts the shared list, checks the wait and picks an offer;
 * ShowPopupOfferSingle records the time and opens it. While enabled, it also sorts again when a
 * limited offer's shop row is updated.
 */
#include "shop/limited/limited_offer_mgr.hpp"

#include "data/db_helper.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "shop/limited/popup_limited_offer.hpp"
#include "shop/rules/shop_helper.hpp"
#include "shop/rules/shop_offer_utils.hpp"

namespace scoop {
namespace {

// The key for the time of the latest limited popup, whichever offer it showed.
constexpr char kAnyOffer[] = "LimitedOffer";

}  // namespace

void LimitedOfferMgr::OnEnable() {
    NotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_SHOP_UPDATE_ITEM, this,
                                                    &LimitedOfferMgr::OnShopUpdateItem);
}

void LimitedOfferMgr::OnDisable() {
    NotificationCenter::DefaultCenter().RemoveObserver(GameEvent::EVENT_SHOP_UPDATE_ITEM, this);
}

void LimitedOfferMgr::OnShopUpdateItem(const NotificationData& data) {
    const auto item = DBHelper::GetShopItemByNameCode(data.Get<std::string>(ShopHelper::kNameCode));
    if (item && item->category == "LimitedOffer") LoadLimitedOfferList();
}

void LimitedOfferMgr::LoadLimitedOfferList() {
    // One instant serves the whole sort, so the order cannot shift midway. Remaining times of -1,
    // 50 and 20 become (true, -1), (false, 50) and (false, 20), and false sorts first: 20, 50, -1.
    std::ranges::stable_sort(m_ListLimitedOffers, {}, [now = DateTime::Now()](const DBShopItem& offer) {
        const double seconds = ShopOfferUtils::GetOfferTimeRemain(offer, now);
        return std::pair(seconds <= 0, seconds);
    });
}

bool LimitedOfferMgr::TriggerOffer() {
    LoadLimitedOfferList();
    ShopOfferUtils::SortByPriority(m_ListLimitedOffers);
    const std::optional<double> minutes = ShopOfferUtils::MinutesSincePopup(kAnyOffer);
    // With an interval of 5, 4.9 minutes refuses and exactly 5 passes. Without a recorded popup
    // there is no wait.
    if (minutes && *minutes < DBHelper::GetConfigInt("limited_offer_interval", 5)) return false;
    const DBShopItem* offer = ShopOfferUtils::FirstDueToPopUp(m_ListLimitedOffers);
    if (offer) ShowPopupOfferSingle(*offer);
    return offer != nullptr;
}

void LimitedOfferMgr::ShowPopupOfferSingle(const DBShopItem& shopItem) {
    // Two times are kept: the offer's own, and the shared one that TriggerOffer measures its wait
    // from.
    DBHelper::SetOfferPopupTime(shopItem.name_code, DateTime::Now());
    DBHelper::SetOfferPopupTime(kAnyOffer, DateTime::Now());
    PopupLimitedOffer::getInstance().Show(shopItem);
}

}  // namespace scoop
