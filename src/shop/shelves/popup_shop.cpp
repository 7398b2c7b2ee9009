/*
 * Keeps the shop popup in step with the removal of advertisements. Both offers report to one
 * handler, which refreshes the popup whatever the result. Normalize has to run first, since Start
 * uses the offer it may look up.
 */
#include "shop/shelves/popup_shop.hpp"

#include "services/ads/travin_ad_utils.hpp"
#include "shop/ads/remove_ads_offer.hpp"

namespace scoop {

void PopupShop::Start() {
    Normalize();
    m_RemoveAdsOffer->m_OnBuyRemoveAdsResult = m_SkipRewardedVideoAdsOffer->m_OnBuyRemoveAdsResult =
        Guard([this](bool success) { OnBuyRemoveAdsResult(success); });
    UpdateListShopItem();
}

void PopupShop::Normalize() {
    if (!m_RemoveAdsOffer) m_RemoveAdsOffer = GetNode().GetInChildren<RemoveAdsOffer>(true);
}

void PopupShop::UpdateListShopItem() {
    m_RemoveAdsOffer->SetActive(!TravinAdUtils::CheckRemoveAds());
    if (!m_ObjListShopItemPanel->IsActiveSelf()) Hide();
}

}  // namespace scoop
