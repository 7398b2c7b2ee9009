/*
 * Plays versus matches through the screens, from the home page over the preparation and the cup
 * making to the verdict and the reward. The tests cover a win with a rocket, a loss by idling
 * after an abandoned match, a tie, and what is drawn under the splash. Progress is read in two
 * places: the live PKLiveController while the match runs, and the save before and after it.
 */
#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/button.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "live/versus/match/pk_live_controller.hpp"
#include "live/versus/match/pk_mukbang_character.hpp"
#include "platform/local/local_services.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/live_steps.hpp"
#include "play/steps/making_steps.hpp"
#include "play/steps/versus_steps.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

int SavedRockets() { return Saved().data.pk_buff_count.Get("Rocket"); }

// Between two ticks, so that nothing else adds views.
int ViewsOfOneTap(Player& player, const PKLiveController& match) {
    // A changed rival count marks a tick that has just passed. The player's own count is read
    // after that wait, so the difference holds the tap alone.
    const int rival = match.m_OpponentView;
    player.WaitUntil([&] { return match.m_OpponentView != rival; }, "a tick");
    const int before = match.m_MyView;
    player.Tap("ViewButton");
    return match.m_MyView - before;
}

TEST(Versus, TappingAndARocketWin) {
    // The page shows this count as 0, and the three rockets from the ad then make 3; added to -2
    // they would make 1.
    SaveAtLevel(6, [](DBGameData& save) { save.data.pk_buff_count["Rocket"] = -2; });
    Play([](Player& player) {
        ReachHome(player);
        OpenVersus(player);
        player.Tap("BuyBuffButton");
        EXPECT_EQ(player.Read("PopupLoading/Message"), "Loading");
        player.Tap("AdClose");
        player.Wait(1s);
        EXPECT_EQ(player.Read("Buffs/Count"), "0");
        player.Tap("BuyBuffButton");
        player.WaitFor("AdPanel");
        player.WaitGone("AdPanel");
        SettleAndShoot(player, "versus/win", "preparation");
        EXPECT_EQ(player.Read("Buffs/Count"), "3");

        ReachMatch(player, "versus/win");
        const auto& match = player.Find<PKLiveController>();
        EXPECT_EQ(ViewsOfOneTap(player, match), 300);
        // The second tap must not spend another rocket: the save goes from 3 to 2, and a view tap
        // is then worth 600, twice the 300 measured before.
        player.Tap("BuffButton");
        player.Tap("BuffButton");
        EXPECT_EQ(SavedRockets(), 2);
        EXPECT_EQ(ViewsOfOneTap(player, match), 600);
        SettleAndShoot(player, "versus/win", "match");
        // The 2 stands for the taps made by the two ViewsOfOneTap calls; the journal counts them
        // along with the rest.
        const int taps = 2 + TapThroughMatch(player);
        EXPECT_GT(match.m_PKScoreBG->fillAmount, 0.5f);
        player.Wait(3s);
        player.Shot("versus/win_verdict");

        player.WaitFor("PopupEndLivePK/Me/Crown");
        EXPECT_EQ(player.Read("PopupEndLivePK/Me/Views"), std::to_string(match.m_MyView));
        const auto steps = platform::Local().journal.Events("pk");
        // Ends the session here if the count is wrong, since back() on an empty list would be
        // undefined.
        ASSERT_EQ(steps.size(), 4);
        EXPECT_EQ(steps.back().Text("click_speed_up_count"), std::to_string(taps));
        // Taken before the claim: the finished match is already counted, while the gold is still
        // to come. The ad then doubles the offered 600, hence 1200 more.
        const DBGameData unclaimed = Saved();
        EXPECT_EQ(unclaimed.data.play_ice_cream_mode_count.Get("PK"), 1);
        SettleAndShoot(player, "versus/win", "end");
        EXPECT_EQ(player.Read("ClaimButton"), "600");
        player.Tap("ClaimAdButton");
        player.WaitGone("PopupPK");
        EXPECT_EQ(Saved().gold, unclaimed.gold + 1200);
        EXPECT_GT(Saved().follower, unclaimed.follower);
        DismissPrompts(player);
    });
}

