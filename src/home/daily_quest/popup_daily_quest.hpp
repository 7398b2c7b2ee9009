#pragma once

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class DailyQuestAccumulatedItem;
class DailyQuestItem;
class DailyQuestRewardItem;
class Text;

// The day's quests, their all-done reward and the stage of the chain. Opening it is what renews the quests on a new
// day.
class PopupDailyQuest : public SingletonPopup<PopupDailyQuest> {
public:
    static PopupDailyQuest& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/DailyQuest/PopupDailyQuest");
    }

    std::vector<Ref<DailyQuestItem>> dailyQuestItems;
    Ref<DailyQuestRewardItem> dailyQuestRewardItem;
    Ref<DailyQuestAccumulatedItem> dailyQuestAccumulatedItem;
    Ref<Text> refreshTime;

    void Show() override;
    // Binds the cells to the stored quests again and redraws them.
    void ResetPopup();
    void UpdateUI();
    void TestResetDailyQuest();
    void TestQuickFinishAccumulatedQuest();

    void Awake() override;

private:
    void ReloadDailyQuest();
    void ReloadAccumulatedQuest();
    void OnClaimDailyQuestItem(const std::string& questId);
    Routine DoUpdateTime();

    RoutineHandle ieUpdateTime;
};

}  // namespace scoop
