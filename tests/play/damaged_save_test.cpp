#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "data/db_helper.hpp"
#include "data/store/db_service.hpp"
#include "engine/core/scenes.hpp"
#include "platform/files.hpp"
#include "shell/startup/my_scene_manager.hpp"
#include "support/data/saves.hpp"
#include "support/player.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

const TestOptions kOffline{.settings = R"({"reachability": "none"})"};
std::filesystem::path DatabaseFile() { return TestFolder() / DBService::DB_FILE_NAME; }

void ReachTheGame(Player& player, const char* error) {
    player.GetEngine().ExpectError(error);
    player.WaitFor("PopupScreenTransition/Van");
    player.WaitGone("PopupScreenTransition/Van");
    EXPECT_EQ(Scenes::ActiveName(), MySceneManager::GAME_SCENE);
}

TEST(DamagedSave, ARubbishDatabaseIsKeptAsideAndANewPlayerStarts) {
    const std::string rubbish(5000, 'x');
    platform::WriteFileAtomically(DatabaseFile(), rubbish);
    Play([](Player& player) { ReachTheGame(player, "The database is damaged"); }, kOffline);
    EXPECT_EQ(platform::ReadFile(DatabaseFile().string() + ".damaged"), rubbish);
    EXPECT_EQ(Saved().level, 1);
}

TEST(DamagedSave, ACutOffProgressRecordIsKeptAsideAndTheRestOfTheSaveStays) {
    EditSave([](DBGameData& save) { save.gold = 4321; });
    SQLite::Database(DatabaseFile().string(), SQLite::OPEN_READWRITE)
        .exec(R"(update DBGameData set db_data = '{"game_start_count": 9, "cut off')");
    Play([](Player& player) { ReachTheGame(player, "The saved game is damaged"); }, kOffline);
    EXPECT_EQ(Saved().gold, 4321);
    EXPECT_THAT(*platform::ReadFile(TestFolder() / "game_data.json.damaged"), testing::HasSubstr("cut off"));
}

}  // namespace
}  // namespace scoop
