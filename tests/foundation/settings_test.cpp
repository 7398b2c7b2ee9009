/*
 * Checks what the game keeps on the device: preferences, the vibration setting and text files,
 * plus the language and version it reads from the platform. Values are written, the engine is
 * started again to stand for a restart, and the values are read back.
 */
#include "engine/core/resources.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/my_utils.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/settings/game_setting.hpp"
#include "platform/local/local_services.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

using DeviceState = EngineTest;

TEST_F(DeviceState, DatesNumbersAndListsSurviveARestart) {
    EXPECT_EQ(GamePlayerPrefs::CheckLastTime("seen"), -1);
    EXPECT_FALSE(GamePlayerPrefs::GetDate("seen"));
    const DateTime now = DateTime::Now();
    GamePlayerPrefs::SetLastTimeNow("seen");
    GamePlayerPrefs::SetDouble("share", 0.1);
    // Items are joined with a leading comma each, and a repeat is ignored. Matching is by whole
    // item, so "1" is added although "12" already contains that digit.
    for (const char* item : {"12", "1", "12"}) GamePlayerPrefs::SetList("gear", item);

    StartEngine();
    // The elapsed time is given in whole seconds, so the extra half second is dropped and 90 comes
    // back.
    Skip(90.5s);
    EXPECT_EQ(GamePlayerPrefs::CheckLastTime("seen"), 90);
    EXPECT_EQ(GamePlayerPrefs::GetDate("seen"), now);
    EXPECT_EQ(GamePlayerPrefs::GetDate("seen")->Kind(), DateTimeKind::Local);
    EXPECT_EQ(GamePlayerPrefs::GetDouble("share"), 0.1);
    EXPECT_EQ(GamePlayerPrefs::GetString("gear"), ",12,1");
    EXPECT_EQ(GamePlayerPrefs::GetDouble("gear-less", 2.5), 2.5);
    // A stored value that is no date raises an error, while a missing one merely yields an empty
    // result, as at the start of the test.
    EXPECT_THROW(GamePlayerPrefs::GetDate("share"), DataError);
}

TEST_F(DeviceState, TheVibrationSwitchIsStoredAndHonoured) {
    InGameManager::VibrateDevice_Pop();
    EXPECT_EQ(platform::Local().device.vibrations[platform::Vibration::Pop], 1);
    GameSetting::getInstance().SaveSetting_Vibration(false);

    StartEngine();
    InGameManager::VibrateDevice();
    EXPECT_TRUE(platform::Local().device.vibrations.empty());
    // The default passed here is 1, so reading 0 proves that the switch was really written and is
    // not just missing.
    EXPECT_EQ(GamePlayerPrefs::GetInt("setting_VIBRATION", 1), 0);
}

TEST_F(DeviceState, TextFilesStayInTheirFolder) {
    EXPECT_FALSE(MyUtils::ReadStringFromFile("note"));
    EXPECT_FALSE(MyUtils::IsFileExist("note"));
    MyUtils::SaveStringToFile("açaí", "note");
    EXPECT_TRUE(MyUtils::IsFileExist("note"));
    EXPECT_EQ(MyUtils::GetFilePath("note"), TestFolder() / "Data/note");
    EXPECT_EQ(MyUtils::ReadStringFromFile("Data", "note"), "açaí");

    // The folder named here is the text file saved above, so nothing can be created below it. Such
    // a failure is logged and reported as false, whereas a path that leads out of the folder
    // throws.
    EXPECT_FALSE(MyUtils::SaveStringToFile("x", "Data/note", "below-a-file"));
    EXPECT_TRUE(Logged("Save string fail: "));
    EXPECT_THROW(MyUtils::SaveStringToFile("x", "../../outside"), std::invalid_argument);
}

TEST_F(DeviceState, LanguagesAndVersionComeInTheGamesOwnForm) {
    using enum platform::SystemLanguage;
    // The first element is spelled out as a pair so that the type of the list can be deduced from
    // it; the others then convert to it. Languages without a code of their own, ChineseSimplified
    // among them, fall back to "en".
    for (const auto& [language, code] : {std::pair(Chinese, "cn"),
                                         {Portuguese, "pt"},
                                         {Vietnamese, "vn"},
                                         {ChineseSimplified, "en"},
                                         {Unknown, "en"}}) {
        platform::Local().device.language = language;
        EXPECT_EQ(MyUtils::GetLanguageCode(), code);
    }
    platform::Settings().appVersionCode = 42;
    EXPECT_EQ(MyUtils::GetAndroidVersionCode(), 42);
}

}  // namespace
}  // namespace scoop
