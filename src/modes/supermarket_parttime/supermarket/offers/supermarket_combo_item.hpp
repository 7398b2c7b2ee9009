#pragma once

#include "modes/supermarket_parttime/supermarket/floor/supermarket_basket_item.hpp"
#include "modes/supermarket_parttime/supermarket/offers/supermarket_sale_combo_config_so.hpp"

namespace scoop {

class Text;

// Shows a combo's products and its name, on the shelf and in the popup that sells it.
class SupermarketComboItem : public Component {
public:
    Ref<Text> m_ComboNameText;
    std::vector<Ref<Node>> m_ItemImageContainers;
    // The shelf's buy check and its count of free slots; the popup does the buying, so the view keeps them only.
    ClickSupermarketStoreItem m_OnClickItem;
    std::function<int()> m_CountFreeSlot;
    Action m_OnCheckRefill;

    const SMComboData& ComboData() const { return m_ComboData; }
    const std::string& NameCode() const { return m_ComboData.name_code; }
    float DiscountPercent() const { return m_DiscountPercent; }
    float DiscountPercentForAds() const { return m_DiscountPercentForAds; }

    // Hides itself for a combo that it has no room for.
    SupermarketComboItem& SetComboData(const SMComboData& combo);
    SupermarketComboItem& SetDiscountPercent(float fraction);
    SupermarketComboItem& SetDiscountPercentForAds(float fraction);
    void ResetItem();
    void OnClickBuyCombo();
    // The popup offers the advertisement, so this button of the view does nothing.
    void OnClickBuyComboWithAds() {}
    void PlayComboAddedAnimation() { StartRoutine(PlayAddedAnimation()); }

private:
    // The products leave the shelf for a second.
    Routine PlayAddedAnimation();
    void ShowProducts(bool shown);

    SMComboData m_ComboData;
    float m_DiscountPercent = 0;
    float m_DiscountPercentForAds = 0;
};

}  // namespace scoop
