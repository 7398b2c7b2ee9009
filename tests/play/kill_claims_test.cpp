// The game killed with SIGKILL from outside around the moments when it saves a reward: the daily gift that opens by
// itself on a new day, and the pay of a live. For every claim that the database file already shows, the launch adds a
// line to a file beside the data folder, and each restart must find all of it in a save that sqlite finds whole.
//
// `./run test` kills it a few times; `./run soak` sets SCOOP_SOAK and kills it 200 times.

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <random>

#include "content/session/ice_cream_creation_model.hpp"
#include "data/store/db_service.hpp"
#include "data/user_data.hpp"
#include "home/game_scene.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/live_steps.hpp"
#include "play/steps/making_steps.hpp"
#include "shell/popup/popup_manager.hpp"
#include "support/data/kept.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// "claiming" just before a claim's tap, and "saved <what the file held>" once the file shows the reward.
fs::path ClaimsFile() { return TestFolder().parent_path() / "claims"; }

void Note(const std::string& line) { std::ofstream(ClaimsFile(), std::ios::app) << line << '\n'; }

struct Claims {
    int started = 0;
    std::optional<Kept> saved;  // As of the last claim that was seen saved.
};

Claims ReadClaims() {
    Claims claims;
    std::ifstream file(ClaimsFile());
    for (std::string line; std::getline(file, line);) {
        if (line == "claiming") ++claims.started;
        if (line.starts_with("saved ")) claims.saved = Kept::FromLine(line.substr(6));
    }
    return claims;
}

// Taps the claim, waits until the file holds what it gave, and notes that.
void Claim(Player& player, const std::function<void()>& tap, const std::function<bool(const Kept&)>& isSaved) {
    Note("claiming");
    tap();
    player.WaitUntil([&] { return isSaved(ReadKept()); }, "the reward in the save");
    Note("saved " + ReadKept().ToLine());
}

// Takes the day's gift if it has come, then plays lives and takes their pay, until the kill.
void ClaimRewards(Player& player) {
    player.WaitUntil(GameScene::IsOnHome, "the home screen");
    player.Wait(2.1s);  // The daily gift opens two seconds after the home screen.
    if (player.CanTap("PopupDailyLogin/ClaimButton")) {
        const Kept before = ReadKept();
        Claim(
            player, [&] { player.Tap("PopupDailyLogin/ClaimButton"); },
            [&](const Kept& now) { return now.dailyLogins > before.dailyLogins; });
    }
    DismissPrompts(player);
    for (int live = 0; live < 3; ++live) {
        SkipToLive(player, IceCreamType::Basic, PlainCup());
        EatIceCreams(player);
        player.WaitFor("PopupEndLiveIceCream");
        const Kept before = ReadKept();
        Claim(
            player, [&] { ClaimLiveReward(player); },
            [&](const Kept& now) { return now.goldEarned > before.goldEarned; });
        DismissPrompts(player);
    }
}

TEST(Kills, ARewardSavedBeforeAKillIsFoundByTheRestart) {
    const int kills = std::getenv("SCOOP_SOAK") ? 200 : 3;
    SaveAtLevel(7, [](DBGameData& save) {
        save.data.game_start_count = 20;
        UserData::SetDataInt("show_tut_mukbang", 1);
    });
    const fs::path database = TestFolder() / DBService::DB_FILE_NAME;
    std::mt19937_64 random(21);
    Kept before = ReadKept();
    int killed = 0;
    // How long a launch lasts when nothing kills it, for a random moment within one.
    std::chrono::duration<double> span = 3s;
    for (int launch = 1; killed < kills && !HasFailure(); ++launch) {
        ASSERT_LT(launch, 3 * kills) << "the sessions keep ending before their kill";
        SCOPED_TRACE(fmt::format("launch {}", launch));
        // Half the kills come at a random moment, the others within 0.4 s of a claim's tap.
        const bool nearClaim = random() % 2 == 0;
        const int claim = ReadClaims().started + 1 + static_cast<int>(random() % 3);
        const auto delay = std::chrono::duration<double>(
            std::uniform_real_distribution<double>(0, nearClaim ? 0.4 : span.count())(random));
        const auto start = std::chrono::steady_clock::now();
        std::optional<std::chrono::steady_clock::time_point> claimedAt;
        std::uintmax_t claimsSize = 0;
        const auto killNow = [&] {
            const auto now = std::chrono::steady_clock::now();
            if (!nearClaim) return now - start >= delay;
            std::error_code error;
            if (const auto size = fs::file_size(ClaimsFile(), error); !error && size != claimsSize) {
                claimsSize = size;
                if (!claimedAt && ReadClaims().started >= claim) claimedAt = now;
            }
            return claimedAt && now - *claimedAt >= delay;
        };
        // Each launch on a day of its own, so that each may have a daily gift.
        TestOptions options;
        options.wall += launch * std::chrono::hours(25);
        if (!PlayUntilKilled(ClaimRewards, killNow, options)) {
            span = std::chrono::steady_clock::now() - start;
            continue;
        }
        ++killed;

        EXPECT_EQ(IntegrityOf(database), "ok");
        for (const auto& entry : fs::directory_iterator(TestFolder()))
            EXPECT_FALSE(entry.path().string().ends_with(".damaged")) << entry.path().filename();
        const Claims claims = ReadClaims();
        const Kept after = ReadKept();
        fmt::print("kill {} {} {:.2f} s: {}; {} claims begun\n", killed, nearClaim ? "after a claim's tap by" : "at",
                   delay.count(), after.Describe(), claims.started);
        std::fflush(stdout);
        for (const std::string& loss : after.LossesSince(before)) ADD_FAILURE() << loss;
        if (claims.saved) {
            for (const std::string& loss : after.LossesSince(*claims.saved)) ADD_FAILURE() << "since a claim: " << loss;
        }
        before = after;
    }
}

}  // namespace
}  // namespace scoop
