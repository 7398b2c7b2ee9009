#pragma once

#include <deque>
#include <functional>

#include "data/records/item_reward_data.hpp"
#include "engine/core/task.hpp"
#include "shell/popup/singleton_popup.hpp"
#include "shell/rewards/chest_result_data.hpp"

namespace scoop {

class Button;
class Canvas;
class ChestAnimation;
class ItemReward;
class Rig;
class Text;

// Reveals a reward, after a chest has opened if one is named: line by line, or all at once. It ends only through OK,
// which sends the gold flying, and always answers None. RewardShower is the way to open it.
class PopupChestOpen2 : public SingletonPopup<PopupChestOpen2> {
public:
    static PopupChestOpen2& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Chest/PopupChestOpen2"); }
    static Task<OpenNextAction> ShowAnimRevealAsync(const std::string& title, const ChestResultData& data,
                                                    bool showAllItem, int sort_order, const std::string& animChest,
                                                    bool forceCheckFeatures);

    Ref<ChestAnimation> chestAnimation;
    Ref<Node> listItems;
    Ref<Canvas> m_Canvas;
    Ref<Button> btnOk, btnSkipAll, btnNext;
    Ref<Text> txtNext, txtInfo;
    Ref<Rig> animChestOpenEffect;

    void ShowAnimReveal(const ChestResultData& data, bool showAllItem, int sort_order, const std::string& animChest,
                        std::function<void(OpenNextAction)> nextAction);
    void ClickNext();
    void ClickSkipAll();
    void ClickOk();
    void ClickItem(ItemReward& itemReward);

private:
    void ShowItemAfterAnim();
    void PopOneItemAndShow();
    void ShowAllItems();
    ItemReward& ShowCell(std::size_t index, const ItemRewardData& line, float delay);
    void ShowRarity(int rarity);
    void OfferOk();
    void Finish();

    std::vector<ItemRewardData> listItemRewardData;
    std::deque<ItemRewardData> queueRewardData;
    std::vector<Ref<ItemReward>> m_ListItemReward;
    bool isShowAll = false;
    bool okClicked = false;
    std::function<void(OpenNextAction)> actionNext;
};

}  // namespace scoop
