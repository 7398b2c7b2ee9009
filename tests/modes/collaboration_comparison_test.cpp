/*
 * Checks a table of recipe pairs twice over: the score CompareIceCreams gives the pair, and the
 * text and flag VerdictOf makes of that score.
 */
#include <gtest/gtest.h>

#include "modes/collaboration/making/collab_ice_cream_done_screen.hpp"

namespace scoop {
namespace {

TEST(CollabComparison, ScoresAndJudgesTwoRecipes) {
    struct Case {
        IceCreamCreationModel mine, hers;
        int score;
        const char* verdict;
    };
    // Scoops, the three decorations, cup, syrup, topping.
    const Case cases[] = {
        {{{2, 2, 5, 7}, 1, 2, 3, 1, 1, 1}, {{2, 2, 5, 7}, 1, 2, 3, 1, 1, 1}, 10, "Amazing match!"},
        {{{1}, 1, -1, 3, 2, -1, 1}, {{1}, 1, -1, 3, 2, -1, 1}, 5, "Amazing match!"},
        {{{1}, 1, -1, 3, 2, -1, 1}, {{1}, 3, -1, 3, 2, -1, 1}, 4, "Great match!"},
        {{.creamIndexs = {0, 0, 3, 3}}, {.creamIndexs = {3}}, 3, "Great match!"},
        {{.creamIndexs = {0, 0, 3, 3}, .cupIndex = 1}, {.creamIndexs = {3}}, 2, "Different styles!"},
        {{.creamIndexs = {0}, .cupIndex = 1}, {.creamIndexs = {0}, .cupIndex = 2}, 0, "Different styles!"},
        {{}, {}, 1, "Different styles!"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Collab_IceCreamDoneScreen::CompareIceCreams(each.mine, each.hers), each.score);
        // Takes the score from the table, not the computed one, so a wrong comparison does not
        // also upset the verdict checks.
        const auto verdict = Collab_IceCreamDoneScreen::VerdictOf(each.score);
        EXPECT_EQ(verdict.text, each.verdict);
        // The flag turns between 2 and 3: the rows with 3 read "Great match!", the row with 2
        // "Different styles!".
        EXPECT_EQ(verdict.goodMatch, each.score > 2);
    }
}

}  // namespace
}  // namespace scoop
