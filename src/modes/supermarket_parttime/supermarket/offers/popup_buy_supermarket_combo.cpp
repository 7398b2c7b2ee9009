/*
 * Sells one combo, for gold or after a rewarded video, and moves its products into the floor's
 * basket slots. The static Show copies the combo and its discounts from the clicked view, and then
 * the popup's own Show works out the products, totals and texts. Both ways of buying rely on those
 * results and end in PutIntoBasket, which fills the slots, adds up the prices and closes the
 * popup.
 */
#include "modes/supermarket_parttime/supermarket/offers/popup_buy_supermarket_combo.hpp"

#include "data/db_helper.hpp"
#include "engine/core/node.hpp"
#include "engine/render/text.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_main_panel.hpp"
#include "modes/supermarket_parttime/supermarket/offers/supermarket_combo_item.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"
#include "services/ads/travin_ad_utils.hpp"

namespace scoop {
namespace {

// The discount is a fraction: 0.2 is shown as 20, and 0.125 as 12.5. The g format keeps six
// significant digits, which hides the noise of float arithmetic. From 1 upwards the price text
// says free instead of giving a number.
void ShowOffer(Text& discountText, Text& priceText, int price, float discount) {
    discountText.SetText(StringUtils::Format(LanguageUtils::GetLocalizeShort("discount", LanguageCategory::Supermarket),
                                             fmt::format("{:g}", discount * 100)));
    priceText.SetText(discount >= 1 ? LanguageUtils::GetLocalizeShort("free", LanguageCategory::Common)
                                    : std::to_string(price));
}

}  // namespace

void PopupBuySupermarketCombo::Show(SupermarketComboItem& source) {
    PopupBuySupermarketCombo& popup = getInstance();
    // The fields are filled before Show, because Show runs UpdateUI, which reads them. The combo
    // is copied, so a redraw of the shelf does not change what the open popup sells.
    popup.m_ComboData = source.ComboData();
    popup.m_DiscountPercent = source.DiscountPercent();
    popup.m_DiscountPercentForAds = source.DiscountPercentForAds();
    popup.m_SourceComboItem = source;
    popup.m_MainPanel = source.GetNode().GetInParent<SupermarketMainPanel>();
    popup.Show();
}

void PopupBuySupermarketCombo::Show() {
    SingletonPopup::Show();
    UpdateUI();
}

void PopupBuySupermarketCombo::UpdateUI() {
    if (!m_ComboItem) return SimpleLog::LogError("Combo item is not set.");
    if (m_ComboData.name_code.empty()) return SimpleLog::LogError("Combo data is not set.");

    const std::string name = ComboName(m_ComboData.name_code);
    m_ComboNameText->SetText(name);
    m_ComboItem->SetComboData(m_ComboData);
    m_DescriptionText->SetText(
        StringUtils::Format(LanguageUtils::GetLocalizeShort("sm_combo_confirm", LanguageCategory::Supermarket), name));

    // The popup is reused for other combos, so the list and total of the last one are dropped
    // first.
    m_Products.clear();
    m_TotalPrice = 0;
    for (const std::string& code : m_ComboData.listItems) {
        // A code without a listed product is left out of both the list and the total, so it is
        // neither charged for nor put into the basket.
        if (const SMItemSO* product = FindListedProduct(code)) {
            m_Products.push_back(product);
            m_TotalPrice += product->ListPrice();
        }
    }
    m_DiscountedPrice = SMItemSO::DiscountedPrice(m_TotalPrice, m_DiscountPercent);
    m_DiscountedPriceForAds = SMItemSO::DiscountedPrice(m_TotalPrice, m_DiscountPercentForAds);
    ShowOffer(*m_DiscountText, *m_PriceText, m_DiscountedPrice, m_DiscountPercent);
    ShowOffer(*m_DiscountTextForAds, *m_AdPriceText, m_DiscountedPriceForAds, m_DiscountPercentForAds);
}

void PopupBuySupermarketCombo::OnClickBuy() {
    // HasFloor comes first because the price check goes through m_MainPanel. Room in the basket is
    // checked later, in PutIntoBasket.
    if (HasFloor() && DBHelper::GetGameData() && m_MainPanel->CheckCanAfford(m_DiscountedPrice))
        PutIntoBasket(m_DiscountPercent);
}

void PopupBuySupermarketCombo::OnClickWatchAds() {
    // Room is checked before the video starts, so that nobody watches it for a basket that is
    // already full. PutIntoBasket checks again once the video is over.
    if (!HasFloor() || !CheckRoom()) return;
    TravinAdUtils::ShowRewardedVideo("ads_buy_sm_combo_" + m_ComboData.name_code, Guard([this](bool watched) {
                                         if (watched) PutIntoBasket(m_DiscountPercentForAds);
                                     }));
}

void PopupBuySupermarketCombo::RegisterComboDiscount(float discount) {
    for (const std::string& code : m_ComboData.listItems) m_MainPanel->RegisterComboItemDiscount(code, discount);
}

void PopupBuySupermarketCombo::ClearComboDiscount() {
    for (const std::string& code : m_ComboData.listItems) m_MainPanel->ClearComboItemDiscount(code);
}

bool PopupBuySupermarketCombo::HasFloor() {
    if (!m_MainPanel) m_MainPanel = Node::FindAnywhere<SupermarketMainPanel>();
    if (!m_MainPanel) SimpleLog::LogError("Could not find SupermarketMainPanel");
    return static_cast<bool>(m_MainPanel);
}

bool PopupBuySupermarketCombo::CheckRoom() const {
    return CheckRoomFor(m_MainPanel->m_ItemToBuyObject, static_cast<int>(m_Products.size()));
}

void PopupBuySupermarketCombo::PutIntoBasket(float discount) {
    // This check comes before any change, which is what makes the purchase all or nothing. The
    // loop below uses the result of FirstFreeSlot without a null check.
    if (!CheckRoom()) return;
    RegisterComboDiscount(discount);
    for (const SMItemSO* product : m_Products) {
        // The free slot is looked up again for each product, so SetItem has to make the slot count
        // as taken before the next turn.
        SupermarketBasketItem& slot = *FirstFreeSlot(m_MainPanel->m_ItemToBuyObject);
        slot.SetItem(*product);
        slot.comboId = m_ComboData.name_code;
        slot.itemPrice = SMItemSO::DiscountedPrice(product->ListPrice(), discount);
        slot.PlayAnimMoveToBasket(m_SourceComboItem->GetNode().Position());
        m_MainPanel->AddToRealPrice(slot.itemPrice);
    }
    // Left registered, the discount would go to a single product that is bought after an undo.
    ClearComboDiscount();
    // The animation runs on the shelf's view, not on the popup's own, so it can go on after the
    // popup is hidden.
    m_SourceComboItem->PlayComboAddedAnimation();
    Hide();
}

}  // namespace scoop
