#pragma once

#include "data/game_enums.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class RemoveAdsOffer;
class SkipRewardedVideoAdsOffer;

// Takes the place of an advertisement now and then, and offers to remove them. It answers each showing exactly once:
// however it goes away without a purchase, the advertisement follows.
class PopupOfferRemoveAds : public SingletonPopup<PopupOfferRemoveAds> {
public:
    static PopupOfferRemoveAds& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/RemoveAds/PopupOfferRemoveAds");
    }
    // Shows the offer if enough advertisements of that type have passed and no popup is open, and tells whether it did.
    static bool CheckShouldShowOffer(GameEnums::AdType adType, Action onBuySuccessfully, Action onContinueWithAd);

    Ref<RemoveAdsOffer> m_RemoveAdsOffer;
    Ref<SkipRewardedVideoAdsOffer> m_SkipRewardedVideoAdsOffer;

    void Show(GameEnums::AdType adType);
    void Show() override;
    void UpdateUI();
    void OnClickContinueWithAds();
    void OnBuyRemoveAdsResult(bool success);

    void Start() override;
    void OnDisable() override { Answer(false); }
    void OnApplicationQuit() override { m_OnBuySuccessfully = m_OnContinueWithAds = {}; }

private:
    void Answer(bool bought);

    GameEnums::AdType m_FromAdType = GameEnums::AdType::Interstitial;
    Action m_OnBuySuccessfully, m_OnContinueWithAds;
};

}  // namespace scoop
