/*
 * Damages the files a player's save consists of, starts the game again and checks that it still
 * reaches the game scene, sets the damaged file aside and keeps what can be read. RestartAfterEach
 * carries the table-driven cases: it builds a save, runs the game once undamaged, notes the state,
 * applies one Damage and compares after a second run. The other tests damage a single thing by
 * hand. The order matters throughout, since files are changed only between runs, except in the
 * last test, which takes the folder away while the game is running.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <fstream>

#include "data/db_helper.hpp"
#include "data/store/db_service.hpp"
#include "engine/core/scenes.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "platform/files.hpp"
#include "platform/preferences.hpp"
#include "play/steps/home_steps.hpp"
#include "shell/startup/my_scene_manager.hpp"
#include "support/data/damage.hpp"
#include "support/data/kept.hpp"
#include "support/data/saves.hpp"
#include "support/player.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

const TestOptions kOffline{.settings = R"({"reachability": "none"})"};
std::filesystem::path DatabaseFile() { return TestFolder() / DBService::DB_FILE_NAME; }

// The van has to be seen before its going is awaited; otherwise the second wait could pass before
// the transition has even begun. An expected error is registered first, so that it is in place for
// the rest of the launch.
void ReachTheGame(Player& player, const char* error = nullptr) {
    if (error) player.GetEngine().ExpectError(error);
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
    // The new text stops inside a JSON string, so it cannot be parsed, while the gold lies outside
    // db_data and stays readable. The connection is a temporary and closes at the end of the
    // statement, before the game opens the file.
    SQLite::Database(DatabaseFile().string(), SQLite::OPEN_READWRITE)
        .exec(R"(update DBGameData set db_data = '{"game_start_count": 9, "cut off')");
    Play([](Player& player) { ReachTheGame(player, "The saved game is damaged"); }, kOffline);
    EXPECT_EQ(Saved().gold, 4321);
    // A missing file becomes an empty text, which fails the match instead of ending the test with
    // an exception.
    EXPECT_THAT(platform::ReadFile(TestFolder() / "game_data.json.damaged").value_or(""),
                testing::HasSubstr("cut off"));
}

namespace fs = std::filesystem;

void CutInHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

void OverwriteAPage(const fs::path& file) {
    constexpr std::size_t kPage = 4096;
    // Dividing before multiplying puts the write on a page boundary: a file of 11 pages gives 11 /
    // 2 = 5, so the write starts at byte 20480. Opening for both reading and writing keeps the
    // rest of the file, which writing alone would truncate.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(static_cast<std::streamoff>(fs::file_size(file) / kPage / 2 * kPage))
        .write(std::string(kPage, '\x55').data(), kPage);
}

// Picks the middle page of the table: index 2 of 5 pages, index 0 of a single one. A table without
// pages makes at() throw. Only the pointer to the name is captured, so the name must outlive the
// returned function, as a literal does.
std::function<void(const fs::path&)> NoiseOn(const char* table) {
    return [table](const fs::path& file) {
        const std::vector<int> pages = PagesOf(file, table);
        WriteNoiseOver(file, pages.at(pages.size() / 2));
    };
}

std::function<void(const fs::path&)> ReplaceWith(std::string text) {
    return [text](const fs::path& file) { platform::WriteFileAtomically(file, text); };
}

// What should become of the player's progress: Kept means the gold is there and nothing else is
// lost, New means level 1 with the starting gold, and Either leaves this unchecked.
enum class Progress { Kept, New, Either };

// One row of a damage table. The file is named relative to the test folder, while the damage
// function receives its full path; error is the text that the next launch is expected to log.
struct Damage {
    const char* file;
    std::function<void(const fs::path&)> damage;
    const char* error;
    Progress progress;
};

// Each file damaged in its own way: the launch names it, keeps it aside and goes on with all that it still holds.
void RestartAfterEach(const std::vector<Damage>& cases) {
    const fs::path database = DatabaseFile();
    for (const Damage& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.file, each.error));
        // Clears what the previous case left, above all its .damaged copy, which could otherwise
        // satisfy the check for this one.
        fs::remove_all(TestFolder());
        fs::create_directory(TestFolder());
        SaveAtLevel(
            5,
            [](DBGameData& save) {
                save.gold = 4321;
                save.data.item_unlocked["Skin"] = {1, 2, 3};
                QueueTasks();
            },
            kOffline);
        // An undamaged run comes first, so the state noted below is what the game itself leaves
        // behind, not just what the setup wrote.
        Play([](Player& player) { ReachTheGame(player); }, kOffline);
        const fs::path file = TestFolder() / each.file;
        // SQLite keeps committed pages in the -wal file until they are copied into the database.
        // With such a file left over, damage to the main file might be hidden by it, so the case
        // stops here.
        ASSERT_FALSE(fs::exists(TestFolder() / (std::string(each.file) + "-wal")));
        const Kept before = ReadKept();
        const std::vector<int> tasks = QueuedTasks();
        each.damage(file);
        const std::string damage = platform::ReadFile(file).value_or("");
        // Damage to the database may cost tasks, so the expectation is whatever still reads from
        // the damaged file. For other files all tasks must remain.
        const std::vector<int> readable = file == database ? TasksReadable(database, tasks) : tasks;

        TestOptions damaged = kOffline;
        damaged.expectedErrors = {each.error};
        Play([](Player& player) { ReachTheGame(player); }, damaged);
        EXPECT_EQ(platform::ReadFile(file.string() + ".damaged"), damage);
        if (each.progress == Progress::Kept) {
            EXPECT_EQ(Saved().gold, 4321);
            EXPECT_THAT(ReadKept().LossesSince(before), testing::IsEmpty());
        }
        if (each.progress == Progress::New) EXPECT_EQ(std::pair(Saved().level, Saved().gold), std::pair(1, 10'000L));
        EXPECT_EQ(QueuedTasks(), readable);
        EXPECT_EQ(IntegrityOf(database), "ok");
        // Stopping leaves the folder of the failed case on disk; the next round would delete it.
        if (testing::Test::HasFailure()) break;
    }
}

// A page of noise costs only the rows on that page, or, for a table that the package ships, takes that table from the
// package; a player whose game data is lost starts anew.
TEST(DamagedSave, EveryDamagedDatabaseIsKeptAsideAndGivesBackWhatStillReads) {
    // The first two cases hit the middle of the file, whatever lies there, so the fate of the game
    // data is left open. The other three aim at a named table and can say what must survive.
    RestartAfterEach({
        {DBService::DB_FILE_NAME, CutInHalf, "The database is damaged", Progress::Either},
        {DBService::DB_FILE_NAME, OverwriteAPage, "The database is damaged", Progress::Either},
        {DBService::DB_FILE_NAME, NoiseOn("DBShopItem"), "The database is damaged", Progress::Kept},
        {DBService::DB_FILE_NAME, NoiseOn("DBUpdateTask"), "The database is damaged", Progress::Kept},
        {DBService::DB_FILE_NAME, NoiseOn("DBGameData"), "The database is damaged", Progress::New},
    });
}

TEST(DamagedSave, EveryOtherDamagedFileIsNamedAndKeptAside) {
    // Not all of these are broken JSON: the array and the nested level_pack parse, but have the
    // wrong shape. The others are cut short or hold bytes that are not valid UTF-8. The database
    // is untouched, so progress is kept in each case.
    RestartAfterEach({
        {"preferences.json", CutInHalf, "preferences.json is damaged", Progress::Kept},
        {"preferences.json", ReplaceWith("[\"PlayerId\"]"), "preferences.json is damaged", Progress::Kept},
        {"remote_config.json", ReplaceWith(R"({"level_pack": {"deep": [1]}})"), "remote_config.json is damaged",
         Progress::Kept},
        {"remote_config.json", ReplaceWith(std::string("{\"a\": \"\xff\xfe\"}")), "remote_config.json is damaged",
         Progress::Kept},
        {"notifications.json", ReplaceWith("{\"scheduled\": 5"), "notifications.json is damaged", Progress::Kept},
    });
}

// A folder that cannot be written, for a while: each failed save is logged, and the next one makes up for it.
TEST(DamagedSave, AFolderThatCannotBeWrittenForAWhileLosesNothing) {
    namespace fs = std::filesystem;
    EditSave({}, kOffline);
    Play(
        [](Player& player) {
            ReachTheGame(player);
            // What the launch saved is written before the folder goes, so that only the saves below meet it.
            ASSERT_TRUE(platform::Prefs().Flush());
            player.GetEngine().ExpectError("Cannot write");
            const fs::path away = TestFolder().string() + "-away";
            fs::rename(TestFolder(), away);
            // A plain file now stands where the folder was, so nothing can be created below that
            // path. The real folder keeps its contents under the other name.
            platform::WriteFileAtomically(TestFolder(), "not a folder");
            GamePlayerPrefs::SetInt("written_later", 7);
            player.GetEngine().Background(10s);
            player.Wait(2s);
            // The file must go first, since a directory cannot be renamed onto an existing plain
            // file.
            fs::remove(TestFolder());
            fs::rename(away, TestFolder());
            player.Wait(2s);
            // Going to the background again gives the game a chance to save after the folder is
            // back. The second run then reads the value from disk, where it can only have arrived
            // late.
            player.GetEngine().Background(10s);
        },
        kOffline);
    Play(
        [](Player& player) {
            ReachTheGame(player);
            EXPECT_EQ(GamePlayerPrefs::GetInt("written_later"), 7);
        },
        kOffline);
}

}  // namespace
}  // namespace scoop
