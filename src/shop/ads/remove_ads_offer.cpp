/*
 * Sells the products that remove advertisements. A buy click raises the loading popup and passes
 * to the base view. Claim takes that popup down, grants on success, tells the player and reports
 * the outcome. Each product adds its key, its ownership test and its grant; TravinAdUtils holds
 * what is owned.
 */
#include "shop/ads/remove_ads_offer.hpp"

#include "content/config/build_configs.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/language_utils.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "shell/overlay/popup_loading.hpp"

namespace scoop {
namespace {

std::string OutcomeText(bool success) {
    if (!success)
        return LanguageUtils::GetLocalizeString("purchase_remove_ads_fail", "Purchase fail!",
                                                LanguageCategory::Settings);
    return LanguageUtils::GetLocalizeString("purchase_remove_ads_success_msg",
                                            "Purchase Successful! Ads have been removed. Enjoy an ad-free experience!",
                                            LanguageCategory::Settings);
}

}  // namespace

std::string AdRemovalProduct::ProductId() const { return BuildConfigs::NullableInstance()->GetIAPPackID(ProductKey()); }

void AdRemovalProduct::OnEnable() {
    BaseInAppView::OnEnable();
    UpdateUI();
}

void AdRemovalProduct::UpdateView() {
    BaseInAppView::UpdateView();
    // Only an empty label is filled, so a price set by the base update stays.
    if (textPrice->GetText().empty())
        textPrice->SetText(BuildConfigs::NullableInstance()->GetIAPModel(ProductKey()).GetDefaultDisplayPrice());
}

void AdRemovalProduct::OnBuyClick() {
    // Raised before the base call, so that even a Claim made within that call finds it up and can
    // hide it.
    PopupLoading::Show("");
    BaseInAppView::OnBuyClick();
}

void AdRemovalProduct::Claim(bool onSuccess) {
    PopupLoading::Hide();
    if (onSuccess) {
        // The grant must come before UpdateUI, which asks IsOwned whether the product still shows.
        Grant();
        UpdateUI();
    }
    PopupMessage::Show(OutcomeText(onSuccess), "");
    // Called on failure as well, after the grant, so a listener told of success finds the product
    // owned.
    if (m_OnBuyRemoveAdsResult) m_OnBuyRemoveAdsResult(onSuccess);
}

bool RemoveAdsOffer::IsOwned() const { return TravinAdUtils::CheckRemoveAds(); }

void RemoveAdsOffer::Grant() { TravinAdUtils::SetRemoveAds(true); }

bool SkipRewardedVideoAdsOffer::IsOwned() const { return TravinAdUtils::CheckRemoveAds_RewardedVideo(); }

void SkipRewardedVideoAdsOffer::Grant() { TravinAdUtils::SetRemoveAds_RewardedVideo(true); }

}  // namespace scoop
