/*
 * Shows the popup together with room made for a rectangle advertisement, and takes that
 * advertisement down again when it hides.
 */
#include "shell/prompts/popup_not_enough_gold.hpp"

#include "services/ads/travin_ad_utils.hpp"
#include "shell/popup/ad_room.hpp"

namespace scoop {

void PopupNotEnoughGold::Show() {
    SingletonPopup::Show();
    MakeRoomForAd("PopupNotEnoughGold", *m_RectTransformMainPopup, *m_RectTransformPopup_PosNormal,
                  *m_RectTransformPopup_PosShowMRECBanner);
}

void PopupNotEnoughGold::Hide() {
    SingletonPopup::Hide();
    TravinAdUtils::HideMRECBanner();
}

}  // namespace scoop
