/*
 * Draws one decoration in a list and forwards its clicks. Bind copies the model into the cell,
 * then sets the visible parts in steps that build on each other: the kind, the offers and the
 * ownership. Clicks are raised through the callbacks that came with the model, with the cell
 * itself as an argument, so that the receiver can read its kind, price and ownership.
 */
#include "home/decoration/deco_item_slot.hpp"

#include <fmt/format.h>

#include "engine/render/text.hpp"
#include "home/decoration/popup_adopt_pet.hpp"
#include "shell/items/deco_preview.hpp"

namespace scoop {

void DecoItemSlot::Bind(const DecorationListItemModel& model) {
    m_ItemType = model.itemType;
    namecode = model.namecode;
    // Reads m_ItemType, so the kind has to be stored first.
    ShowParts();
    m_Preview->Show(model.itemType, model.namecode, model.icon);

    item_Index = model.index;
    m_OnClickItemSlot = model.m_OnSelectedItem;
    m_OnClickBuyItemSlot = model.m_OnClickBuyItem;
    m_OnClickWatchAdsItemSlot = model.m_OnClickWatchAdsItem;
    m_OnClickGetLimitedItemSlot = model.m_OnClickGetLimitedItem;
    m_BuyCost = model.buy_price;
    m_IsLimited = model.is_limited;
    m_TargetFeatureToGet = model.target_feature_to_get;

    // ShowOffers works out m_Owned, which ShowOwnership then reads. In the other order the panels
    // would follow the item that this cell showed before.
    ShowOffers(model);
    ShowOwnership(model.isSelected);
}

void DecoItemSlot::ShowParts() {
    const bool isPet = m_ItemType == DecoItemType::Pet;
    for (const Ref<Node>& part : {m_AdoptedTxt, m_AdoptingTxt, m_PetNameArea}) part->SetActive(isPet);
    for (const Ref<Node>& part : {m_OwnedTxt, m_EquippedTxt}) part->SetActive(!isPet);
}

void DecoItemSlot::ShowOffers(const DecorationListItemModel& model) {
    // A price of 0 or less counts as owned, even when model.owned is false.
    m_Owned = model.buy_price <= 0 || model.owned;
    if (!m_Owned) {
        m_CurrentAdWatched = model.current_ad_watched;
        m_AdCost = model.ad_require;
        m_AdPriceTxt->SetText(fmt::format("({}/{})", m_CurrentAdWatched, m_AdCost));
        m_PriceText->SetText(std::to_string(m_BuyCost));
    }
    // A limited item that is not owned offers the way to its feature in place of the buy and ad
    // buttons.
    m_GotoBtn->SetActive(!m_Owned && m_IsLimited);
    m_AdsBtn->SetActive(!m_Owned && !m_IsLimited);
    m_BuyBtn->SetActive(!m_Owned && !m_IsLimited);
    m_LimitedTag->SetActive(m_IsLimited);
    m_LimitedFrame->SetActive(m_IsLimited);
}

void DecoItemSlot::ShowOwnership(bool isSelected) {
    m_IsOwned->SetActive(m_Owned && !isSelected);
    m_SelectedPanel->SetActive(isSelected);
    // An item can be selected without being owned, as a preview. It then gets the selection panel
    // but not the equipped one.
    m_EquippedPanel->SetActive(isSelected && m_Owned);

    const bool isPet = m_ItemType == DecoItemType::Pet;
    m_CertificateBtn->SetActive(isPet && m_Owned);
    // An adopted pet goes by the name that PopupAdoptPet gives for it, any other pet by its item
    // name.
    if (isPet)
        m_PetName->SetText(m_Owned ? PopupAdoptPet::NameOf(namecode)
                                   : DecoPreview::NameOf(DecoItemType::Pet, namecode));
}

void DecoItemSlot::Raise(Action action) {
    if (action) action(item_Index, *this);
}

void DecoItemSlot::RaiseUnlessOwned(const Action& action) {
    if (!m_Owned) Raise(action);
}

void DecoItemSlot::OnClickCertificate() {
    if (m_Owned) PopupAdoptPet::getInstance().Show(namecode, false);
}

}  // namespace scoop
