#include "shell/prompts/popup_not_enough_gold.hpp"

#include "services/ads/travin_ad_utils.hpp"

namespace scoop {

void PopupNotEnoughGold::Show() {
    SingletonPopup::Show();
    const bool advertised =
        TravinAdUtils::ShouldShowMRECT("PopupNotEnoughGold", true) && TravinAdUtils::ShowMRECBanner();
    const Ref<Node>& marker = advertised ? m_RectTransformPopup_PosShowMRECBanner : m_RectTransformPopup_PosNormal;
    m_RectTransformMainPopup->SetLocalPosition(marker->LocalPosition());
}

void PopupNotEnoughGold::Hide() {
    SingletonPopup::Hide();
    TravinAdUtils::HideMRECBanner();
}

}  // namespace scoop
