#pragma once

#include <vector>

#include "data/records/text_map.hpp"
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

    void OnClickSkinTab() { OnClickTab(DecoItemType::Skin); }
    void OnClickPetTab() { OnClickTab(DecoItemType::Pet); }
    void OnClickWallTab() { OnClickTab(DecoItemType::Wall); }
    void OnClickTableTab() { OnClickTab(DecoItemType::Table); }
    void OnClickFoodTab() { OnClickTab(DecoItemType::Food); }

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
    void OnClickTab(DecoItemType type);
    DecorationListItemModel MakeModel(const DecoItemSO& item);
    void BuildLists();
    void Populate();
    void OnChangePetName();
    void OnAdWatched(DecoItemType category, int id, int required);
    // Adds it to the kind's list of owned items, once.
    void AddToUnlocked(DecoItemType type, int index);
    DecorationListItemModel* ModelOf(DecoItemType type, int index);
    bool IsLimited(DecoItemType type, int index);

    std::vector<DecorationListItemModel>& ListOf(DecoItemType type);
    int& CurrentOf(DecoItemType type);
    bool& NotOwnedOf(DecoItemType type);
    // The save's own lists of owned indexes by kind, read afresh, so that gifts won meanwhile count.
    static TextMap<std::vector<int>>& list_unlocked_item();

    std::vector<DecorationListItemModel> listSkin, listFood, listPet, listWall, listTable;
    DecoItemType itemType = DecoItemType::Skin;
    bool isInited = false;
    // The index of the item shown as selected, by kind; -1 for none.
    int currentSkin = -1, currentFood = -1, currentWall = -1, currentTable = -1, currentPet = -1;
    // An item of that kind that is not owned is being tried on.
    bool notOwnedSkin = false, notOwnedPet = false, notOwnedFood = false, notOwnedTable = false, notOwnedWall = false;
};

}  // namespace scoop