TEST(Versus, AfterQuittingTheNextMatchStartsCleanAndIdlingLoses) {
    SaveAtLevel(6, [](DBGameData& save) {
        save.data.pk_buff_count["Rocket"] = 1;
        GamePlayerPrefs::SaveLocalize("pt");
    });
    Play(
        [](Player& player) {
            ReachHome(player);
            const DBGameData before = Saved();
            OpenVersus(player);
            SettleAndShoot(player, "versus/lose", "preparation");
            player.Tap("QuitButton");
            player.Wait(0.5s);
            player.Tap("PopupMessage/CloseButton");
            ReachMatch(player);
            player.Tap("BuffButton");
            EXPECT_FALSE(player.Sees("BuffButton"));
            player.Wait(0.8s);
            player.Tap("QuitButton");
            SettleAndShoot(player, "versus/lose", "quit");
            player.Tap(PopupMessage::getInstance().m_BtnMiddle);
            DismissPrompts(player);
            // An abandoned match pays nothing and does not count as a completed game.
            EXPECT_EQ(Saved().gold, before.gold);
            EXPECT_EQ(Saved().data.game_complete_count, before.data.game_complete_count);

            OpenVersus(player);
            ReachMatch(player, "versus/lose");
            const auto& match = player.Find<PKLiveController>();
            EXPECT_EQ(match.m_MyView, 5000);
            // The rocket fired in the abandoned match must not carry over into this one.
            EXPECT_EQ(match.m_MyChar->ViewMultiplier(), 0);
            player.Wait(0.9s);
            EXPECT_EQ(match.m_MyChar->State(), PKCharacterState::Spooning) << "the first spoonful takes a whole second";
            // Four bites of three seconds, and then more views than a tick can give.
            player.Wait(10.8s);
            const int views = match.m_MyView;
            // The wait is capped at 0.6 seconds, so the cup has to run empty close to this moment;
            // views was read just before it to isolate the final jump.
            player.WaitUntil([&] { return match.m_MyChar->State() == PKCharacterState::None; }, "an empty cup", 0.6s);
            EXPECT_GE(match.m_MyView, views + 2000);
            player.Wait(1s);
            player.Shot("versus/lose_match");

            player.WaitFor("PopupEndLivePK/Rival/Crown");
            ClaimLiveReward(player, "versus/lose");
            EXPECT_EQ(Saved().gold, before.gold + 350);
            DismissPrompts(player);
        },
        {.width = 640, .height = 1422});
}

TEST(Versus, ATieGoesToThePlayer) {
    SaveAtLevel(6);
    Play(
        [](Player& player) {
            ReachHome(player);
            // With minimum and maximum both at 100 there is no range left to vary in, so both
            // sides gain equally.
            for (const std::string bound : {"min_player", "max_player", "min_opponent", "max_opponent"})
                SetRemoteValue("pk_" + bound + "_view_inc", "100");
            SetRemoteValue("pk_view_buff", "0");
            SetRemoteValue("pk_match_time", "1.2");
            OpenVersus(player);
            ReachMatch(player, "versus/tie");
            SettleAndShoot(player, "versus/tie", "match");
            player.WaitFor("PopupEndLivePK/Me/Crown");
            SettleAndShoot(player, "versus/tie", "end");
            // From the opening 5000, two gains of 100 lead to 5200, level with the rival, and one
            // extra view for the player breaks the tie.
            EXPECT_EQ(player.Read("PopupEndLivePK/Me/Views"), "5201");
            EXPECT_EQ(player.Read("PopupEndLivePK/Rival/Views"), "5200");
        },
        {.width = 852, .height = 1136});
}

// The splash hides the whole of the match that waits below it, so nothing of the match may cost its frames.
TEST(Versus, WhatTheSplashHidesIsNotDrawn) {
    SaveAtLevel(6);
    Play([](Player& player) {
        ReachHome(player);
        OpenVersus(player);
        player.Tap("ReadyButton");
        MakeCup(player, PlainCup());
        WaitOutDoneScreen(player);
        player.WaitFor("PopupPK/Splash");
        player.Wait(1.5s);
        // Shapes() is read after a redraw each time. If switching the match off changes the count,
        // the match was being drawn under the splash.
        Renderer::ReadScreen();
        const std::size_t shown = Renderer::Shapes();
        player.WaitFor("PopupPK/Match").SetActive(false);
        Renderer::ReadScreen();
        EXPECT_EQ(Renderer::Shapes(), shown) << "the match below the splash is drawn";
    });
}

}  // namespace
}  // namespace scoop
