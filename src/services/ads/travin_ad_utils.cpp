/*
 * Decides whether advertisements may be shown and passes requests on to TravinAdsManager or, for
 * banners, straight to the partner bridge. The removal flags are kept in UserData as 0 or 1, and
 * the manager reads them through this class, so a flag written here counts from the next request
 * on. Banner calls check the permission themselves and hide what is showing when it is refused.
 */
#include "services/ads/travin_ad_utils.hpp"

#include "content/config/game_config_manager.hpp"
#include "data/game_enums.hpp"
#include "data/user_data.hpp"
#include "foundation/application_config.hpp"
#include "services/ads/remove_ads_offer_port.hpp"
#include "services/ads/travin_ads_manager.hpp"
#include "services/bridge/my_partner_bridge_ads.hpp"
#include "services/bridge/my_partner_sdk_bridge.hpp"
#include "services/segments/user_segment_manager.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

constexpr char kRemoveAds[] = "remove_ads";
constexpr char kRemoveRewardedVideos[] = "remove_ads_rewarded_video";

}  // namespace

// One reason is enough: cheat mode, the stored flag or the bridge's own state. Clearing the stored
// flag alone therefore need not bring advertisements back.
bool TravinAdUtils::CheckRemoveAds() {
    return ApplicationConfig::CHEAT_MODE || UserData::GetDataInt(kRemoveAds, 0) > 0 || MyPartnerBridge_Ads::IsNoAds();
}

bool TravinAdUtils::CheckRemoveAds_RewardedVideo() {
    return ApplicationConfig::CHEAT_MODE || UserData::GetDataInt(kRemoveRewardedVideos, 0) > 0;
}

// The flag is stored before the manager is told. On true the manager then hides both banners;
// false does not show them again.
void TravinAdUtils::SetRemoveAds(bool isRemoveAds) {
    UserData::SetDataInt(kRemoveAds, isRemoveAds ? 1 : 0);
    TravinAdsManager::OnBuyNoAdsResult(isRemoveAds);
    MyPartnerBridge_Ads::SetNoAds(isRemoveAds);
}

void TravinAdUtils::SetRemoveAds_RewardedVideo(bool isRemoveAds) {
    UserData::SetDataInt(kRemoveRewardedVideos, isRemoveAds ? 1 : 0);
    SetRemoveAds(isRemoveAds);
}

void TravinAdUtils::ShowInterstitial(const std::string& placement, AdResultCallback action) {
    // Turns the result callback into a plain action. The check is needed because calling an empty
    // std::function throws.
    const auto answer = [action = std::move(action)] {
        if (action) action(true);
    };
    TravinAdsManager::ShowAd_Interstitial(placement, placement, answer, MyPartnerSDKBridge::GetCurrentGameMode());
}

bool TravinAdUtils::ShouldShowInter_ByStep(const std::string& step, int defaultValue) {
    // A number above 0 switches the step on: for IceCream_Cup_Done the key is
    // enable_ad_inter_step_IceCream_Cup_Done, and a value of 0 switches it off.
    return TravinFirebase_RemoteConfig::GetConfigInt("enable_ad_inter_step_" + step, defaultValue) > 0;
}

void TravinAdUtils::ShowRewardedVideo(const std::string& buttonName, AdResultCallback callbackAction) {
    const auto request = [buttonName, callbackAction = std::move(callbackAction)] {
        TravinAdsManager::ShowAd_RewardedVideo(buttonName, buttonName, buttonName, callbackAction,
                                               MyPartnerSDKBridge::GetCurrentGameMode());
    };
    // Buying and going on with the advertisement both run the same request. The manager checks the
    // rewarded flag first, so if the purchase has set it, the reward is granted without a video.
    if (!RemoveAdsOfferPort::CheckShouldShowOffer(GameEnums::AdType::RewardedVideo, request, request)) request();
}

Task<bool> TravinAdUtils::ShowRewardedVideoAsync(const std::string& buttonName) {
    const Completion<bool> result;
    ShowRewardedVideo(buttonName, [result](bool rewarded) { result.Complete(rewarded); });
    return result.GetTask();
}

bool TravinAdUtils::IsAppOpenAdsReady() { return TravinAdsManager::IsAppOpenReady(); }

void TravinAdUtils::ShowAppOpenAds(const std::string& placement, Action action) {
    TravinAdsManager::ShowAd_AppOpen(placement, std::move(action));
}

bool TravinAdUtils::ShouldShowBanner() {
    return GameConfigManager::CheckEnable_Ad_Banner() && !CheckRemoveAds() &&
           UserSegmentManager::getInstance().m_EnableBannerAdByCountry;
}

bool TravinAdUtils::ShowBanner() {
    if (!ShouldShowBanner()) {
        HideBanner();
        return false;
    }
    MyPartnerBridge_Ads::ShowAd_Banner();
    return MyPartnerBridge_Ads::IsBannerShowing();
}

void TravinAdUtils::HideBanner() { MyPartnerBridge_Ads::HideAd_Banner(); }

bool TravinAdUtils::ShouldShowMRECT(const std::string& popupName, bool defaultValue) {
    return TravinFirebase_RemoteConfig::GetConfigBool("show_mrec_banner_" + popupName, defaultValue);
}

bool TravinAdUtils::ShowMRECBanner() {
    if (!ShouldShowBanner()) {
        HideMRECBanner();
        return false;
    }
    // With no banner ready the answer is false, so the popup does not make room for an empty
    // space.
    if (!MyPartnerBridge_Ads::IsAdReady_MRECBanner()) return false;
    MyPartnerBridge_Ads::ShowAd_MRECBanner();
    return true;
}

void TravinAdUtils::HideMRECBanner() { MyPartnerBridge_Ads::HideAd_MRECBanner(); }

}  // namespace scoop
