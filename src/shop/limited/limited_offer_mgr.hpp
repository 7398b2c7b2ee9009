#pragma once

#include "data/records/db_shop_item.hpp"
#include "foundation/singleton_object.hpp"

namespace scoop {

class NotificationData;

// Holds the limited offers that are on, and lets one of them open by itself. The game puts none on its list.
class LimitedOfferMgr : public SingletonObject<LimitedOfferMgr> {
public:
    static LimitedOfferMgr& getInstance() { return SingletonObject::getInstance("LimitedOfferMgr"); }

    std::vector<DBShopItem> m_ListLimitedOffers;

    // Orders the list: the offer that ends soonest first, and those without an end last. It adds nothing.
    void LoadLimitedOfferList();
    bool HasOffer() const { return !m_ListLimitedOffers.empty(); }
    // Tells whether a popup was opened.
    bool TriggerOffer();
    void ShowPopupOfferSingle(const DBShopItem& shopItem);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShopUpdateItem(const NotificationData& data);
};

}  // namespace scoop
