#pragma once

#include <map>
#include <vector>

#include "engine/core/task.hpp"
#include "home/decoration/deco_item_slot.hpp"

namespace scoop {

class AnimShowUI_Static;
class CharacterPanel;
class UIDecoTab;
struct DecoItemSO;

// Where the player dresses the streamer and her studio. A tap equips what is owned and only tries on what is not; that
// is bought, earned by advertisements, or won in the feature that it points to. Prices are read when it first opens.
class DecorationPanel : public Component {
public:
    Ref<DecorationItemGridAdapter> listAdapter;
    Ref<CharacterPanel> m_CharacterPanel;
    Ref<UIDecoTab> m_UIDecoTab;
    Ref<AnimShowUI_Static> m_AnimUI;

    void Show();
    void HideUI();
    // Takes off whatever was only tried on.
    void CheckBeforeHide();
    void OnClickTab(DecoItemType type);

    void OnClickItem(int index, DecoItemSlot& cell);
    void OnClickBuyItem(int index, DecoItemSlot& cell);
    void OnClickWatchAdsItem(int index, DecoItemSlot& cell);
    void OnClickGetLimitedItem(int index, DecoItemSlot& cell);
    // Equips it.
    void OnClickItem(int index, DecoItemType type);

    void BuyToUnlockItem(DecoItemType category, int id, const std::string& namecode, int price) {
        DoBuyDeco(category, id, namecode, price);
    }
    Task<> DoBuyDeco(DecoItemType category, int id, std::string namecode, int price);
    void WatchAdsToUnlockItem(DecoItemType category, int id, const std::string& namecode, int default_ad_require);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Tab {
        std::vector<DecorationListItemModel> items;
        int current = -1;       // The index of the item shown as selected.
        bool notOwned = false;  // That item is only being tried on.
    };

    DecorationListItemModel MakeModel(const DecoItemSO& item);
    void BuildLists();
    void ShowTab(DecoItemType type);
    void Populate();
    void OnChangePetName();
    void OnAdWatched(const DecoItemSO& item, int required);
    // Makes it the player's, counts it for the awards, equips it and saves.
    void Acquire(const DecoItemSO& item);
    Task<> Celebrate(const DecoItemSO& item);

    std::map<DecoItemType, Tab> m_Tabs;
    DecoItemType itemType = DecoItemType::Skin;
};

}  // namespace scoop
