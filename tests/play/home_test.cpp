/*
 * Checks the home screen as the player's level and progress change: which buttons show, the intro,
 * the announcements of new features, the forced visit to the decorations and the layout on other
 * screens. Tests either start from a prepared save or change the progress of the running game and
 * come home again. Prompts can cover the buttons beneath them, so the tests work through them in
 * order or dismiss them before they look at the screen.
 */
#include "data/user_data.hpp"
#include "engine/rig/rig.hpp"
#include "engine/ui/button.hpp"
#include "foundation/text/localization.hpp"
#include "home/game_scene.hpp"
#include "play/steps/home_steps.hpp"
#include "shell/dialogs/popup_message.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Home, ButtonsAreHiddenThenLockedThenOpen) {
    for (const int level : {1, 2, 7}) {
        // The pet is set explicitly at every level, empty below 7, so the screenshots show the
        // room both with and without one.
        SaveAtLevel(level, [&](DBGameData& save) { save.data.current_pet = level == 7 ? "cat" : ""; });
        Play([&](Player& player) {
            ReachHome(player);
            player.Shot("home/level_" + std::to_string(level));
            EXPECT_EQ(player.Sees("PartTimeJobButton"), level >= 2);
            EXPECT_EQ(player.Sees("CollabButton"), level == 7);
            EXPECT_EQ(player.Sees("LuckyWheelButton/Lock"), level < 4);
            // Ends only this level's run; the loop goes on with the next. At level 2 the job
            // button is visible but still locked, so a tap explains which level it needs.
            if (level != 2) return;
            player.Tap("PartTimeJobButton");
            EXPECT_THAT(player.Read("Toast"), HasSubstr("level 4"));
        });
    }
}

TEST(Home, TheIntroLeadsToTheSupermarketAndIsNotRepeated) {
    // No save is prepared here, because the intro belongs to a new player.
    Play([](Player& player) {
        player.WaitFor(Label("very first"));
        player.WaitGone("PopupScreenTransition/Van");
        player.Wait(0.5s);
        player.Shot("home/intro");
        // A tap on a free spot moves the first speech on to the next one, and the short limit
        // makes sure that the tap did it rather than a slow timer.
        player.Tap(Vec2(320, 100));
        player.WaitFor(Label("With you"), 1s);
        WatchIntro(player);
        player.Wait(1s);
        player.Shot("home/intro_hand");
        for (const char* hidden : {"StartButton", "LunchButton", "DecorBtn", "UIHeader/Gold"})
            EXPECT_FALSE(player.Sees(hidden)) << hidden;
        player.Tap("SupermarketButton");
        EXPECT_FALSE(player.Sees("SupermarketGuide"));
    });
    Play([](Player& player) {
        ReachHome(player);
        // The second run starts from the save of the first. ShowIntro reports false when it has
        // nothing to show, so the intro counts as seen.
        EXPECT_FALSE(GameScene::instance->ShowIntro());
    });
}

