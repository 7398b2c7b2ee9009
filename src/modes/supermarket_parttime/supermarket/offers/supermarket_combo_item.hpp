#pragma once

#include "engine/core/component.hpp"
#include "modes/supermarket_parttime/supermarket/offers/supermarket_sale_combo_config_so.hpp"

namespace scoop {

class Text;

// Shows a combo's products and its name, on the shelf and in the popup that sells it.
class SupermarketComboItem : public Component {
public:
    Ref<Text> m_ComboNameText;
    std::vector<Ref<Node>> m_ItemImageContainers;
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
    // The products leave the shelf for a second.
    void PlayComboAddedAnimation();

private:
    void ShowProducts(bool shown);

    SMComboData m_ComboData;
    float m_DiscountPercent = 0;
    float m_DiscountPercentForAds = 0;
};

}  // namespace scoop
