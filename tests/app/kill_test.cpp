// The game itself, killed without warning at moments chosen from a seed while it is touched at random, and started
// again on the same data folder: each time the save is whole and nothing that it held is lost.
//
// `./run test` kills it a few times; `./run soak` sets SCOOP_SOAK and kills it 200 times.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "data/records/db_player.hpp"
#include "data/store/db_service.hpp"
#include "platform/files.hpp"
#include "support/data/kept.hpp"
#include "support/data/saves.hpp"
#include "support/test_folder.hpp"
#include "support/virtual_display.hpp"

namespace scoop {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// One launch: waits for the window, touches it at random, and kills the game after that many seconds.
std::string Launch(std::mt19937_64& random, double lifetime, const fs::path& settings) {
    std::uniform_int_distribution<int> x(5, kWidth - 5), y(5, kHeight - 5);
    std::string touches;
    for (int tap = 0; tap * 0.25 < lifetime; ++tap) {
        touches +=
            fmt::format("xdotool mousemove --window $w {} {} click 1 2>/dev/null; sleep 0.25\n", x(random), y(random));
    }
    const CommandResult result =
        RunCommand(fmt::format(R"(
        cd '{0}'
        ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none '{1}/scoopstream' --data-dir '{0}/data' \
            --settings '{2}' --size {3}x{4} &
        game=$!
        w=$(timeout 120 xdotool search --sync --name 'Scoop Stream' | head -n 1)
        end=$(($(date +%s%N) + {5}))
        {6}
        while (($(date +%s%N) < end)); do sleep 0.05; done
        kill -KILL $game; wait $game
        echo "ended with $?")",
                               TestFolder().parent_path().string(), ProgramFolder().string(), settings.string(), kWidth,
                               kHeight, static_cast<long>(lifetime * 1e9), touches));
    return result.output;
}

TEST(Kills, EveryRestartFindsTheSamePlayerWithAllThatWasSaved) {
    const int kills = std::getenv("SCOOP_SOAK") ? 200 : 4;
    ASSERT_EQ(TestFolder().filename(), "data");
    EditSave([](DBGameData& save) { save.level = 2; });
    const fs::path settings = TestFolder().parent_path() / "settings.json";
    std::ofstream(settings) << R"({"reachability": "none"})";
    const fs::path database = TestFolder() / DBService::DB_FILE_NAME;

    const VirtualDisplay display(kWidth, kHeight);
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> lifetime(1.0, 25.0);
    Kept before = ReadKept();
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        const double seconds = lifetime(random);
        const std::string output = Launch(random, seconds, settings);
        EXPECT_THAT(output, testing::HasSubstr("ended with 137"));
        EXPECT_THAT(output, testing::Not(testing::HasSubstr("error: "))) << output;
        EXPECT_EQ(IntegrityOf(database), "ok");
        for (const auto& entry : fs::directory_iterator(TestFolder()))
            EXPECT_FALSE(entry.path().string().ends_with(".damaged")) << entry.path().filename();

        const Kept after = ReadKept();
        fmt::print("kill {} after {:.1f} s: {}\n", kill, seconds, after.Describe());
        std::fflush(stdout);
        for (const std::string& loss : after.LossesSince(before)) ADD_FAILURE() << loss;
        before = after;
    }
}

}  // namespace
}  // namespace scoop
