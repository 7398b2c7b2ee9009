/*
 * Decides whether an offer takes an advertisement's turn, and carries the player's answer back to
 * the caller. CheckShouldShowOffer asks TakeTurn, stores the two callbacks and shows the popup. A
 * purchase, the continue button and OnDisable all end in Answer, where the first to arrive takes
 * both callbacks.
 */
#include "shop/ads/popup_offer_remove_ads.hpp"

#include "data/db_helper.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shop/ads/remove_ads_offer.hpp"

namespace scoop {
namespace {

using GameEnums::AdType;

// With a limit of 10, a count of 9 is refused, while a count of 10 goes back to 0 and is saved.
bool RestartIfFull(int& watched, const std::string& remoteKey, int usualCount) {
    if (watched < TravinFirebase_RemoteConfig::GetConfigInt(remoteKey, usualCount)) return false;
    watched = 0;
    DBHelper::SaveGameData();
    return true;
}

// True means that the counter has already been reset, so the offer must then be shown. An open
// popup is checked first, so that a refusal for that reason leaves the count as it was.
bool TakeTurn(AdType adType) {
    if (!DBHelper::GetGameData() || PopupManager::Instance().GetVisiblePopupCount() > 0) return false;
    DBUserProperty& progress = DBHelper::Progress();
    if (adType == AdType::Interstitial && !TravinAdUtils::CheckRemoveAds())
        return RestartIfFull(progress.ad_inter_watched_to_show_remove_ad, "inter_to_show_offer_remove_ad", 10);
    if (adType == AdType::RewardedVideo && !TravinAdUtils::CheckRemoveAds_RewardedVideo())
        return RestartIfFull(progress.ad_rewarded_video_watched_to_show_remove_ad, "reward_to_show_offer_remove_ad", 5);
    return false;
}

}  // namespace

bool PopupOfferRemoveAds::CheckShouldShowOffer(AdType adType, Action onBuySuccessfully, Action onContinueWithAd) {
    if (!TakeTurn(adType)) return false;
    PopupOfferRemoveAds& popup = getInstance();
    popup.m_OnBuySuccessfully = std::move(onBuySuccessfully);
    popup.m_OnContinueWithAds = std::move(onContinueWithAd);
    popup.Show(adType);
    return true;
}

void PopupOfferRemoveAds::Start() {
    m_RemoveAdsOffer->m_OnBuyRemoveAdsResult = m_SkipRewardedVideoAdsOffer->m_OnBuyRemoveAdsResult =
        Guard([this](bool success) { OnBuyRemoveAdsResult(success); });
}

void PopupOfferRemoveAds::Show(AdType adType) {
    // Must be set before Show, because UpdateUI picks the cards by it.
    m_FromAdType = adType;
    Show();
    MyPartnerSDK::LogOpenShop("OfferRemoveAds_" + EnumName(adType));
}

void PopupOfferRemoveAds::Show() {
    SingletonPopup::Show();
    UpdateUI();
}

void PopupOfferRemoveAds::UpdateUI() {
    // This card promises no banners or ad breaks but says nothing of video rewards, so it is
    // offered only in place of an interstitial.
    m_RemoveAdsOffer->SetActive(m_FromAdType == AdType::Interstitial);
    m_SkipRewardedVideoAdsOffer->SetActive(true);
}

void PopupOfferRemoveAds::OnClickContinueWithAds() {
    Answer(false);
    Hide();
}

void PopupOfferRemoveAds::OnBuyRemoveAdsResult(bool success) {
    // After a failed purchase the popup stays open with both callbacks waiting, so the player can
    // still choose.
    if (!success) return;
    // Must come before Hide: OnDisable answers false, which would run the continue callback after
    // a purchase.
    Answer(true);
    Hide();
}

void PopupOfferRemoveAds::Answer(bool bought) {
    const Action onBought = std::exchange(m_OnBuySuccessfully, {});
    const Action onContinue = std::exchange(m_OnContinueWithAds, {});
    if (const Action& answer = bought ? onBought : onContinue) RunCallback("the remove-ads offer's answer", answer);
}

}  // namespace scoop
