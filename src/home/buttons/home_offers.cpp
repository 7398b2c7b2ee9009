/*
 * Has the OfferMgr on the same node update its offers after a popup closes or a feature unlocks,
 * but only while this node is active and the shop is unlocked.
 */
#include "home/buttons/home_offers.hpp"

#include "content/game_features_utils.hpp"
#include "data/db_helper.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "shop/offers/offer_mgr.hpp"

namespace scoop {

void HomeOffers::Awake() {
    for (const char* name : {GameEvent::POPUP_HIDE, GameEvent::ON_UNLOCK_GAME_FEATURE})
        IngameNotificationCenter::DefaultCenter().AddObserver(name, this, &HomeOffers::Refresh);
}

void HomeOffers::Refresh() {
    if (IsActive() && GameFeaturesUtils::IsUnlockedFeature(GameFeature::Shop))
        GetNode().Require<OfferMgr>().UpdateOfferList();
}

void HomeOffers::PopUpIfDue() {
    // The game data is saved only when TriggerOffer returns true.
    if (GetNode().Require<OfferMgr>().TriggerOffer()) DBHelper::SaveGameData();
}

}  // namespace scoop
