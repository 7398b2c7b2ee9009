#include "home/decoration/deco_item_slot.hpp"

#include <fmt/format.h>

#include "engine/render/text.hpp"
#include "home/decoration/popup_adopt_pet.hpp"
#include "shell/items/deco_preview.hpp"

namespace scoop {

void DecoItemSlot::Bind(const DecorationListItemModel& model) {
    m_Model = model;
    m_Owned = model.owned || model.buy_price <= 0;
    m_Preview->Show(model.itemType, model.namecode, model.icon);
    m_LimitedFrame->SetActive(model.is_limited);
    m_LimitedTag->SetActive(model.is_limited);
    ShowOwnership();
    ShowOffers();
}

void DecoItemSlot::ShowOwnership() {
    m_SelectedPanel->SetActive(m_Model.isSelected);
    m_EquippedPanel->SetActive(m_Owned && m_Model.isSelected);
    m_IsOwned->SetActive(m_Owned && !m_Model.isSelected);

    const bool isPet = m_Model.itemType == DecoItemType::Pet;
    for (const Ref<Node>& part : {m_AdoptedTxt, m_AdoptingTxt, m_PetNameArea}) part->SetActive(isPet);
    for (const Ref<Node>& part : {m_OwnedTxt, m_EquippedTxt}) part->SetActive(!isPet);
    m_CertificateBtn->SetActive(isPet && m_Owned);
    if (isPet)
        m_PetName->SetText(m_Owned ? PopupAdoptPet::NameOf(m_Model.namecode)
                                   : DecoPreview::NameOf(DecoItemType::Pet, m_Model.namecode));
}

void DecoItemSlot::ShowOffers() {
    const bool forSale = !m_Owned && !m_Model.is_limited;
    m_GotoBtn->SetActive(!m_Owned && m_Model.is_limited);
    m_AdsBtn->SetActive(forSale);
    m_BuyBtn->SetActive(forSale);
    m_AdPriceTxt->SetText(fmt::format("({}/{})", m_Model.current_ad_watched, m_Model.ad_require));
    m_PriceText->SetText(std::to_string(m_Model.buy_price));
}

void DecoItemSlot::Raise(DecorationListItemModel::Callback callback) {
    if (callback) callback(m_Model.index, *this);
}

void DecoItemSlot::RaiseUnlessOwned(const DecorationListItemModel::Callback& callback) {
    if (!m_Owned) Raise(callback);
}

void DecoItemSlot::OnClickCertificate() {
    if (m_Owned) PopupAdoptPet::getInstance().Show(m_Model.namecode, false);
}

}  // namespace scoop
