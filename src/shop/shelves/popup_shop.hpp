#pragma once

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class RemoveAdsOffer;
class SkipRewardedVideoAdsOffer;

// The shop: the offers to remove advertisements, and whatever its list panel holds. It closes if that panel is hidden.
class PopupShop : public SingletonPopup<PopupShop> {
public:
    static PopupShop& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupShop"); }

    Ref<RemoveAdsOffer> m_RemoveAdsOffer;
    Ref<SkipRewardedVideoAdsOffer> m_SkipRewardedVideoAdsOffer;
    Ref<Node> m_ObjListShopItemPanel;

    void Normalize();
    void UpdateListShopItem();
    void OnBuyRemoveAdsResult(bool success) { UpdateListShopItem(); }

    void Start() override;
};

}  // namespace scoop
