#pragma once

#include <vector>

#include "modes/supermarket_parttime/supermarket/offers/supermarket_sale_combo_config_so.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class SupermarketComboItem;
class SupermarketMainPanel;
class Text;
struct SMItemSO;

// Sells a combo for gold, or for less after an advertisement. All of its products go into the basket or none does. Each
// is discounted by itself, so their sum may differ from the price shown by a rounding.
class PopupBuySupermarketCombo : public SingletonPopup<PopupBuySupermarketCombo> {
public:
    static PopupBuySupermarketCombo& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupBuySupermarketCombo");
    }
    static void Show(SupermarketComboItem& source);

    Ref<SupermarketComboItem> m_ComboItem;
    Ref<Text> m_DiscountText, m_DiscountTextForAds, m_PriceText, m_AdPriceText, m_ComboNameText, m_DescriptionText;

    void Show() override;
    void UpdateUI();
    void OnClickBuy();
    void OnClickWatchAds();
    void RegisterComboDiscount(float discount);
    void ClearComboDiscount();

private:
    // Looks for the floor again when the one it came from has gone.
    bool HasFloor();
    bool CheckRoom() const;
    void PutIntoBasket(float discount);

    SMComboData m_ComboData;
    std::vector<const SMItemSO*> m_Products;
    float m_DiscountPercent = 0;
    float m_DiscountPercentForAds = 0;
    Ref<SupermarketComboItem> m_SourceComboItem;
    Ref<SupermarketMainPanel> m_MainPanel;
    int m_TotalPrice = 0;
    int m_DiscountedPrice = 0;
    int m_DiscountedPriceForAds = 0;
};

}  // namespace scoop
