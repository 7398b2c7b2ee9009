/*
 * Pins down the shared helpers for loading pictures, checking picture names, reading pixels, step
 * advertisements, testers, colour and tile lookups, and time frames. The helpers read global state
 * such as the save, the remote values and the game config, so a test that depends on the player
 * calls EditSave first and then changes the one value it is about.
 */
#include "shell/game_utils.hpp"

#include "content/config/game_config_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/image.hpp"
#include "shell/startup/game_time.hpp"
#include "support/data/saves.hpp"
#include "support/engine_test.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

using GameUtilsTest = EngineTest;

TEST_F(GameUtilsTest, AMissingPictureGivesTheDefaultAndANameCannotLeaveItsFolder) {
    auto& image = Node::Create("Icon").Add<Image>();
    int loaded = 0;
    const auto count = [&](bool) { ++loaded; };
    GameUtils::LoadImageOrUrl(image.GetNode(), "none", "Images/Kit/none", "", Picture::Load("Images/Kit/lock"), count);
    EXPECT_EQ(image.picture.Name(), "lock");
    GameUtils::LoadImageOrUrl(image.GetNode(), "gift", "Images/Kit/gift", "", {}, count);
    // Only the second load counts: showing the default for a missing picture does not call the
    // callback.
    EXPECT_EQ(loaded, 1);

    DBShopItem item;
    // From a folder beside Images/Kit this name would lead to a picture that exists, so the icon
    // staying "gift" shows that the name was refused, not merely missing.
    item.name_code = "../Kit/gold";
    GameUtils::LoadShopItemBg(image.GetNode(), item);
    EXPECT_EQ(image.picture.Name(), "gift");
    // These cover a step to the parent at the start and in the middle, a root with either slash, a
    // drive letter and a web address. A plain subfolder is still allowed.
    for (const char* name : {"..", "a/../b", "/etc/gold", "\\gold", "C:gold", "https://elsewhere/gold"})
        EXPECT_FALSE(GameUtils::StaysInFolder(name)) << name;
    EXPECT_TRUE(GameUtils::StaysInFolder("Offer/bg_party_pack"));
}

TEST_F(GameUtilsTest, APictureCanBeReadOutOfItsAtlas) {
    const Bitmap coin = Picture::Load("Images/Kit/gold").ReadPixels();
    // A clear corner and a coloured middle show that the pixels come from the coin's own part of
    // the atlas.
    EXPECT_EQ(coin.At(0, 0).a, 0);
    EXPECT_EQ(coin.At(coin.width / 2, coin.height / 2), Color::Hex(0xe89b1f));
}

TEST_F(GameUtilsTest, AStepAdvertisementFollowsItsRemoteSwitchAndAlwaysAnswers) {
    EditSave();
    // Each row holds the remote value, the built-in default and whether the advertisement shows. A
    // remote "0" leaves the choice to the default, so 0 hides and 5 shows; "-1" hides despite a
    // default of 1, and "1" shows despite a default of 0.
    const std::tuple<const char*, int, bool> cases[] = {
        {"0", 0, false}, {"0", 5, true}, {"-1", 1, false}, {"1", 0, true}};
    for (const auto& [remote, byDefault, shown] : cases) {
        SetRemoteValue("enable_ad_inter_step_Cone_Cup_Done", remote);
        std::vector<bool> answers;
        EXPECT_EQ(GameUtils::CheckShowInterstitial_ByStep(ShowAdsInter_Step::Cone_Cup_Done, byDefault,
                                                          [&](bool answer) { answers.push_back(answer); }),
                  shown);
        Wait(1);
        // The callback must run exactly once with the returned value, also when nothing is shown,
        // or a caller waiting for it would be stuck.
        EXPECT_THAT(answers, testing::ElementsAre(shown)) << remote << " " << byDefault;
    }
}

TEST_F(GameUtilsTest, ATesterIsMarkedInTheSaveOrListedByName) {
    EditSave();
    EXPECT_FALSE(GameUtils::IsTester());
    DBHelper::GetPlayer()->username = "Ana";
    GameConfigManager::getInstance().listTester = {"Ana"};
    EXPECT_TRUE(GameUtils::IsTester());
    // With the list empty, the next answer can rest only on the flag in the save.
    GameConfigManager::getInstance().listTester.clear();
    DBHelper::Progress().is_tester = 1;
    EXPECT_TRUE(GameUtils::IsTester());
}

TEST_F(GameUtilsTest, TablesAndTilesHoldAtTheirEdges) {
    EXPECT_EQ(GameUtils::GetHexColorQuality(11), "0a142d");
    EXPECT_EQ(GameUtils::GetColorOfHeroRarity(3), Color::Hex(0xcd9af4));
    // A quality of -1 lies below the table and gives a fallback colour, and below an empty text,
    // instead of reading outside it.
    EXPECT_EQ(GameUtils::GetColorOfQuality(-1), Color::Hex(0x556a75));
    EXPECT_EQ(GameUtils::GetShortTextQuality(-1), "");
    // Halves round away from zero: 1.5 becomes 2 and -1.5 becomes -2, while 1.4 becomes 1.
    EXPECT_EQ(GameUtils::PosToTile(1.5f, -1.5f, 1), Vec2(2, -2));
    EXPECT_EQ(GameUtils::PosToTile(1.4f, 0, 1), Vec2(1, 0));
}

TEST_F(GameUtilsTest, TimeFramesCountFromTheFirstStart) {
    EditSave([](DBGameData& save) { save.data.init_time = DateTime::UtcNow().AddSeconds(-7250); });
    // The 60 is in minutes: 7250 seconds hold two whole hours. A frame length of 0 gives the plain
    // seconds, and 100 seconds go into 7250 72 whole times.
    EXPECT_EQ(GameTime::GetTimeFrameNowString(60), "game_time_2");
    EXPECT_EQ(GameTime::GetTimeFrameNowMin(0), 7250);
    EXPECT_EQ(GameTime::GetTimeFrameNowSec(100), 72);
}

}  // namespace
}  // namespace scoop
