/*
 * Pages through the stages of the accumulated quest chain. Opening the popup jumps to the stage in
 * play, and the previous and next buttons step from currentQuestIndex, which GoToQuest clamps and
 * stores. A stage's status comes from comparing its position in the configured list with that of
 * the stored current quest, so the order of that list is the order of the chain.
 */
#include "home/daily_quest/popup_accumulated_quest_info.hpp"

#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/language_utils.hpp"
#include "home/daily_quest/quest_reward_items.hpp"
#include "shell/items/deco_preview.hpp"

namespace scoop {
namespace {

const std::vector<DailyQuestAccumulatedData>& Stages() {
    return DailyQuestManager::getInstance().DailyQuestConfig().accumulatedRewards;
}

// Past the last once the chain is finished.
int StageInPlay() {
    // An id that is not in the list gives the list's size. With 5 stages that is 5, so GoToQuest
    // clamps to index 4 and shows it as completed.
    return static_cast<int>(std::ranges::find(Stages(), DBHelper::Progress().current_accumulated_quest,
                                              &DailyQuestAccumulatedData::questId) -
                            Stages().begin());
}

}  // namespace

void PopupAccumulatedQuestInfo::Show() {
    SingletonPopup::Show();
    GoToCurrentQuest();
}

void PopupAccumulatedQuestInfo::GoToCurrentQuest() { GoToQuest(StageInPlay()); }

void PopupAccumulatedQuestInfo::GoToQuest(int index) {
    // With no stages the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (Stages().empty()) return;
    currentQuestIndex = std::clamp(index, 0, static_cast<int>(Stages().size()) - 1);
    const DailyQuestAccumulatedData& stage =
        *DailyQuestManager::getInstance().GetAccumulatedQuestData(Stages()[currentQuestIndex].questId);

    m_QuestId->SetText(fmt::format("{} #{}", LanguageUtils::GetLocalizeShort("quest", LanguageCategory::Common),
                                   currentQuestIndex + 1));
    if (currentQuestIndex == StageInPlay())
        ShowStatus("quest_status_in_progress", inProgressColor);
    else if (currentQuestIndex < StageInPlay())
        ShowStatus("quest_status_completed", claimedColor);
    else
        ShowStatus("quest_status_not_completed", lockedColor);
    m_QuestDescription->SetText(DailyQuestAccumulatedItem::Describe(stage));
    m_DecoContainer->Show(stage.decorType, stage.decorNameCode, stage.decorIcon);
}

void PopupAccumulatedQuestInfo::ShowStatus(const std::string& term, Color color) {
    m_QuestStatus->SetText(LanguageUtils::GetLocalizeShort(term, LanguageCategory::DailyQuest));
    m_QuestStatus->color = color;
}

}  // namespace scoop
