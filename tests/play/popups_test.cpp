/*
 * Plays the popup layer through the real home screen: each test writes a save, starts a play from
 * it, then taps controls by path and checks what the player would see. Waits between steps let a
 * popup appear or go before its state is read. Expectations compare the screen with PopupManager,
 * the local platform device or the saved data, so a popup that looks right but leaves wrong state
 * behind still fails.
 */
#include "data/quests/daily_quest_manager.hpp"
#include "platform/local/local_services.hpp"
#include "play/steps/home_steps.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shell/prompts/popup_rate.hpp"

namespace scoop {
namespace {

// Gives an empty string when no popup is visible, so a failed expectation prints a mismatch
// instead of dereferencing null.
std::string TopPopup() {
    const auto top = PopupManager::Instance().GetTopVisiblePopup();
    return top ? top->PopupId : "";
}

TEST(Popups, StackUpAndTheBackKeyClosesOnlyTheTopOne) {
    SaveAtLevel(2);
    Play([](Player& player) {
        ReachHome(player);
        player.Tap("UIHeader/SettingsButton");
        player.WaitFor("PopupSettings/Frame");
        player.Tap("PopupSettings/Language");
        player.WaitFor("PopupSelectLanguage/Frame");
        player.Wait(0.6s);
        player.Shot("shell/popup_stack");
        // The settings still count as visible under the language list, hence two.
        EXPECT_EQ(PopupManager::Instance().GetVisiblePopupCount(), 2);
        EXPECT_EQ(TopPopup(), "PopupSelectLanguage");

        player.Back();
        player.WaitGone("PopupSelectLanguage/Frame");
        EXPECT_EQ(TopPopup(), "PopupSettings");
        EXPECT_TRUE(player.CanTap("PopupSettings/Music"));

        // Choosing a language closes its list and translates what lies beneath at once.
        player.Tap("PopupSettings/Language");
        player.Tap(Label("Português"));
        player.WaitGone("PopupSelectLanguage/Frame");
        EXPECT_EQ(player.Read("PopupSettings/Ribbon"), "Ajustes");
        player.Wait(0.5s);
        player.Shot("shell/settings_pt");

        player.Back();
        player.WaitGone("PopupSettings/Frame");
        EXPECT_EQ(PopupManager::Instance().GetVisiblePopupCount(), 0);
        // Closing the last popup must also bring the sorting order back to 0.
        EXPECT_EQ(PopupManager::Instance().GetLastSortingOrder(), 0);
        // With nothing open, the key reaches the home screen, which has nothing to close.
        player.Back();
        player.Wait(0.5s);
        EXPECT_TRUE(player.CanTap("StartButton"));
    });
}

TEST(Popups, TheRatingOpensOverTheSettingsAndIsAskedForOnlyOnce) {
    SaveAtLevel(2);
    Play([](Player& player) {
        ReachHome(player);
        player.Tap("UIHeader/SettingsButton");
        player.Tap("PopupSettings/RateButton");
        player.WaitFor("PopupRate/Star_1");
        player.Tap("PopupRate/Star_3");
        player.Wait(0.6s);
        player.Shot("shell/rate_over_settings");
        EXPECT_EQ(TopPopup(), "PopupRate");

        player.Tap("PopupRate/RateButton");
        player.WaitGone("PopupRate");
        // Three stars then the rate button must open exactly one address, and it must be a mail
        // one; a second opened address fails too.
        EXPECT_THAT(platform::Local().device.openedUrls, testing::ElementsAre(testing::StartsWith("mailto:")));
        EXPECT_TRUE(PopupRate::IsShownAndClicked());
        // The settings come back without the button.
        player.WaitFor("PopupSettings/Music");
        // Waiting for the Music control first matters: without it, the button could be missing
        // only because the settings were not yet back.
        EXPECT_FALSE(player.Sees("PopupSettings/RateButton"));
        player.Back();
        player.WaitGone("PopupSettings/Frame");
    });
    // No save is written between the two plays, so this one checks that the answer outlives the
    // first.
    Play([](Player& player) {
        ReachHome(player);
        player.Tap("UIHeader/SettingsButton");
        player.WaitFor("PopupSettings/Music");
        EXPECT_FALSE(player.Sees("PopupSettings/RateButton"));
    });
}

TEST(Popups, ClaimedGoldFliesToTheHeaderWhichCountsUpToIt) {
    SaveAtLevel(7, [](DBGameData& save) {
        save.data.daily_quest_time = DateTime::Now();
        save.data.daily_quest = {{"lunch", {}}, {"retired", {}}, {"versus", {}}, {"collab", {}}};
    });
    Play([](Player& player) {
        ReachHome(player);
        EXPECT_EQ(player.Read("UIHeader/Gold"), "10000");
        // Progress is recorded directly instead of playing a lunch, and before the claim, which
        // depends on it.
        DailyQuestManager::getInstance().RecordAddQuest(DailyQuestType::PlayLunch, 1);
        player.Tap("DailyQuestButton");
        player.Wait(0.6s);
        player.Tap("Quest1/ClaimButton");
        player.Wait(0.8s);
        player.Shot("shell/coins_to_header");
        // Counted while the coins are still in flight; after 2.5 s more, none may be left.
        EXPECT_GT(player.Count("GoldCoin"), 10);

        player.Wait(2.5s);
        EXPECT_EQ(player.Count("GoldCoin"), 0);
        EXPECT_EQ(player.Read("UIHeader/Gold"), "10500");
        // The claim adds 500 to 10000, and the save is checked apart from the header's text.
        EXPECT_EQ(Saved().gold, 10500);
    });
}

}  // namespace
}  // namespace scoop
