/*
 * Sorts players by what they have paid and watched, and loads the switches for offers and rewarded
 * advertisements when the instance awakes.
 */
#include "shop/rules/monetization_manager.hpp"

#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {

// One purchase outranks any number of videos. Without one, 0 to 2 videos give Free, 3 to 14 Ads,
// and 15 or more PreIAP. ShouldSpendRuby compares with >=, so the enum's order matters.
MonetizationUserSegment MonetizationManager::GetMonetizationUserSegment() {
    using enum MonetizationUserSegment;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return Free;
    if (gameData->data.purchase_count > 0) return IAP;
    const int videos = gameData->data.ad_rewarded_video_watched;
    return videos > 14 ? PreIAP : videos > 2 ? Ads : Free;
}

void MonetizationManager::Awake() {
    if (ClaimInstance()) LoadConfigs();
}

void MonetizationManager::LoadConfigs() {
    constexpr char kEarlyBuyerKey[] = "buy_remove_ads_before";
    m_EnableOfferAfterEndless = DBHelper::GetConfigInt("enable_offer_after_endless", 1) > 0;
    // Whoever removed advertisements before this first ran keeps the rewarded prices for good.
    const bool earlyBuyer = UserData::CheckRemoveAds() && UserData::GetDataString(kEarlyBuyerKey, "1") == "1";
    // The answer is stored on the first run. A player who had not removed advertisements by then
    // gets "0", and removing them later does not change it.
    UserData::SetDataString(kEarlyBuyerKey, earlyBuyer ? "1" : "0");
    m_EnableAdsReward = earlyBuyer || TravinFirebase_RemoteConfig::GetConfigInt("enable_ads_reward", 1) > 0;
}

}  // namespace scoop
