#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace scoop {

class NotificationData;
class ShopHelper;
class ShopOffer;
class Text;

// What the shop sells for gold, ruby and advertisements. Whenever it is shown it starts a new day if one has begun and
// lays the rows out afresh; it leads their buy buttons to the buy flows and keeps prices and balances up to date.
class ShopShelves : public Component {
public:
    struct Shelf {
        std::vector<std::string> categories;
        // Hidden while the grid is empty.
        Ref<Node> heading;
        Ref<Node> grid;
    };

    std::vector<Shelf> m_Shelves;
    Ref<ShopOffer> m_Offers;
    Ref<ShopHelper> m_ShopHelper;
    Ref<Text> m_LbGold, m_LbRuby;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Restock();
    void OnUpdateMoney();
    void OnShopBuyItem(const NotificationData& data);
    void OnShopUpdateItem(const NotificationData& data);
};

}  // namespace scoop
