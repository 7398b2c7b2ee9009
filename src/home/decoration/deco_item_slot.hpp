#pragma once

#include <functional>
#include <string>

#include "data/enums/deco_item_type.hpp"
#include "data/enums/game_feature.hpp"
#include "engine/render/picture.hpp"
#include "shell/items/list_adapter.hpp"

namespace scoop {

class DecoItemSlot;
class DecoPreview;
class Text;

struct DecorationListItemModel {
    using Callback = std::function<void(int index, DecoItemSlot& cell)>;

    int index = 0;
    Picture icon;
    std::string namecode;
    bool isSelected = false;
    Callback m_OnSelectedItem, m_OnClickBuyItem, m_OnClickWatchAdsItem, m_OnClickGetLimitedItem;
    bool owned = false;
    int buy_price = 0;  // Below 1 the item is owned.
    int current_ad_watched = 0;
    int ad_require = 0;
    bool is_limited = false;
    GameFeature target_feature_to_get = GameFeature::None;
    DecoItemType itemType = DecoItemType::Skin;
};

// One decoration in a list: its picture, and either that it is owned or the ways to get it.
class DecoItemSlot : public Component {
public:
    using Action = DecorationListItemModel::Callback;

    static void BuildView(Node& node);

    Action m_OnClickItemSlot, m_OnClickWatchAdsItemSlot, m_OnClickBuyItemSlot, m_OnClickGetLimitedItemSlot;
    int item_Index = 0;
    std::string namecode;
    DecoItemType m_ItemType = DecoItemType::Skin;

    // Holds the picture, the streamer or the pet that shows the item.
    Ref<DecoPreview> m_Preview;
    Ref<Node> m_SelectedPanel, m_EquippedPanel, m_IsOwned;
    // A pet has words of its own for being owned and being equipped.
    Ref<Node> m_OwnedTxt, m_EquippedTxt, m_AdoptedTxt, m_AdoptingTxt;
    Ref<Node> m_AdsBtn, m_BuyBtn, m_GotoBtn, m_CertificateBtn;
    Ref<Text> m_PriceText, m_AdPriceTxt;
    Ref<Node> m_LimitedFrame, m_LimitedTag, m_PetNameArea;
    Ref<Text> m_PetName;

    int m_BuyCost = 0;
    int m_CurrentAdWatched = 0;
    int m_AdCost = 0;
    bool m_Owned = false;
    bool m_IsLimited = false;
    GameFeature m_TargetFeatureToGet = GameFeature::None;

    // Sets every part.
    void Bind(const DecorationListItemModel& model);

    void OnClickItemSlot() { Raise(m_OnClickItemSlot); }
    void OnClickBuy() { RaiseUnlessOwned(m_OnClickBuyItemSlot); }
    void OnClickWatchAds() { RaiseUnlessOwned(m_OnClickWatchAdsItemSlot); }
    void OnClickGoto() { RaiseUnlessOwned(m_OnClickGetLimitedItemSlot); }
    void OnClickCertificate();

private:
    // By value, because it may bind this cell anew.
    void Raise(Action action);
    void RaiseUnlessOwned(const Action& action);
    void ShowParts();
    void ShowOffers(const DecorationListItemModel& model);
    void ShowOwnership(bool isSelected);
};

class DecorationAdapter : public ListAdapter<DecorationListItemModel, DecoItemSlot> {
protected:
    using ListAdapter::ListAdapter;
    void UpdateCellHolder(DecoItemSlot& cell, const DecorationListItemModel& model) override { cell.Bind(model); }
};

class DecorationItemGridAdapter : public DecorationAdapter {
public:
    DecorationItemGridAdapter() : DecorationAdapter(Axis::Vertical, "Views/DecoItemSlot") {}
};

class DecorationItemListAdapter : public DecorationAdapter {
public:
    DecorationItemListAdapter() : DecorationAdapter(Axis::Horizontal, "DecoItemSlot") {}
};

}  // namespace scoop
