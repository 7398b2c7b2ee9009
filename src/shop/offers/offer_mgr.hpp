#pragma once

#include "data/records/db_shop_item.hpp"
#include "engine/core/template.hpp"
#include "shell/rewards/item_reward.hpp"

namespace scoop {

struct ChestResultData;
struct OfferData;

// The button of a home offer.
class OfferItem : public Component {
public:
    Ref<Text> txtName;
    Ref<Image> offerImg;
    std::optional<DBShopItem> shopItem;
    std::function<void(const DBShopItem&)> ClickOffer;

    void SetShopOffer(std::optional<DBShopItem> item);
    void OnClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocalizeChange();
};

// Keeps the home screen's offer buttons, the first four by priority, and lets one of those offers open by itself. It
// does either only when its screen asks.
class OfferMgr : public Component {
public:
    // Reward cells in a grid. All but the first replace what the grid holds.
    static ItemReward& CreateRewardItem(Node& gridItemList);
    static void Show(const OfferData& data, Node& gridItemList, bool hide_text, const ItemReward::ClickAction& onClick);
    static std::vector<ItemReward*> ShowReturnList(const OfferData& data, Node& gridItemList, bool hide_text,
                                                   const ItemReward::ClickAction& onClick);
    static std::vector<ItemReward*> ShowReturnListForShow(const OfferData& data, Node& gridItemList, bool hide_text,
                                                          const ItemReward::ClickAction& onClick);
    static void ShowChestResult(Node& listItems, const ChestResultData& data, const ItemReward::ClickAction& callback);
    // The bundle's first line, if it has any.
    static void ShowOneItem(const OfferData& data, ItemReward& item);
    // Shows what is new in this configuration version, once.
    static void CheckNewVersionMessage();

    Ref<Node> gridItemList;
    Template m_OfferItemPrefab;
    std::vector<DBShopItem> homeMenuOfferItems;

    void UpdateOfferList();
    void UpdateContentFilterSize();
    // Tells whether a popup was opened.
    bool TriggerOffer();
    void ShowPopupOffer(const DBShopItem& shopItem);
    void ClickOffer(const DBShopItem& shopItem);

    void Start() override { UpdateContentFilterSize(); }
};

}  // namespace scoop
