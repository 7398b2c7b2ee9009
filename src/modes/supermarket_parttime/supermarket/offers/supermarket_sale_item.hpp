#pragma once

#include "modes/supermarket_parttime/supermarket/floor/supermarket_basket_item.hpp"

namespace scoop {

class Text;

using RegisterDiscount = std::function<void(const std::string&, float)>;

// A product below its normal price. It is never used up: a second after each purchase it is back.
class SupermarketSaleItem : public Component {
public:
    Ref<Node> m_ItemImageContainer;
    Ref<Text> m_OldPriceText, m_NewPriceText;
    const SMItemSO* m_ItemData = nullptr;
    std::string m_NameCode;
    float m_SalePercent = 0;
    bool m_CanClick = true;
    ClickSupermarketStoreItem m_OnClickItem;
    Action m_OnCheckRefill;
    RegisterDiscount m_RegisterSaleItem;

    SupermarketSaleItem& SetItemData(const SMItemSO* product);
    SupermarketSaleItem& SetSalePercent(float fraction);
    void ResetItem();
    void OnClickBuyItem();

private:
    void ShowPrices();
    void SetOnShelf(bool onShelf);

    RoutineHandle m_Pause;
};

}  // namespace scoop