TEST(Home, ANewLevelAnnouncesItsFeaturesInOrderAndBringsTheirButtons) {
    SaveAtLevel(3);
    Play([](Player& player) {
        ReachHome(player);
        EXPECT_FALSE(player.Sees("MilkteaButton"));
        // Jumps from level 3 to 7 in one go, so several features open together and their
        // announcements have to queue.
        ComeHomeAtLevel(7);
        player.WaitFor("PopupPlayerLevelUp/Unlocks");
        player.Wait(1.5s);
        player.Shot("home/level_up");
        // The list runs past the panel: its ends fade where more of it lies beyond them.
        EXPECT_TRUE(player.Sees("PopupPlayerLevelUp/Unlocks/FadeRight/More"));
        EXPECT_FALSE(player.Sees("PopupPlayerLevelUp/Unlocks/FadeLeft"));
        // The distance is far more than needed, so that the list ends up at its right edge and the
        // fade changes sides.
        player.Scroll("PopupPlayerLevelUp/Unlocks/List", {-2000, 0});
        player.Wait(1s);
        EXPECT_TRUE(player.Sees("PopupPlayerLevelUp/Unlocks/FadeLeft"));
        EXPECT_FALSE(player.Sees("PopupPlayerLevelUp/Unlocks/FadeRight"));
        player.Shot("home/level_up_end");
        player.Tap("PopupPlayerLevelUp/OkButton");
        for (const std::string feature : {"Part-time Job", "Versus", "Lucky Wheel", "Milk Tea"}) {
            player.WaitFor("PopupUnlockNewFeature");
            // The GoButton is missing while the popup is still opening. The waits below, 2.6
            // seconds in all, let the opening finish before the name is read and a button is
            // tapped.
            EXPECT_FALSE(player.Sees("PopupUnlockNewFeature/GoButton"));
            player.Wait(1s);
            if (feature == "Versus") player.Shot("home/unlock_opening");
            player.Wait(1.6s);
            EXPECT_EQ(player.Read("PopupUnlockNewFeature/Name"), feature);
            // Four letters keep the space out of the file name: "Lucky Wheel" becomes "Luck".
            player.Shot("home/unlock_" + feature.substr(0, 4));
            if (feature != "Versus") {
                player.Tap("PopupUnlockNewFeature/HomeButton");
                continue;
            }
            // Its button was still hidden by the level a moment ago.
            player.Tap("PopupUnlockNewFeature/GoButton");
            player.WaitFor("PopupPK/QuitButton");
            player.Wait(1s);
            player.Tap("PopupPK/QuitButton");
            // Quitting asks for confirmation in the shared message popup. Once the match has
            // closed, the loop still expects Lucky Wheel and Milk Tea, so leaving for a feature
            // must not lose the remaining announcements.
            player.Tap(PopupMessage::getInstance().m_BtnMiddle);
            player.WaitGone("PopupPK");
        }
        DismissPrompts(player);
        for (const char* button : {"PKButton", "MilkteaButton", "CollabButton"})
            EXPECT_TRUE(player.CanTap(button)) << button;
    });
    EXPECT_TRUE(Saved().data.IsUnlockedFeature(GameFeature::Collaboration));
}

TEST(Home, AfterThreePlaysThePlayerIsLedToTheDecorationsOnce) {
    SaveAtLevel(1, [](DBGameData&) { UserData::SetDataInt("forced_decoration", 0); });
    Play([](Player& player) {
        ReachHome(player);
        // The count is set in the running game, and ResetToMain then makes the home screen look at
        // it again, which saves playing three rounds.
        DBHelper::Progress().game_complete_count = 3;
        GameScene::instance->ResetToMain();
        // An achievement prompt may come before the guide or lie on top of it. Each round waits
        // for either of the two and clears the prompt, until the guide's target can be reached.
        while (!player.CanTap("ForceTutPanel/Target")) {
            player.WaitUntil([&] { return player.Sees("ForceTutPanel") || player.Sees("PopupNextAchievement"); });
            player.Wait(1s);
            if (player.Sees("PopupNextAchievement")) DismissTopPrompt(player);
        }
        player.Shot("home/forced_decoration");
        // While the guide is up, the rest of the home screen must not react.
        EXPECT_FALSE(player.CanTap("StartButton"));
        player.Tap("ForceTutPanel/Target");
        player.Tap("DecorationPanel/BackButton");
        // DismissPrompts returns what it had to close. An empty list shows that coming back from
        // the decorations does not start the guide a second time.
        EXPECT_THAT(DismissPrompts(player), ElementsAre());
    });
}

TEST(Home, FitsOtherScreensAndPortuguese) {
    SaveAtLevel(7, [](DBGameData& save) {
        save.data.current_wall = 6;
        save.data.current_pet = "dog";
    });
    for (const int height : {1422, 852})
        Play(
            [&](Player& player) {
                // Set before home is reached, so that its texts are built in Portuguese.
                Localization::SetLanguage("pt");
                ReachHome(player);
                // A taller screen shows more wall above her, not a bare table between the food and the start controls.
                const Rect start = player.WaitFor("TwoButtons/StartButton").WorldRect();
                const float table = player.WaitFor("CharacterPanel/Stage").Position().y;
                // The y axis points up, so this measures from the top of the start button to the
                // table. With a button 100 high whose top is at 300, the table must stand below
                // 500.
                EXPECT_LT(table - start.max.y, 2 * start.Height()) << "on a screen " << height << " high";
                player.Tap("CharacterPanel/Pet/Body");
                // A tap on the pet must switch its rig to the "action" animation, which also shows
                // that nothing covers it on this screen height.
                EXPECT_EQ(player.WaitFor("CharacterPanel/Pet/Rig").Require<Rig>().CurrentName(), "action");
                player.Shot("home/pt_" + std::to_string(height));
                player.Tap("DecorBtn");
                player.Wait(1.2s);
                player.Shot("home/pt_decoration_" + std::to_string(height));
            },
            {.height = height});
}

}  // namespace
}  // namespace scoop
