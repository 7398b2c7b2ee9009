#pragma once

#include "data/quests/daily_quest_config.hpp"
#include "engine/core/component.hpp"

namespace scoop {

class Image;
class Text;

// Slams a quest's stamp down with its sound, after a short pause.
Routine PlayQuestStamp(Ref<Node> stamp);

// One of the day's quests: its progress, and the buttons that lead to it, skip it or claim its small reward.
class DailyQuestItem : public Component {
public:
    static bool IsMukbangHome(DailyQuestType type);

    Ref<Image> featureImage, progressFiler;
    Ref<Text> txtQuestDesc, txtProgress, m_GoldReward;
    Ref<Node> doQuestGroup, doneGroup, claimBtn, skipBtn, stamp, m_GoldIcon;
    Action onClickGoto, onSkipQuest;
    std::function<void(const std::string& questId)> onClaimQuest;

    // Without a row the cell is hidden.
    void SetData(const DailyQuestData* quest);
    void UpdateUI();
    void OnClickClaimDailyQuest();
    void GotoFeature();
    void SkipQuest();

private:
    bool CanClaim() const;
    void ClaimSmallQuestReward();

    const DailyQuestData* _dailyQuestData = nullptr;
};

}  // namespace scoop
