/*
 * Tests formulas compiled from configured text, and the counting of login days in the player's
 * saved progress. Both depend on stored data: formulas are looked up in the game configuration and
 * kept after compiling, and the day count is compared before and after a restart.
 */
#include "data/db_helper.hpp"
#include "data/offline_mgr.hpp"
#include "engine/core/resources.hpp"
#include "foundation/day_login_utils.hpp"
#include "foundation/utils/formula_utils.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

using namespace MyUtils;
using Formulas = EngineTest;
using DayLogin = EngineTest;

TEST_F(Formulas, TheDefaultsEvaluate) {
    const struct {
        Formula formula;
        std::vector<double> values;
        double expected;
    } cases[] = {{fnExpRequire(), {1}, 500},
                 {fnExpRequire(), {11}, 600},
                 {GetStatsFunc(), {100, 3, 2}, 124.7941},
                 {fnCalcBaseEXPLvUp(), {}, 10},
                 {fnCalcNextLevelAfter2(), {10, 3}, 12},
                 {fnCalcSpeed15(), {3, 5}, 2},
                 {fnCalcHeroPower(), {1, 2, 0, 0, 0, 1, 0}, 3210}};
    for (const auto& [formula, values, expected] : cases) EXPECT_NEAR(formula(values), expected, 1e-9);
    // The number of values has to match the formula's variables.
    EXPECT_THROW(fnExpRequire()({1, 2}), std::invalid_argument);
}

TEST_F(Formulas, AConfiguredTextIsKeptOnceItCompiles) {
    const auto configure = [](const std::string& text) {
        DBHelper::SaveConfigs<DBGameConfig>({{.id = 1, .name = "player_level_up_func", .value = text}});
    };
    // None of these compile, the last because it uses an unknown variable. A failed text is not
    // kept, so the next configuration is picked up without a reload.
    for (const char* bad : {"", "2*(player_level", "level+1"}) {
        configure(bad);
        EXPECT_THROW(fnExpRequire(), DataError) << bad;
    }
    configure("2*player_level^2");
    // The power binds tighter than the product: 2 * 3^2 = 18, not 36.
    EXPECT_EQ(fnExpRequire()({3}), 18);
    configure("7");
    // The new text has no effect yet, since the compiled formula is still in use until LoadFunc is
    // called.
    EXPECT_EQ(fnExpRequire()({3}), 18);
    LoadFunc();
    EXPECT_EQ(fnExpRequire()({3}), 7);
}

TEST_F(DayLogin, CountsEachChangeOfDateOnceAndSavesIt) {
    EXPECT_FALSE(DayLoginUtils::IsNewDay()) << "there is no player yet";
    const int daysAtStart = OfflineMgr::InitData()->data.login_day_count;
    EXPECT_TRUE(DayLoginUtils::IsNewDay());
    Skip(11h);
    EXPECT_FALSE(DayLoginUtils::IsNewDay());
    // This brings the total to 13 hours and crosses midnight, which the 11 hours before did not.
    Skip(2h);
    EXPECT_TRUE(DayLoginUtils::IsNewDay());

    StartEngine();  // This sets the clock back to the first day.
    EXPECT_EQ(DBHelper::Progress().login_day_count, daysAtStart + 2);
    // A date earlier than the last one seen counts as a change too, which makes the third counted
    // login.
    EXPECT_TRUE(DayLoginUtils::IsNewDay());
    EXPECT_EQ(DBHelper::Progress().award_variable["Login"], 3);
}

}  // namespace
}  // namespace scoop
