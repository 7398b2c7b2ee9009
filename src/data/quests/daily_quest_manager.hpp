#pragma once

#include <optional>

#include "data/quests/daily_quest_config.hpp"
#include "data/records/base_response.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// The day's four small goals and the chain of decorations behind them. A set stays in force, also on a later day, until
// CheckAndResetDailyQuest renews it. Stored ids that have no row are ignored. Whatever takes no record saves.
//
//     DailyQuestManager::getInstance().RecordAddQuest(gameData, DailyQuestType::PlayLunch, 1);
class DailyQuestManager : public SingleInstance<DailyQuestManager> {
public:
    static constexpr int DAILY_QUEST_PER_DAY = 4;
    static constexpr int DAILY_EASY_QUEST = 2;
    static constexpr int DAILY_HARD_QUEST = 1;
    // Set by the popup when it is first seen in this run.
    static inline bool FIRST_SHOW_DAILY_QUEST = false;

    static DailyQuestManager& getInstance();
    void Awake() override;
    void Init();
    const DailyQuestConfigSO& DailyQuestConfig() const { return _dailyQuestConfig; }

    // Advances today's quest of that type, up to its goal.
    void RecordAddQuest(DailyQuestType type, int count);
    void RecordAddQuest(DBGameData& record, DailyQuestType type, int count);

    // Says whether a new set was drawn.
    bool CheckAndResetDailyQuest(bool forceReset = false);
    void GenerateNewDailyQuest(DBGameData& record);
    const DailyQuestData* GetDailyQuestData(const std::string& questId) const;
    // Only marks a completed quest as claimed, and says whether it did; its cell pays the gold.
    bool ClaimDailyQuest(const std::string& questId);
    void SkipDailyQuest(const std::string& questId);

    bool CanClaimTodayReward() const;
    bool IsClaimTodayReward() const;
    // The caller asks CanClaimTodayReward first.
    void ClaimTodayReward();

    // With its goal as the remote configuration has it now.
    const DailyQuestAccumulatedData* GetAccumulatedQuestData(const std::string& questId);
    void GenerateNewAccumulatedQuest(DBGameData& record);
    // Says whether the chain moved on.
    bool CheckAndResetAccumulatedQuest(bool forceReset = false);
    bool CanClaimAccumulatedReward();
    // Grants and equips the stage's decoration; the chain stays where it is.
    std::optional<BaseRewardData> ClaimAccumulatedReward();

    bool CanForceShowDailyQuestPanel() const;
    bool ShouldShowNotice();

private:
    bool _isInitialized = false;
    DailyQuestConfigSO _dailyQuestConfig;
};

}  // namespace scoop
