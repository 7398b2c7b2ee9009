#include "app/game.hpp"

#include "engine/core/scenes.hpp"
#include "services/ads/remove_ads_offer_port.hpp"
#include "shell/startup/my_scene_manager.hpp"
#include "shop/ads/popup_offer_remove_ads.hpp"

namespace scoop {

void StartGame() {
    RemoveAdsOfferPort::Connect(PopupOfferRemoveAds::CheckShouldShowOffer);
    Scenes::LoadAsync(MySceneManager::SCENE_SPLASH);
}

}  // namespace scoop
