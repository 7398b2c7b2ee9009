/*
 * Fills a row of image containers from a combo and plays the short absence after a purchase. A
 * click passes this view to the popup as the source, and the popup shows the same combo in a view
 * of its own.
 */
#include "modes/supermarket_parttime/supermarket/offers/supermarket_combo_item.hpp"

#include "engine/render/text.hpp"
#include "foundation/simple_log.hpp"
#include "modes/supermarket_parttime/supermarket/offers/popup_buy_supermarket_combo.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"

namespace scoop {

SupermarketComboItem& SupermarketComboItem::SetComboData(const SMComboData& combo) {
    m_ComboData = combo;
    // With three containers, a combo of four products switches the view off, and the next one that
    // fits switches it on again.
    const bool fits = combo.listItems.size() <= m_ItemImageContainers.size();
    SetActive(fits);
    if (!fits) {
        SimpleLog::LogError("Not enough image containers for combo items.");
        return *this;
    }
    for (std::size_t i = 0; i < combo.listItems.size(); ++i) ShowProduct(*m_ItemImageContainers[i], combo.listItems[i]);
    ResetItem();
    return *this;
}

SupermarketComboItem& SupermarketComboItem::SetDiscountPercent(float fraction) {
    m_DiscountPercent = fraction;
    return *this;
}

SupermarketComboItem& SupermarketComboItem::SetDiscountPercentForAds(float fraction) {
    m_DiscountPercentForAds = fraction;
    return *this;
}

void SupermarketComboItem::ResetItem() {
    // Until a combo has been set there is nothing to show, and the view stays as it is.
    if (NameCode().empty()) return;
    ShowProducts(true);
    m_ComboNameText->SetText(ComboName(NameCode()));
}

void SupermarketComboItem::OnClickBuyCombo() { PopupBuySupermarketCombo::Show(*this); }

Routine SupermarketComboItem::PlayAddedAnimation() {
    ShowProducts(false);
    co_await Seconds(1);
    ShowProducts(true);
    // Called once the products are back, since on the shelf this leads to ResetShelf, which may
    // put another combo here.
    if (m_OnCheckRefill) m_OnCheckRefill();
}

void SupermarketComboItem::ShowProducts(bool shown) {
    for (std::size_t i = 0; i < m_ItemImageContainers.size(); ++i)
        m_ItemImageContainers[i]->SetActive(shown && i < m_ComboData.listItems.size());
}

}  // namespace scoop
