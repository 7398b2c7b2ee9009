/*
 * Walks through the career and settings popups from the home screen and reads their labels against
 * a prepared save. A test writes the save first and then calls Play, which starts the game on it;
 * a second Play without a new save works as a restart. What has to last is checked in that second
 * run or in the saved records after the run.
 */
#include "foundation/settings/game_setting.hpp"
#include "foundation/text/localization.hpp"
#include "play/steps/home_steps.hpp"

namespace scoop {
namespace {

using testing::HasSubstr;

// Waits for a popup that is already on its way, then lets its opening play for `after` before the
// picture is taken. It opens nothing itself, so the tap that leads to the popup comes before the
// call.
void Look(Player& player, const std::string& popup, const std::string& shot, Player::Duration after = 0.8s) {
    player.WaitFor(popup);
    player.Wait(after);
    player.Shot("home/" + shot);
}

TEST(Career, ALiveIsFollowedByLevelFollowersRankAwardsAndTheNextGoal) {
    SaveAtLevel(8, [](DBGameData& save) { save.follower = 400; });
    Play([](Player& player) {
        ReachHome(player);
        ComeHomeWithCareerNews();

        player.Tap("PopupPlayerLevelUp/OkButton");
        Look(player, "PopupFollowerGain", "follower_gain", 1.2s);
        EXPECT_EQ(player.Read("PlayerInfoPanel/Level"), "Lv 9");
        // The panel keeps the old count while the gain popup is up. The 300 new followers take 400
        // past the goal of 500, so by the rank popup it reads 700 towards the next goal, 2K.
        EXPECT_EQ(player.Read("PlayerAchievementPanel/Progress"), "400/500");
        Look(player, "PopupNewAchievement", "new_rank");
        EXPECT_EQ(player.Read("PlayerAchievementPanel/Progress"), "700/2K");
        player.Tap("PopupNewAchievement/OkButton");

        Look(player, "PopupNewAward", "new_award", 0.5s);
        player.Tap("PopupNewAward/OkButton");  // Too early to count.
        // Had the early tap counted, the first message read here would be On Air instead of Sweet
        // Tooth. The 1.6 seconds let each award stay long enough for its button to answer.
        for (const char* award : {"Sweet Tooth", "On Air"}) {
            player.Wait(1.6s);
            EXPECT_THAT(player.Read("PopupNewAward/Message"), HasSubstr(award));
            player.Tap("PopupNewAward/OkButton");
        }
        Look(player, "PopupNextAchievement", "next_rank", 2s);
        EXPECT_EQ(player.Read("PopupNextAchievement/RankName"), "Foodie");
        player.Tap("PopupNextAchievement/OkButton");
        // Each also holds for an empty list, so further next-goal popups may or may not come, but
        // no other prompt may.
        EXPECT_THAT(DismissPrompts(player), testing::Each("PopupNextAchievement"));
    });
}

// The profile test reads these numbers back: 12345 followers as "Gourmet 12,345" and the Eat count
// of 64 as "(64/100)".
void SaveVeteran(const TestOptions& options = {}) {
    SaveAtLevel(
        3,
        [](DBGameData& save) {
            save.follower = 12345;
            save.exp = 40;
            save.data.award_earned = {"streamer", "sweet_tooth"};
            save.data.award_variable = {{"Eat", 64}, {"EatSpicy", 7}, {"SupermarketLivestream", 3}};
        },
        options);
}

TEST(Career, TheProfileShowsRanksAndGuidesToAwards) {
    SaveVeteran();
    Play([](Player& player) {
        ReachHome(player);
        player.Tap("PlayerAchievementPanel");
        Look(player, "PopupAchievement", "ranks");
        EXPECT_THAT(player.Read("PopupAchievement/Rank[0]"), HasSubstr("Legend"));
        EXPECT_TRUE(player.Sees("PopupAchievement/Rank[4]/CurrentPoint"));
        player.Back();
        player.WaitGone("PopupAchievement");
        Look(player, "PopupProfile", "profile");
        EXPECT_EQ(player.Read("RankButton"), "Gourmet 12,345");

        player.Tap("Awards/Item0");
        EXPECT_FALSE(player.Sees("PopupAwardGuide"));
        player.ScrollTo("Awards/Item8", "Awards");
        player.Tap("Awards/Item8");
        // For this award the button answers with a toast and leaves the guide open, so the guide
        // is closed by hand. For Item1 below, the same button leads out of the profile.
        player.Tap("PopupAwardGuide/GoButton");
        EXPECT_THAT(player.Read("Toast"), HasSubstr("Milk Tea"));
        player.Tap("PopupAwardGuide/CloseButton");
        player.Wait(3s);
        // Brings the list back from Item8 so that Item1 can be tapped.
        player.Scroll("Awards", {0, -300});
        player.Scroll("Awards", {0, -200});
        player.Wait(1s);
        player.Tap("Awards/Item1");
        Look(player, "PopupAwardGuide", "award_guide");
        EXPECT_EQ(player.Read("PopupAwardGuide/Count"), "(64/100)");
        player.Tap("PopupAwardGuide/GoButton");
        player.WaitGone("PopupProfile");
    });
}

TEST(Career, ANameOfSixteenAccentedLettersIsKeptAndALongerOneRefused) {
    // Sixteen characters but 21 bytes in UTF-8, as five of the letters take two bytes each. A
    // limit counted in bytes would refuse it; the extra "!" typed first makes seventeen
    // characters.
    const std::string name = "Conceição Açaíé!";
    SaveAtLevel(1);
    Play([&](Player& player) {
        ReachHome(player);
        player.Tap("PlayerInfoPanel/RenameButton");
        player.Type("NameField", name + "!");
        Look(player, "PopupRename", "rename");
        player.Tap("PopupRename/OkButton");
        EXPECT_THAT(player.Read("Toast"), HasSubstr("too long"));
        player.Type("NameField", name);
        player.Tap("PopupRename/OkButton");
        EXPECT_EQ(player.Read("PlayerInfoPanel/Name"), name);
    });
    EXPECT_EQ(SavedRecords<DBPlayer>().at(0).username, name);
}

TEST(Settings, SwitchesAndTheLanguageTakeEffectAndOutlastARestart) {
    SaveAtLevel(1);
    Play([](Player& player) {
        ReachHome(player);
        player.Tap("SettingsButton");
        player.Tap("PopupSettings/Music");
        Look(player, "PopupSettings", "settings");
        // Music and Sound are tapped once and end up off, while Vibration is tapped twice and ends
        // up on again. That gives the (false, false, true) expected after the restart.
        for (const char* row : {"Sound", "Vibration", "Vibration", "Language"})
            player.Tap(std::string("PopupSettings/") + row);
        Look(player, "PopupSelectLanguage", "language");
        player.Tap(Label("Português"));
        // The open popup and the home panels behind it change language without being opened again.
        EXPECT_EQ(player.Read("PopupSettings/Language"), "Idioma Português");
        EXPECT_EQ(player.Read("PlayerInfoPanel/Level"), "Nv 1");
        EXPECT_EQ(player.Read("PlayerAchievementPanel/Current"), "Novata");
    });
    Play([](Player& player) {
        ReachHome(player);
        player.Tap("PlayerInfoPanel/Card");
        player.WaitFor("PopupSettings/Music/Off");
        const GameSetting& settings = GameSetting::getInstance();
        EXPECT_EQ(std::tuple(settings.MUSIC, settings.SOUND, settings.VIBRATION), std::tuple(false, false, true));
        EXPECT_EQ(Localization::CurrentLanguage(), "pt");
    });
}

TEST(Settings, OfferPrivacyOptionsOnlyWhereTheConsentRulesAskForThem) {
    SaveAtLevel(1);
    Play([](Player& player) {
        ReachHome(player);
        player.Tap("SettingsButton");
        // The rate button shows that the popup is up; without this wait, a missing privacy button
        // could just mean that nothing has opened yet.
        player.WaitFor("PopupSettings/RateButton");
        EXPECT_FALSE(player.Sees("PopupSettings/PrivacyButton"));
    });
    Play(
        [](Player& player) {
            Localization::SetLanguage("pt");
            ReachHome(player);
            player.Tap("SettingsButton");
            Look(player, "PopupSettings/PrivacyButton", "settings_privacy");
            EXPECT_EQ(player.Read("PopupSettings/PrivacyButton"), "Privacidade");
            player.Tap("PopupSettings/PrivacyButton");
            player.WaitFor("PrivacyForm");
        },
        {.settings = R"({"adConsentRequired": true})"});
}

// The default window, 540 x 960, shows the light copy of the pictures.
TEST(Career, ThePopupsFitOtherScreensInPortuguese) {
    for (const auto& [shape, options] : {std::pair{"tall", TestOptions{.height = 1422}},
                                         {"wide", TestOptions{.width = 852}},
                                         {"window", TestOptions{.width = 540, .height = 960}}}) {
        // The callback leaves the save's fields alone and is there to set the language before
        // Play.
        SaveAtLevel(7, [](DBGameData&) { Localization::SetLanguage("pt"); });
        Play(
            [suffix = std::string("_") + shape](Player& player) {
                ReachHome(player);
                // One name gives the button, the popup and the shot: "DailyQuest" taps
                // DailyQuestButton, waits for PopupDailyQuest and, on the tall screen, saves
                // home/DailyQuest_tall.
                for (const std::string name : {"DailyLogin", "DailyQuest", "LuckyWheel", "Profile"}) {
                    player.Tap(name + "Button");
                    Look(player, "Popup" + name, name + suffix);
                    player.Tap("Popup" + name + "/CloseButton");
                }
            },
            options);
    }
}

}  // namespace
}  // namespace scoop
