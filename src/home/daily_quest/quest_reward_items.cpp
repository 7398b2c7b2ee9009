/*
 * Shows and pays the two larger rewards of the daily quest popup: gold for the day and a
 * decoration for the current chain stage. DailyQuestManager decides whether a claim is allowed,
 * and the items draw their buttons from its answers. After a successful claim they play the
 * effects and then call back to their owner, which binds the chain item to its next data.
 */
#include "home/daily_quest/quest_reward_items.hpp"

#include "content/config/game_config_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "home/daily_quest/daily_quest_item.hpp"
#include "home/daily_quest/popup_accumulated_quest_info.hpp"
#include "home/gifts/gift.hpp"
#include "shell/items/deco_preview.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

DailyQuestManager& Quests() { return DailyQuestManager::getInstance(); }

void UpdateButton(Button& button, bool canClaim) {
    button.SetInteractable(canClaim);
    button.GetNode().Require<Shine>().SetEnabled(canClaim);
}

void CelebrateClaim() {
    SoundConfig::getInstance().PlaySoundSuccess_2();
    UIHeader::getInstance().UpdateUI();
}

}  // namespace

void DailyQuestRewardItem::UpdateUI() {
    // The button can be visible yet disabled while the reward is not earned. Once it is claimed,
    // the stamp takes the button's place.
    UpdateButton(*btnClaim, Quests().CanClaimTodayReward());
    btnClaim->SetActive(!Quests().IsClaimTodayReward());
    stamp->SetActive(Quests().IsClaimTodayReward());
    txtGoldReward->SetText(std::to_string(GameConfigManager::CF_DAILY_QUEST_REWARD));
}

void DailyQuestRewardItem::OnClickClaim() {
    // Asks the manager again at the click, so a button drawn from older state cannot pay twice.
    if (!Quests().CanClaimTodayReward()) return;
    Quests().ClaimTodayReward();
    CountFXManager::getInstance().StartCountFX(goldPack, CountFXManager::CountType::Gold,
                                               GameConfigManager::CF_DAILY_QUEST_REWARD);
    CelebrateClaim();
    StartRoutine(PlayQuestStamp(stamp));
    UpdateUI();
    onClickClaim();
}

std::string DailyQuestAccumulatedItem::Describe(const DailyQuestAccumulatedData& stage) {
    return StringUtils::Format(LanguageUtils::GetLocalizeShort("accumulated_quest_desc", LanguageCategory::DailyQuest),
                               stage.value);
}

void DailyQuestAccumulatedItem::UpdateUI() {
    m_QuestContainer->SetActive(configData != nullptr);
    btnOpenRewardInfo->SetActive(configData != nullptr);
    m_CommingSoonContainer->SetActive(!configData);
    // Without a stage the coming-soon part stands alone, and the code below would dereference
    // null.
    if (!configData) return;
    UpdateButton(*btnClaim, Quests().CanClaimAccumulatedReward());
    UpdateProgressBar();
    m_DecoContainer->Show(configData->decorType, configData->decorNameCode, configData->decorIcon);
}

void DailyQuestAccumulatedItem::UpdateProgressBar() {
    const int goal = configData->value;
    // Progress beyond the goal is cut for display: 14 of 10 reads "10/10" and fills the bar
    // exactly.
    const int shown = std::min(DBHelper::Progress().daily_quest_accumulated.Get(configData->questId).progress, goal);
    txtProgress->SetText(fmt::format("{}/{}", shown, goal));
    txtDescription->SetText(Describe(*configData));
    // The cast avoids an integer division, which would turn 3 of 12 into 0 instead of 0.25. A goal
    // of 0 counts as full.
    progressFiler->fillAmount = goal > 0 ? static_cast<float>(shown) / goal : 1;
}

void DailyQuestAccumulatedItem::OnClickClaim() {
    // An empty result means that nothing was claimed, so no effect plays and the stage stays.
    const std::optional<BaseRewardData> result = Quests().ClaimAccumulatedReward();
    if (!result) return;
    // configData still points to the claimed stage here, because SetData is not called again until
    // onClickClaimAction. The prize is therefore shown from m_DecoContainer before the item is
    // bound anew.
    if (GameResourceManager::getInstance().FindDecoItem(configData->decorType, configData->decorNameCode))
        ShowPrize(*result, m_DecoContainer->GetNode());
    Quests().CheckAndResetAccumulatedQuest(false);
    CelebrateClaim();
    onClickClaimAction();
}

void DailyQuestAccumulatedItem::OnClickOpenRewardInfo() { PopupAccumulatedQuestInfo::getInstance().Show(); }

}  // namespace scoop
