#pragma once

#include "data/quests/daily_quest_config.hpp"
#include "engine/core/component.hpp"

namespace scoop {

class Button;
class DecoPreview;
class Image;
class Text;

// The large reward for completing all of the day's quests.
class DailyQuestRewardItem : public Component {
public:
    Ref<Text> txtGoldReward;
    Ref<Node> goldPack, stamp;
    Ref<Button> btnClaim;
    Action onClickClaim;

    void UpdateUI();
    void OnClickClaim();
};

// The stage of the chain that is in play, with the decoration that it pays.
class DailyQuestAccumulatedItem : public Component {
public:
    static std::string Describe(const DailyQuestAccumulatedData& stage);

    Ref<Button> btnClaim;
    Ref<Text> txtProgress, txtDescription;
    Ref<Image> progressFiler;
    Ref<Node> m_QuestContainer, m_CommingSoonContainer, btnOpenRewardInfo;
    Ref<DecoPreview> m_DecoContainer;
    Action onClickClaimAction;

    // Null once the chain is finished.
    void SetData(const DailyQuestAccumulatedData* stage) { configData = stage; }
    void UpdateUI();
    void OnClickClaim();
    void OnClickOpenRewardInfo();

private:
    void UpdateProgressBar();

    const DailyQuestAccumulatedData* configData = nullptr;
};

}  // namespace scoop
