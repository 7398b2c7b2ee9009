/*
 * Checks which player a start ends up with: a new one, the one in the store, or one rebuilt from
 * whichever of the database and the preferences survived. StartEngine and StopEngine play the part
 * of a restart, and the files in the test's folder carry the state across.
 */
#include "data/offline_mgr.hpp"
#include "data/store/db_service.hpp"
#include "foundation/application_config.hpp"
#include "support/data/saves.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

using FirstPlayerTest = EngineTest;

TEST_F(FirstPlayerTest, AFirstStartMakesAPlayerWhomARestartFinds) {
    EXPECT_FALSE(DBHelper::GetGameData());
    const std::string id = OfflineMgr::EnsurePlayer()->playerUid;
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(std::pair(Saved().gold, Saved().level), (std::pair<std::int64_t, int>(10000, 1)));
    // Leaves a mark in the save: a restart that made a new player would show 0 here.
    DBHelper::IncreaseAdCount_Inter();

    StartEngine();
    EXPECT_EQ(OfflineMgr::EnsurePlayer()->data.ad_inter_watched, 1);
    EXPECT_EQ(DBHelper::GetPlayerToken(), id);
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Player");
}

TEST_F(FirstPlayerTest, ATokenWhoseRecordsAreLostGetsNewOnesUnderTheSameId) {
    OfflineMgr::InitData("kept");
    // The engine must let go of the database before its file is removed.
    StopEngine();
    std::filesystem::remove(TestFolder() / DBService::DB_FILE_NAME);
    StartEngine();
    EXPECT_EQ(OfflineMgr::EnsurePlayer()->playerUid, "kept");
    EXPECT_EQ(SavedRecords<DBPlayer>().at(0).uid, "kept");
}

TEST_F(FirstPlayerTest, LostPreferencesDoNotCostTheSave) {
    EditSave([](DBGameData& save) { save.level = 9; });
    StopEngine();
    ASSERT_TRUE(std::filesystem::remove(TestFolder() / "preferences.json"));
    StartEngine();
    EXPECT_EQ(OfflineMgr::EnsurePlayer()->level, 9);
    // The id comes back from the save, since the preferences that held it are gone.
    EXPECT_EQ(DBHelper::GetPlayerToken(), "test-player");
}

TEST_F(FirstPlayerTest, CheatModeStartsRich) {
    EditSave();
    ApplicationConfig::CHEAT_MODE = true;
    OfflineMgr::InitData();
    EXPECT_EQ(Saved().level, 20);
    EXPECT_EQ(Saved().gold, 1'000'000);
    EXPECT_EQ(DBHelper::GetUserProperty(Saved(), "remove_ads_rewarded_video", ""), "1");
}

}  // namespace
}  // namespace scoop
