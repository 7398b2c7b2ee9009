/*
 * Puts the panel at aboveAd only if the popup may have the banner and ShowMRECBanner then returns
 * true; a refusal by either leaves it at normal.
 */
#include "shell/popup/ad_room.hpp"

#include "engine/core/node.hpp"
#include "services/ads/travin_ad_utils.hpp"

namespace scoop {

void MakeRoomForAd(const std::string& popupName, Node& panel, const Node& normal, const Node& aboveAd) {
    const bool advertised = TravinAdUtils::ShouldShowMRECT(popupName, true) && TravinAdUtils::ShowMRECBanner();
    panel.SetLocalPosition((advertised ? aboveAd : normal).LocalPosition());
}

}  // namespace scoop
