#pragma once

#include "modes/supermarket_parttime/supermarket/floor/supermarket_basket_item.hpp"

namespace scoop {

class Text;

// A product on a shelf with its stock, taken for gold or for an advertisement, at most once a second.
class SupermarketStoreItem : public Component {
public:
    // The units, in the order in which they are taken.
    std::vector<Ref<Node>> m_Item;
    const SMItemSO* m_SMItemData = nullptr;
    Ref<Text> m_PriceText;
    bool m_CanClickBuy = true;
    std::string namecode;
    int m_BuyTime = 1;
    int currentBuyTime = 0;
    ClickSupermarketStoreItem onClickItem;
    CheckFreeSlotSupermarketStoreItem checkCanBuyAds;
    CheckCanBuyAdsSupermarketStoreItem onBuyAds;
    // A second after each purchase.
    std::function<void(SupermarketStoreItem&)> m_OnCheckRefill;

    bool CheckInStock() const { return currentBuyTime < m_BuyTime; }
    void ResetItem();
    void OnClickGetItem();
    void OnClickGetItemByAds();

private:
    Vec2 NextUnitPosition() const;
    void TakeUnit();
};

}  // namespace scoop
