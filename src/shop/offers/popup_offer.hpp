#pragma once

#include "data/records/db_shop_item.hpp"
#include "shell/popup/singleton_popup.hpp"
#include "shop/shelves/price_tag.hpp"

namespace scoop {

class AnimShowUI_Static;
class GachaBoxItem;
class NotificationData;
class ShopHelper;

// One home offer. Its close button does nothing in the first second and the back key never does; the end of a buy flow
// closes it at any time.
class PopupOffer : public SingletonPopup<PopupOffer> {
public:
    static PopupOffer& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Home/PopupOffer"); }

    Ref<Text> txtTitle, txtDesc1, txtDesc2, txtMultiple;
    Ref<Image> bg;
    PriceTag price;
    Ref<GachaBoxItem> gachaBoxItem;
    Ref<AnimShowUI_Static> m_AnimShow;
    Ref<Node> m_BtnClose, m_EndOfTrialText;
    Ref<ShopHelper> shopHelper;

    using SingletonPopup::Show;
    // Without a row it closes. onBuyOffer is for an offer inside play, and runs once its success message is accepted.
    void Show(std::optional<DBShopItem> item, bool ingame, Action onBuyOffer = {}, Action onCloseOffer = {});
    void UpdateUI();
    void ClickBuy();
    void Hide() override;

    void Awake() override;

private:
    void ShowAnimation();
    void OnShopUpdateItem(const NotificationData& data);

    DBShopItem shopItem;
    bool m_IsIngame = false;
    bool m_CanClose = true;
    Action m_OnBuyOffer, m_OnCloseOffer;
    Ref<Node> m_AnimOffer;
};

}  // namespace scoop
