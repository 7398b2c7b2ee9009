/*
 * Plays three sessions around the in-game test panel: one without a tester code, one that enters
 * the code, and one that starts as a tester and leaves. SaveAtLevel prepares the save, Play then
 * runs the session, and Saved() is read after it to see what was really stored. The profile popup
 * is the way in: its version text leads to the gift code popup, and its photo opens the panel for
 * a player already marked as a tester.
 */
#include "content/game_data_manager.hpp"
#include "foundation/application_config.hpp"
#include "foundation/text/localization.hpp"
#include "modes/supermarket_parttime/parttime/pj_product_model.hpp"
#include "play/steps/home_steps.hpp"

namespace scoop {
namespace {

using testing::HasSubstr;

void Shot(Player& player, const std::string& name) {
    player.Wait(0.7s);
    player.Shot("tools/" + name);
}

void OpenProfile(Player& player) {
    ReachHome(player);
    player.Tap("ProfileButton");
    player.Wait(0.7s);
}

void OpenGiftCode(Player& player) {
    for (int tap = 0; tap < 3; ++tap) player.Tap("PopupProfile/Version");
    player.WaitFor("PopupGiftCode");
}

// The message has to be gone before the caller goes on, because the next step uses the gift code
// popup again. The text looked for is the same in the session set to Portuguese and in the other
// one.
void ExpectRefusal(Player& player) {
    player.Tap("RedeemButton");
    EXPECT_THAT(player.Read("PopupMessage"), HasSubstr("Ehe"));
    player.Tap(Label("OK"));
    player.WaitGone("PopupMessage");
}

void Set(Player& player, const std::string& row, const std::string& text) {
    player.Type("GameDataPage/" + row + "/Field", text);
    player.Tap("GameDataPage/" + row + "/Set");
}

TEST(TestMode, AsShippedNothingMakesATester) {
    SaveAtLevel(1, [](DBGameData&) { Localization::SetLanguage("pt"); });
    const auto session = [](Player& player) {
        OpenProfile(player);
        Shot(player, "profile");
        player.Tap("PopupProfile/Photo");
        EXPECT_FALSE(player.Sees("UITestGame"));
        OpenGiftCode(player);
        Shot(player, "gift_code_wide");
        // Nothing has been typed into the code field here, so an empty code has to be refused too.
        ExpectRefusal(player);
        EXPECT_FALSE(ApplicationConfig::CHEAT_MODE || ApplicationConfig::TEST_MODE);
    };
    Play(session, {.width = 852});
    EXPECT_EQ(Saved().data.is_tester, 0);
}

TEST(TestMode, TheCodeOpensThePanelWhichEditsTheSaveAndShowsAnAd) {
    SaveAtLevel(1);
    const auto session = [](Player& player) {
        OpenProfile(player);
        OpenGiftCode(player);
        Shot(player, "gift_code");
        // Differs from the configured code in its first letter alone, so the comparison has to be
        // case-sensitive.
        player.Type("CodeField", "sprinkles");
        ExpectRefusal(player);
        player.Type("CodeField", "Sprinkles");
        player.Tap("RedeemButton");
        player.Tap(Label("Enter Test UI"));
        player.Tap("Show FPS/Toggle");
        Shot(player, "main");

        player.Tap("Game data");
        Set(player, "Gold", "123456");
        // One more than the largest 32-bit signed integer: the value is rejected and the earlier
        // 123456 stays, as the check after the session shows.
        Set(player, "Gold", "2147483648");
        Set(player, "Level", "25");
        player.Tap("Whale/Toggle");
        Shot(player, "game_data");
        player.Tap("UITestGame/BackButton");
        player.Tap("All features/Toggle");
        player.Tap("Show log/Toggle");

        player.Tap("Ads");
        EXPECT_EQ(player.Read("Rewarded status"), "Ready");
        Shot(player, "ads");
        player.Tap("AdsPage/Rewarded");
        player.WaitFor("AdContent");
        player.WaitUntil([&] { return player.GetEngine().Logged("Test rewarded video callback: True"); });
        player.Tap("LogConsole/Log");
        EXPECT_THAT(player.Read("LogConsole/Lines"), HasSubstr("Test rewarded video callback"));
        Shot(player, "log_console");
    };
    Play(session, {.settings = R"({"testerCode": "Sprinkles"})"});
    EXPECT_EQ(Saved().data.is_tester, 1);
    EXPECT_EQ(Saved().gold, 123456);
    EXPECT_EQ(Saved().level, 25);
}

TEST(TestMode, ATesterTapsThePhotoUsesTheShortcutsAndLeaves) {
    SaveAtLevel(7, [](DBGameData& save) { save.data.is_tester = 1; });
    const auto followers = Saved().follower;
    const auto session = [](Player& player) {
        OpenProfile(player);
        player.Tap("PopupProfile/Photo");
        player.Tap("All features/Toggle");
        player.Tap("Unlock all lunch");
        // The save is read while the game still runs, so the shortcut must have stored the unlocks
        // by now.
        EXPECT_EQ(Saved().data.unlocked_lunch.size(), GameDataManager::GetLunchUnlockDataModels().size());
        player.Tap("Next daily login");
        player.Tap("Part-time");
        player.Tap("PartTimePage/Toggle");
        EXPECT_TRUE(PartTimeConstant::ENABLE_DEBUG_RECIPE);
        player.Tap("UITestGame/BackButton");
        player.Tap("Reset daily quest");
        player.WaitFor("PopupDailyQuest");
        Shot(player, "main_tall");
        player.Tap("+10000 followers");

        player.Drag("TestButton", Vec2(500, 700));
        Shot(player, "collapsed");
        // Dropped at x 500, the button moves on to 592, which is 48 short of the right edge at
        // 640.
        EXPECT_NEAR(player.PositionOf("TestButton").x, 640 - 48, 1);
        player.Tap("TestButton");
        player.Tap("Exit test mode");
        EXPECT_FALSE(player.Sees("UITestGame") || ApplicationConfig::TEST_MODE);
    };
    Play(session, {.height = 1422});
    EXPECT_EQ(Saved().data.is_tester, 0);
    // The save began at level 7; the shortcuts used above raise it to 20.
    EXPECT_EQ(Saved().level, 20);
    EXPECT_EQ(Saved().follower, followers + 10000);
}

}  // namespace
}  // namespace scoop
