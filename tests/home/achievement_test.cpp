/*
 * Checks how recorded values turn into achievement progress and how a finished achievement is
 * announced. The first test stores three rows in the database and feeds each the same values
 * through RecordAchievement. The second marks one id as announced and then shows the popup for
 * two.
 */
#include "data/db_helper.hpp"
#include "data/store/db_service.hpp"
#include "home/achievements/achievement_utils.hpp"
#include "home/achievements/popup_achievement_complete.hpp"
#include "support/data/saves.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

using AchievementTest = InterfaceTest;

TEST_F(AchievementTest, EachRuleKeepsItsValueAndAMissingRowNothing) {
    using namespace AchievementUtils;
    EditSave();
    RecordAchievement(DBBattlePassTask{.action = "sum"}, 5);
    EXPECT_EQ(GetAchievementProgress("sum"), 0);
    EXPECT_FALSE(CheckAchievementSuccess("sum"));

    const std::vector<DBAchievement> rows = {
        {.id = 1, .achieveId = "sum", .comparison = ">=", .value = 15, .rtype = 0},
        {.id = 2, .achieveId = "best", .comparison = "=", .value = 8, .rtype = 1},
        {.id = 3, .achieveId = "least", .comparison = "<", .value = 3, .rtype = 2}};
    DBService::getInstance().GetConnection().CreateTable(SchemaOf<DBAchievement>());
    DBHelper::SaveConfigs(rows);
    // The order of the values tells the rules apart: 2 + 8 + 5 is 15, the highest is 8 and the
    // lowest is 2, while the last value alone, 5, would meet none of the three comparisons.
    for (const DBAchievement& row : rows) {
        // Nothing recorded must fail even for "least", where a progress of 0 would satisfy "< 3".
        EXPECT_FALSE(CheckAchievementSuccess(row.achieveId));
        for (const int value : {2, 8, 5}) RecordAchievement(DBBattlePassTask{.action = row.achieveId}, value);
        EXPECT_TRUE(CheckAchievementSuccess(row.achieveId)) << row.achieveId;
    }
}

TEST_F(AchievementTest, OneIsAnnouncedOnceOnADevice) {
    // Level already counts as announced, so the popup has to pass over it and open with the
    // rewards.
    AchievementUtils::SetNoti("Common/level", 1);
    PopupAchievementComplete::getInstance().Show({"Common/level", "Common/rewards"});
    EXPECT_EQ(player.Read("Lines"), "Rewards");
    player.Wait(0.5s);
    player.Shot("home/achievement_complete");
    EXPECT_FALSE(AchievementUtils::CanNoti("Common/rewards"));
    player.WaitGone("PopupAchievementComplete", 3.1s);
}

}  // namespace
}  // namespace scoop
