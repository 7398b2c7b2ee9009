/*
 * Starts the game at the splash and follows it into the game scene, checking what a start keeps
 * and how long it takes. RideIn does the timing, and the tests hold its result against a limit.
 * Whatever must outlast a run is checked in a second Play or through Saved().
 */
#include <gmock/gmock.h>

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "shell/startup/my_scene_manager.hpp"
#include "shell/startup/scene_splash.hpp"
#include "support/data/saves.hpp"
#include "support/player.hpp"
#include "support/sdk/remote_values.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

const TestOptions kOffline{.settings = R"({"reachability": "none"})"};

// Follows the van into the game scene, and gives the seconds that the splash had taken before it came.
double RideIn(Player& player) {
    player.WaitFor("PopupScreenTransition/Van");
    const double waited = Time::Real();
    player.WaitGone("PopupScreenTransition/Van");
    EXPECT_EQ(Scenes::ActiveName(), MySceneManager::GAME_SCENE);
    return waited;
}

TEST(StartUp, TheFirstStartMakesAPlayerAndTheSecondFindsThem) {
    Play(
        [](Player& player) {
            // The first frame already shows the splash.
            player.WaitFor("Splash/Logo", 0.5s);
            player.Shot("shell/splash");
            EXPECT_LT(RideIn(player), 2);
            EXPECT_TRUE(GameDataManager::getInstance().m_IsFirstOpen);
            DBHelper::GameData().gold = 777;
            DBHelper::SaveGameData();
        },
        kOffline);
    const std::string id = Saved().playerUid;

    Play(
        [](Player& player) {
            EXPECT_LT(RideIn(player), 2);
            EXPECT_FALSE(GameDataManager::getInstance().m_IsFirstOpen);
        },
        kOffline);
    EXPECT_EQ(Saved().playerUid, id);
    EXPECT_EQ(Saved().gold, 777);
}

TEST(StartUp, LosingThePreferencesKeepsTheSave) {
    EditSave([](DBGameData& save) { save.gold = 777; });
    // Remove gives false when there was no such file, and then the test would prove nothing, so it
    // stops here.
    ASSERT_TRUE(std::filesystem::remove(TestFolder() / "preferences.json"));
    Play([](Player& player) {
        RideIn(player);
        EXPECT_NE(DBHelper::GetPlayerToken(), "");
    });
    EXPECT_EQ(Saved().gold, 777);
}

TEST(StartUp, AnAppOpenAdvertisementIsSkippedAtFirstAndLaterAwaitedOnlySoLong) {
    const auto switchOn = [] {
        SetRemoteValue("enable_ad_app_open", "1");
        SetRemoteValue("max_retry_show_app_open_ad", "4");
    };
    // Without an earlier start the advertisement is not awaited, although it is switched on: the
    // van comes within a second.
    Play([&](Player& player) {
        switchOn();
        EXPECT_LT(RideIn(player), 1);
    });
    Play(
        [&](Player& player) {
            switchOn();
            player.Wait(1.5s);
            player.Shot("shell/splash_tall");
            player.Wait(1s);
            // The bar is already full after 1.5 + 1 = 2.5 seconds, yet the van comes only at about
            // 4.2. The splash thus goes on waiting with a full bar, and the range below bounds
            // that wait from both sides.
            EXPECT_EQ(player.Find<SceneSplash>().m_PrgBar->fillAmount, 1);
            EXPECT_NEAR(RideIn(player), 4.2, 0.3);
        },
        {.width = 540, .height = 1200});
}

}  // namespace
}  // namespace scoop
