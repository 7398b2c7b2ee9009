/*
 * Shows a product with its normal and reduced prices, and passes a click on to the buy handler. A
 * successful purchase takes the product off the shelf for a second, during which clicks are
 * ignored.
 */
#include "modes/supermarket_parttime/supermarket/offers/supermarket_sale_item.hpp"

#include "engine/render/text.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"

namespace scoop {

SupermarketSaleItem& SupermarketSaleItem::SetItemData(const SMItemSO* product) {
    m_ItemData = product;
    m_ItemImageContainer->SetActive(product != nullptr);
    if (product) {
        m_NameCode = product->name_code;
        ShowProduct(*m_ItemImageContainer, m_NameCode);
    }
    return *this;
}

SupermarketSaleItem& SupermarketSaleItem::SetSalePercent(float fraction) {
    m_SalePercent = fraction;
    m_OldPriceText->SetText("");
    // Prices need the product, so SetItemData comes before this call; without a product the old
    // price stays blank.
    if (m_ItemData) ShowPrices();
    return *this;
}

void SupermarketSaleItem::ResetItem() {
    if (!m_ItemData) return;
    // The pause after a purchase ends with the visit, if that comes first.
    if (!m_Pause.IsRunning()) SetOnShelf(true);
    if (!m_ItemData->need_watch_ads) ShowPrices();
}

void SupermarketSaleItem::OnClickBuyItem() {
    if (!m_CanClick || !m_ItemData || !m_OnClickItem) return;
    // The discount is registered before the handler runs, so that it is known while the purchase
    // is handled.
    if (m_RegisterSaleItem) m_RegisterSaleItem(m_NameCode, m_SalePercent);
    // A refused purchase leaves the product in place and ready for another click.
    if (!m_OnClickItem(m_NameCode, m_ItemImageContainer->Position())) return;

    SetOnShelf(false);
    m_Pause = After(Seconds(1), [this] {
        SetOnShelf(true);
        if (m_OnCheckRefill) m_OnCheckRefill();
    });
}

void SupermarketSaleItem::ShowPrices() {
    const int price = m_ItemData->ListPrice();
    m_OldPriceText->SetText(std::to_string(price));
    m_NewPriceText->SetText(std::to_string(SMItemSO::DiscountedPrice(price, m_SalePercent)));
}

void SupermarketSaleItem::SetOnShelf(bool onShelf) {
    m_CanClick = onShelf;
    m_ItemImageContainer->SetActive(onShelf);
}

}  // namespace scoop
