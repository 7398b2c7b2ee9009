/*
 * Fills two hooks, the remove-ads offer check and the panel's look, before it asks for the splash
 * scene, so that both are set when the first scene loads.
 */
#include "app/game.hpp"

#include "engine/core/scenes.hpp"
#include "platform/local/panel.hpp"
#include "services/ads/remove_ads_offer_port.hpp"
#include "shell/popup/service_panel_look.hpp"
#include "shell/startup/my_scene_manager.hpp"
#include "shop/ads/popup_offer_remove_ads.hpp"

namespace scoop {

void StartGame() {
    RemoveAdsOfferPort::Connect(PopupOfferRemoveAds::CheckShouldShowOffer);
    platform::Panel::UseLook(std::make_unique<ServicePanelLook>());
    Scenes::LoadAsync(MySceneManager::SCENE_SPLASH);
}

}  // namespace scoop
