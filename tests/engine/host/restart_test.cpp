/*
 * Runs the player in separate launches and checks that the test folder and the clock carry over
 * while static variables start afresh, and that a failure inside a launch is reported to the test
 * that started it.
 */
#include <gtest/gtest-spi.h>

#include <fstream>

#include "engine/core/time.hpp"
#include "support/player.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

TEST(RestartTest, ALaunchKeepsTheFolderAndTheClockButNoStatics) {
    static int launches = 0;
    Play([](Player& player) {
        ++launches;
        std::ofstream(TestFolder() / "save") << "kept";
        player.GetEngine().Skip(24h);
        player.PullThePlug();
    });
    Play([](Player&) {
        // The first launch raised its own counter to 1, and none of that shows here.
        EXPECT_EQ(launches, 0);
        EXPECT_TRUE(std::filesystem::exists(TestFolder() / "save"));
        EXPECT_GT(Time::Wall(), TestOptions().wall + 24h);
    });
}

TEST(RestartTest, AFailureInsideALaunchReachesTheTest) {
    EXPECT_NONFATAL_FAILURE(Play([](Player& player) { player.WaitFor("Nothing", 1s); }), "failed");
}

}  // namespace
}  // namespace scoop
