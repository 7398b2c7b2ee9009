/*
 * Passes button presses on to stored actions and places a panel according to whether its
 * advertisement came up. SetupPosition notes both places, and Show then picks one on each opening,
 * so it must run before the first Show.
 */
#include "modes/serving/serving_panels.hpp"

#include "engine/core/node.hpp"
#include "services/ads/travin_ad_utils.hpp"

namespace scoop {

ServingStartPanel& ServingStartPanel::SetOnClickStartGame(Action action) {
    _onClickStartGame = std::move(action);
    return *this;
}

ServingStartPanel& ServingStartPanel::SetOnClickHome(Action action) {
    _onClickHome = std::move(action);
    return *this;
}

void ServingStartPanel::OnClickStartGame() {
    if (_onClickStartGame) _onClickStartGame();
}

void ServingStartPanel::OnClickHome() {
    if (_onClickHome) _onClickHome();
}

void PanelWithRectangleAd::SetupPosition() {
    _normalPostion = rectTransform->LocalPosition();
    _showMRECBannerPosition = showMRECBannerPosition->LocalPosition();
}

void PanelWithRectangleAd::Show() {
    // The banner is requested only if the switch allows it, and the panel moves only if the
    // request succeeds.
    const bool advertised = TravinAdUtils::ShouldShowMRECT(m_SwitchName, true) && TravinAdUtils::ShowMRECBanner();
    rectTransform->SetLocalPosition(advertised ? _showMRECBannerPosition : _normalPostion);
    SetActive(true);
}

void PanelWithRectangleAd::Hide() {
    TravinAdUtils::HideMRECBanner();
    SetActive(false);
}

ServingConfirmPanel& ServingConfirmPanel::Initialize() {
    SetupPosition();
    return *this;
}

ServingConfirmPanel& ServingConfirmPanel::SetOnClickHome(Action action) {
    _onClickHome = std::move(action);
    return *this;
}

// The panel closes even when no action was set.
void ServingConfirmPanel::OnClickHome() {
    if (_onClickHome) _onClickHome();
    Hide();
}

}  // namespace scoop
