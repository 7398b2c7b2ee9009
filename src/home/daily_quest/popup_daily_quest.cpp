/*
 * Drives the daily quest popup. Awake wires the callbacks of the cells and of the two reward
 * items, and Show has the manager check for a reset before it binds the stored quests to the cells
 * and starts the countdown. Claims go through DailyQuestManager, and the reward items are redrawn
 * afterwards from the stored progress.
 */
#include "home/daily_quest/popup_daily_quest.hpp"

#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/utils/time_utils.hpp"
#include "home/daily_quest/daily_quest_item.hpp"
#include "home/daily_quest/quest_reward_items.hpp"

namespace scoop {
namespace {

DailyQuestManager& Quests() { return DailyQuestManager::getInstance(); }

}  // namespace

void PopupDailyQuest::Awake() {
    if (!ClaimInstance()) return;
    for (const Ref<DailyQuestItem>& cell : dailyQuestItems) {
        cell->onClickGoto = [this] { Hide(); };
        cell->onClaimQuest = [this](const std::string& questId) { OnClaimDailyQuestItem(questId); };
        cell->onSkipQuest = [this] { dailyQuestRewardItem->UpdateUI(); };
    }
    // Both rewards share one handler, so a claim of either binds the chain item again to the stage
    // that is current by then.
    dailyQuestRewardItem->onClickClaim =
        dailyQuestAccumulatedItem->onClickClaimAction = [this] { ReloadAccumulatedQuest(); };
}

void PopupDailyQuest::Show() {
    SingletonPopup::Show();
    // Both checks come before ResetPopup, which reads the stored quests and would otherwise bind
    // those from before a reset.
    Quests().CheckAndResetDailyQuest(false);
    Quests().CheckAndResetAccumulatedQuest(false);
    ResetPopup();
    // Ends the loop of an earlier opening, so that two loops never write refreshTime side by side.
    ieUpdateTime.Stop();
    ieUpdateTime = StartRoutine(DoUpdateTime());
    DailyQuestManager::FIRST_SHOW_DAILY_QUEST = true;
}

void PopupDailyQuest::ResetPopup() {
    ReloadDailyQuest();
    ReloadAccumulatedQuest();
    UpdateUI();
}

void PopupDailyQuest::ReloadDailyQuest() {
    std::vector<const DailyQuestData*> quests;
    // A stored id that the configuration no longer knows is left out.
    for (const auto& [questId, state] : DBHelper::Progress().daily_quest)
        if (const DailyQuestData* quest = Quests().GetDailyQuestData(questId)) quests.push_back(quest);
    // False sorts before true, so hard quests come last, and the stable sort keeps the stored
    // order within both groups.
    std::ranges::stable_sort(quests, {}, &DailyQuestData::isHardQuest);
    // Makes one entry per cell: surplus quests are dropped, and missing ones become null pointers
    // that are passed to SetData.
    quests.resize(dailyQuestItems.size());
    for (size_t i = 0; i < quests.size(); ++i) dailyQuestItems[i]->SetData(quests[i]);
}

void PopupDailyQuest::ReloadAccumulatedQuest() {
    dailyQuestAccumulatedItem->SetData(
        Quests().GetAccumulatedQuestData(DBHelper::Progress().current_accumulated_quest));
    dailyQuestAccumulatedItem->UpdateUI();
}

void PopupDailyQuest::UpdateUI() {
    for (const Ref<DailyQuestItem>& cell : dailyQuestItems) cell->UpdateUI();
    dailyQuestRewardItem->UpdateUI();
    dailyQuestAccumulatedItem->UpdateUI();
}

void PopupDailyQuest::OnClaimDailyQuestItem(const std::string& questId) {
    Quests().ClaimDailyQuest(questId);
    dailyQuestRewardItem->UpdateUI();
    dailyQuestAccumulatedItem->UpdateUI();
}

Routine PopupDailyQuest::DoUpdateTime() {
    while (true) {
        const DateTime now = DateTime::Now();
        // Counts whole minutes to the next midnight, rounded down: at 22:30:30 there are 89.5
        // left, which gives 89.
        const auto minutes = static_cast<int>((now.Date().AddDays(1) - now).TotalMinutes());
        refreshTime->SetText(LanguageUtils::GetLocalizeShort("refresh_time", LanguageCategory::DailyQuest) + ": " +
                             MyUtils::FormatTimeMinutes(minutes));
        co_await Seconds(1);
    }
}

void PopupDailyQuest::TestResetDailyQuest() {
    Quests().CheckAndResetDailyQuest(true);
    ResetPopup();
}

void PopupDailyQuest::TestQuickFinishAccumulatedQuest() {
    DBUserProperty& progress = DBHelper::Progress();
    QuestProgress& stage = progress.daily_quest_accumulated[progress.current_accumulated_quest];
    stage = {stage.progress + 1000, false};
    UpdateUI();
}

}  // namespace scoop
