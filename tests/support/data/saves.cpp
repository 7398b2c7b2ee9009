/*
 * Prepares a test's save through the game's own storage code and reads it back from the database
 * file. EditSave works on the data in memory and then stores it, while Saved and SavedRecords go
 * through SavedRows to the file, so they miss changes not yet written.
 */
#include "support/data/saves.hpp"

#include "data/server/api_helper.hpp"
#include "data/store/db_service.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

// Each start of the engine is a launch of its own, which remembers nothing of the last.
void ForgetPlayer() {
    // Without this the next launch could answer from the cache and not from the file.
    DBHelper::ClearCache();
    APIHelper::PLAYER_TOKEN.clear();
}

const RegisterTestLayer kData([](const TestOptions&) {}, ForgetPlayer);

void MakeSave() {
    const std::string id = "test-player";
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, id);
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, id);
    DBHelper::SavePlayer(std::make_shared<DBPlayer>(DBPlayer{.uid = id, .username = "Player", .game_id = "Player"}));
    const auto gameData = DBGameData::NewGameData();
    gameData->playerUid = id;
    gameData->gold = 10'000;
    gameData->level = 1;
    DBHelper::SaveGameData(gameData);
}

}  // namespace

void EditSave(const std::function<void(DBGameData&)>& edit, const TestOptions& options) {
    std::optional<SteppedEngine> ownEngine;
    // An engine started here stops when the function returns, after the save is stored; one
    // already running is left running.
    if (!Engine::IsRunning()) ownEngine.emplace().StartEngine(options);
    if (!DBHelper::GetGameData()) MakeSave();
    if (edit) edit(DBHelper::GameData());
    DBHelper::SaveGameData();
}

DBGameData Saved() {
    const auto saves = SavedRecords<DBGameData>();
    if (saves.size() != 1) throw std::runtime_error(fmt::format("the database holds {} saves", saves.size()));
    return saves.front();
}

std::vector<SqlRow> SavedRows(const TableSchema& table) {
    const auto file = TestFolder() / DBService::DB_FILE_NAME;
    // A folder without a database gives no rows, which Saved then turns into an exception.
    if (!std::filesystem::exists(file)) return {};
    Database database;
    database.Open(file);
    return database.Select(table);
}

}  // namespace scoop
