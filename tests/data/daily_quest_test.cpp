/*
 * Checks how daily quests are drawn, advanced, claimed and renewed, and how the rewards for
 * finished days follow one another. The tests act through the DailyQuestManager singleton on a
 * fresh save with the shipped table. Today gives the live progress in memory, while Saved gives
 * the stored copy, so the latter shows what a call has written.
 */
#include "content/game_resource_manager.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "support/data/saves.hpp"
#include "support/engine_test.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

// A new player, and the shipped table.
class DailyQuests : public EngineTest {
protected:
    // Decorations must be loaded as well as the save, since the accumulated stages name them and
    // claiming a stage grants them.
    DailyQuests() {
        EditSave();
        GameResourceManager::getInstance().LoadSets();
    }

    static DailyQuestManager& Quests() { return DailyQuestManager::getInstance(); }
    // Returns a reference, so assigning to it replaces the live set of quests.
    static TextMap<QuestProgress>& Today() { return DBHelper::Progress().daily_quest; }
};

TEST_F(DailyQuests, EveryTypeHasOneRowAndEveryStageItsDecoration) {
    const DailyQuestConfigSO& config = Quests().DailyQuestConfig();
    for (DailyQuestType type : EnumValues<DailyQuestType>())
        EXPECT_EQ(std::ranges::count(config.dailyQuests, type, &DailyQuestData::type), 1) << EnumName(type);
    for (const DailyQuestAccumulatedData& stage : config.accumulatedRewards)
        EXPECT_TRUE(GameResourceManager::getInstance().FindDecoItem(stage.decorType, stage.decorNameCode));
}

TEST_F(DailyQuests, ASetIsAMainAnOtherAndAHardQuestAndThenOnlyWhatIsUnlocked) {
    // Exactly one feature is opened, so a fourth quest tied to any other feature would be a
    // mistake.
    DBHelper::Progress().SetUnlockedFeature(GameFeature::Supermarket);
    for (int draw = 0; draw < 40; ++draw) {
        Quests().GenerateNewDailyQuest(DBHelper::GameData());
        std::vector<DailyQuestData> rows;
        // The positions checked below rely on the map keeping the order in which quests were
        // added.
        for (const auto& quest : Today()) rows.push_back(*Quests().GetDailyQuestData(quest.first));
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0].category, DailyQuestCategory::Mukbang_Main);
        EXPECT_EQ(rows[1].category, DailyQuestCategory::Other);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i].isHardQuest, i == 2);
        EXPECT_TRUE(rows[3].targetFeature == GameFeature::None || rows[3].targetFeature == GameFeature::Supermarket);
    }
}

TEST_F(DailyQuests, OnlyAnotherDateRenewsTheSet) {
    EXPECT_TRUE(Quests().CheckAndResetDailyQuest());
    Quests().ClaimTodayReward();
    EXPECT_FALSE(Quests().CheckAndResetDailyQuest());
    // Moving the stored date back by a day makes the set out of date without touching the clock.
    DBHelper::Progress().daily_quest_time = DateTime::Now().AddDays(-1);
    EXPECT_TRUE(Quests().CheckAndResetDailyQuest());
    EXPECT_FALSE(Saved().data.daily_quest_reward_claimed);
}

TEST_F(DailyQuests, ProgressStopsAtTheGoalAndAnIdWithoutARowIsIgnored) {
    // Of the three quests, "withdrawn" has no row in the table. It must neither fail nor stand in
    // the way of the day's reward.
    Today() = {{"viewer_request", {}}, {"withdrawn", {}}, {"lunch", {}}};
    Quests().RecordAddQuest(DailyQuestType::PlayPK, 1);
    Quests().RecordAddQuest(DailyQuestType::MukbangRecommend, 1);
    EXPECT_FALSE(Quests().ClaimDailyQuest("viewer_request"));
    EXPECT_FALSE(Quests().ShouldShowNotice());

    // One step is already recorded, so 1 + 5 would make 6; progress stops at the goal of 3.
    Quests().RecordAddQuest(DailyQuestType::MukbangRecommend, 5);
    EXPECT_TRUE(Quests().ShouldShowNotice());
    EXPECT_TRUE(Quests().ClaimDailyQuest("viewer_request"));
    EXPECT_FALSE(Quests().ClaimDailyQuest("viewer_request"));
    EXPECT_FALSE(Quests().CanClaimTodayReward());

    Quests().SkipDailyQuest("lunch");
    EXPECT_TRUE(Quests().CanClaimTodayReward());
    // A skipped quest is filled up to its goal but stays unclaimed, and that is enough for the
    // day's reward.
    const TextMap<QuestProgress> expected{{"viewer_request", {3, true}}, {"withdrawn", {}}, {"lunch", {1, false}}};
    EXPECT_EQ(Saved().data.daily_quest, expected);
}

TEST_F(DailyQuests, AllDoneRewardsWalkTheChainToItsEnd) {
    SetRemoteValue("daily_accumulated_quest_hamster_value", "1");
    // The stages take 2, 4 and 1 days, the last set by the remote value. That makes 7 claimed days
    // at 10000 gold each on top of the starting 10000.
    for (const int goal : {2, 4, 1}) {
        EXPECT_TRUE(Quests().CheckAndResetAccumulatedQuest());
        for (int day = 0; day < goal; ++day) {
            // Asked before the day's claim, so even on the last day the goal is still one short.
            EXPECT_FALSE(Quests().ClaimAccumulatedReward());
            Quests().ClaimTodayReward();
        }
        EXPECT_FALSE(Quests().CheckAndResetAccumulatedQuest());
        EXPECT_TRUE(Quests().ClaimAccumulatedReward());
    }
    // After the last stage this call finds no successor and ends the chain.
    Quests().CheckAndResetAccumulatedQuest();

    const DBGameData saved = Saved();
    EXPECT_EQ(saved.gold, 10000 + 7 * 10000);
    EXPECT_EQ(saved.data.current_accumulated_quest, "");
    EXPECT_EQ(saved.data.current_food, 4);
    EXPECT_EQ(saved.data.current_wall, 4);
    EXPECT_EQ(saved.data.current_pet, "hamster");
}

}  // namespace
}  // namespace scoop
