#pragma once

#include "engine/core/template.hpp"
#include "shell/popup/singleton_popup.hpp"
#include "shop/offers/offer_card.hpp"

namespace scoop {

class RectMask;
class ScrollView;
class ShopHelper;

// A limited offer's card. It hides itself if it would sell the removal of advertisements a second time.
class LimitedOfferItem : public OfferCard {
public:
    std::function<void(LimitedOfferItem&)> m_OnClickBuy;

    void SetShopItem(const DBShopItem& item) override;
    void ClickBuy();

private:
    void UpdateTexts() override;
};

// One limited offer, or the manager's whole list. The end of a buy flow hides it, whatever the outcome.
class PopupLimitedOffer : public SingletonPopup<PopupLimitedOffer> {
public:
    static PopupLimitedOffer& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/LimitedOffer/PopupLimitedOffer");
    }

    Ref<Node> m_LayoutSingleOffer, m_LayoutListOffer, m_ListOfferHolder;
    Ref<LimitedOfferItem> m_ItemSingleOffer;
    Template m_ItemPrefab;
    Ref<Text> m_LbTimeLeft;
    Ref<ScrollView> m_ScrollRect;
    Ref<RectMask> m_ItemsMask;
    Ref<ShopHelper> m_ShopHelper;
    std::vector<Ref<LimitedOfferItem>> m_ListItems;

    // Without a row it shows the list, and removes itself if that is empty.
    void Show(std::optional<DBShopItem> shopItem);
    void Show() override;
    void UpdateUI();
    void UpdateUIListOffer();
    void ClickBuy(const DBShopItem& shopItemData);
    // Refused in the first second.
    void RemovePopup() override;

    void Awake() override;

private:
    void Fill(LimitedOfferItem& card, const DBShopItem& offer);
    void OnShopUpdateItem();

    std::optional<DBShopItem> m_CurShopItem;
    bool m_CanClose = true;
};

}  // namespace scoop
