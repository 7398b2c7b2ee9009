/*
 * Checks that the saved game outlives restarts, older files, odd values, damaged pages, failed
 * writes and kills at awkward moments. Most tests follow one path: save through the engine, stop
 * it, change the database file from outside with SQL or noise, start it again and read back
 * through DBHelper or straight from the tables. The engine is stopped before the file is changed
 * because the next start is what has to cope with the change. The kill tests fork a child that
 * dies by an alarm while the parent inspects what it left. The last test covers the memory cache
 * alone.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>

#include "data/records/meta_records.hpp"
#include "data/store/db_service.hpp"
#include "data/store/memory_cache.hpp"
#include "data/user_data.hpp"
#include "platform/files.hpp"
#include "support/data/damage.hpp"
#include "support/data/kept.hpp"
#include "support/data/saves.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StoreTest : public EngineTest {
protected:
    const std::filesystem::path file = TestFolder() / "pyx_database.db";

    // The connection lives for this one statement and is closed before the call returns, so it
    // holds no lock on the file when the engine starts. A missing file throws instead of being
    // created.
    void Sql(const std::string& sql) const { SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec(sql); }

    // What the files of the database are called in the data folder.
    std::set<std::string> DatabaseFiles() const {
        std::set<std::string> names;
        // Matching by prefix also finds the log and the ".damaged" copies, whose names all begin
        // with that of the database.
        for (const auto& entry : fs::directory_iterator(TestFolder()))
            if (entry.path().filename().string().starts_with(file.filename().string()))
                names.insert(entry.path().filename().string());
        return names;
    }

    // "name type, ...", with a star on the key.
    std::string Columns(const std::string& table) const {
        SQLite::Database database(file.string());
        // A key column such as id comes out as "id* integer". Types are put in lower case so that
        // the spelling in the file doesn't matter.
        return database
            .execAndGet(
                "select group_concat(name || iif(pk, '* ', ' ') || lower(type), ', ') from pragma_table_info('" +
                table + "')")
            .getString();
    }
};

TEST_F(StoreTest, TheFileHasTheTenTablesWithOrWithoutThePackagedOne) {
    const std::map<std::string, std::string> expected = {
        {"DBConfigVersion", "id integer, name* varchar, version integer, config_set_name varchar"},
        {"DBGameData",
         "uid* varchar, exp float, gold bigint, ruby bigint, follower bigint, level integer, playerUid varchar, "
         "unlocked_level integer, db_data varchar, db_stamina varchar, createdAt bigint, updatedAt bigint"},
        {"DBPlayerShopItem",
         "uid* varchar, playerUid varchar, item_code varchar, status varchar, msg varchar, iap_id varchar, receipt "
         "varchar, type varchar"},
        {"DBGameConfig", "id* integer, version integer, name varchar, value varchar"},
        {"DBErrorCode",
         "id* integer, error_code integer, msg varchar, version integer, msg_vn varchar, db_data varchar"},
        {"DBPlayer",
         "uid* varchar, username varchar, game_id varchar, email varchar, auth_id varchar, avatar varchar, device_id "
         "varchar, session_token varchar, config_set_name varchar, os_type varchar, country_code varchar, last_config "
         "integer, first_config integer, refer_code varchar, referral_by varchar"},
        {"DBUpdateTask",
         "id* integer, name_code varchar, type varchar, data varchar, status integer, retry_count integer"},
        {"DBGachaBox",
         "id* integer, version integer, boxId varchar, item varchar, icon varchar, tag varchar, rarity integer, min "
         "integer, max integer, random_each integer, chance integer, weight integer, db_data varchar"},
        {"DBShopItem",
         "id* integer, version integer, name_code varchar, category varchar, prefab varchar, box varchar, a_cond "
         "varchar, e_cond varchar, cond_type varchar, db_data varchar"},
        {"DBPlayerLevel",
         "id* integer, level integer, exp integer, db_data varchar, db_rewards varchar, reward_amount integer"}};

    // The default passed is 1, so 10000 can only have come from the packaged file.
    EXPECT_EQ(DBHelper::GetConfigInt("base_viewer", 1), 10000);
    for (const auto& [table, columns] : expected) EXPECT_EQ(Columns(table), columns) << "packaged " << table;

    DBService::getInstance().Close();
    std::filesystem::remove(file);
    // With the file removed and the resources pointing at a folder that has no package, Init has
    // to create the tables by itself.
    Resources::SetFolder(TestFolder());
    DBService::getInstance().Init();
    for (const auto& [table, columns] : expected) EXPECT_EQ(Columns(table), columns) << table;
}

TEST_F(StoreTest, AnOlderFileKeepsItsRowsAndGainsTheMissingColumns) {
    EditSave([](DBGameData& save) { save.gold = 77; });
    StopEngine();
    // This makes the file look older by one column, and empties a table that the package fills so
    // that a second copy of the package would show.
    Sql("alter table DBGameData drop column db_stamina; delete from DBGameConfig");
    StartEngine();
    EXPECT_EQ(DBHelper::GameData().gold, 77);
    EXPECT_THAT(Columns("DBGameData"), HasSubstr("db_stamina"));
    EXPECT_EQ(DBHelper::GetConfigInt("base_viewer", 1), 1) << "the packaged file is copied only once";
}

TEST_F(StoreTest, ANewProgressRecordIsWrittenInTheSaveFormat) {
    EditSave([](DBGameData& save) { save.data.daily_quest["eat"].progress = 3; });
    // Index 8 is db_data, the ninth column of DBGameData.
    const Json json = Json::parse(std::get<std::string>(SavedRows(SchemaOf<DBGameData>()).at(0).at(8)));

    EXPECT_EQ(json.size(), 96u);
    // In alphabetical order "achievement_level" would come before this key, so the members are
    // written in an order of their own.
    EXPECT_EQ(json.begin().key(), "fcm_token");
    // Just a sample of the 96 members is compared. The quest's progress of 3 is stored under
    // "Item1".
    const Json expected = Json::parse(R"({"fcm_token": "", "login_day_count": 1, "achievement_level": 1,
        "count_win_after_purchase": -1, "current_wall": 1, "user_property": null, "current_skin": null,
        "last_login": "2025-03-11T00:00:00+00:00", "init_time": "0001-01-01T00:00:00", "award_earned": [],
        "limited_offer_data": {"trigger_limited_offer": {}}, "daily_quest": {"eat": {"Item1": 3, "Item2": false}},
        "supermarket_sale_combo": {"sale_item_name_codes": null, "combo_name_codes": null}})");
    for (const auto& member : expected.items()) EXPECT_EQ(json.at(member.key()), member.value()) << member.key();
}

// Gives every member, however deep, a value of its own.
template <class T>
void Fill(T& value, int& next) {
    // The counter rises for containers as well as for plain values, so two members never share a
    // number.
    ++next;
    if constexpr (Record<T>) {
        value.VisitFields([&](const std::string&, auto& field) { Fill(field, next); });
    } else if constexpr (json_detail::Nullable<T>) {
        Fill(value.emplace(), next);
    } else if constexpr (json_detail::Map<T>) {
        // The keys go in against the alphabet, and each gets its own value.
        for (const char* key : {"z", "a"}) Fill(value[key], next);
    } else if constexpr (json_detail::List<T>) {
        Fill(value.emplace_back(), next);
    } else if constexpr (std::is_base_of_v<std::string, T>) {
        // The quote, the SQL comment and the double quote would break a statement or JSON text
        // built without escaping, and the accented letter tests the encoding.
        value = "'); -- \"é" + std::to_string(next);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        // A leap day with a few milliseconds added, so that a loss of the fraction of a second
        // shows.
        value = DateTime(2024, 2, 29).AddMilliseconds(next);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        // Near 2^60 a double can only hold multiples of 256, so a number that passed through one
        // would lose its small distinct part.
        value = (std::int64_t{1} << 60) + next;
    } else if constexpr (std::is_same_v<T, float>) {
        value = static_cast<float>(next) + 0.1f;
    } else {
        // The counter is at least 1 here, so a bool becomes true, and differs from a false
        // default.
        value = static_cast<T>(next);
    }
}

TEST_F(StoreTest, AFullRecordSurvivesARestart) {
    Json before;
    EditSave([&](DBGameData& save) {
        const auto ids = std::pair(save.uid, save.playerUid);
        int next = 0;
        Fill(save, next);
        // Fill overwrites the two ids as well; they are put back so that the row still belongs to
        // the same player.
        std::tie(save.uid, save.playerUid) = ids;
        before = ToJson(save);
    });
    StartEngine();
    EXPECT_EQ(ToJson(DBHelper::GameData()), before);
}

TEST_F(StoreTest, MissingNullAndUnknownMembersAreHarmless) {
    EditSave();
    StopEngine();
    // The unknown member "later" stands before usd_spent, so reading 2 for the latter shows that
    // the unknown one doesn't stop the reading. A null map counts as empty, and current_food,
    // which is not there at all, gets its default of 1.
    Sql(R"(update DBGameData set db_data = '{"shop_buy": null, "award_earned": null, "later": 1, "usd_spent": 2}')");
    StartEngine();
    EXPECT_EQ(DBHelper::GetShopBuy("x"), 0);
    EXPECT_EQ(DBHelper::Progress().current_food, 1);
    EXPECT_EQ(DBHelper::Progress().usd_spent, 2);

    StopEngine();
    // A column without any text must give a fresh progress record, whose login_day_count is 1.
    Sql("update DBGameData set db_data = null");
    StartEngine();
    EXPECT_EQ(DBHelper::Progress().login_day_count, 1);
}

TEST_F(StoreTest, DamagedProgressIsKeptAsideAndWhatIsReadableStays) {
    EditSave([](DBGameData& save) { save.gold = 4321; });
    StopEngine();
    // One member has the wrong type. It alone is lost, while the 9 beside it is kept and the
    // original text is saved to a file.
    Sql(R"(update DBGameData set db_data = '{"lunch_point": "many", "game_start_count": 9}')");
    StartEngine();
    ExpectError("DBGameData.db_data: lunch_point");
    EXPECT_EQ(DBHelper::Progress().game_start_count, 9);
    EXPECT_THAT(platform::ReadFile(TestFolder() / "game_data.json.damaged").value_or(""), HasSubstr("many"));

    StopEngine();
    // This text can't be parsed at all, so the progress is lost, but gold has a column of its own
    // and stays.
    Sql("update DBGameData set db_data = '{\"cut off'");
    StartEngine();
    ExpectError("The saved game is damaged");
    EXPECT_EQ(DBHelper::GameData().gold, 4321);
    // The second copy gets the suffix "-2", so the one made earlier is not overwritten.
    EXPECT_THAT(platform::ReadFile(TestFolder() / "game_data.json.damaged-2").value_or(""), HasSubstr("cut off"));
}

TEST_F(StoreTest, ADamagedFileIsKeptAsideAndReplacedByThePackagedOne) {
    const std::string rubbish(5000, 'x');
    // The rubbish has to be in place before the first read of the database, which is what meets
    // the damage.
    platform::WriteFileAtomically(file, rubbish);
    ExpectError("The database is damaged");
    EXPECT_EQ(DBHelper::GetConfigInt("base_viewer", 1), 10000);
    EXPECT_EQ(platform::ReadFile(file.string() + ".damaged"), rubbish);
}

// One page of noise costs the rows that it held and nothing else.
TEST_F(StoreTest, ADamagedFileGivesBackEveryRowThatSQLiteStillReads) {
    const auto leaf = [](int place) {
        return [place](const fs::path& database) {
            // A negative place counts from the end: with 6 pages, -1 gives index 5. A place beyond
            // the pages throws, so a table that is too small can't pass unnoticed.
            const std::vector<int> pages = PagesOf(database, "DBUpdateTask");
            WriteNoiseOver(database, pages.at(place < 0 ? pages.size() + place : place));
        };
    };
    const auto first = [](const char* type) {
        return [type](const fs::path& database) {
            WriteNoiseOver(database, PagesOf(database, "DBUpdateTask", type).at(0));
        };
    };
    const struct {
        const char* damage;
        std::function<void(const fs::path&)> write;
    } cases[] = {
        {"the first page of rows", leaf(0)},
        {"a page of rows in the middle", leaf(2)},
        {"the last page of rows", leaf(-1)},
        {"two pages of rows apart",
         [&](const fs::path& database) {
             // The page between these two stays intact, so the rescue has to carry on past the
             // first gap and again past the second.
             leaf(1)(database);
             leaf(3)(database);
         }},
        {"the rest of a long row", first("overflow")},
        {"the page above the rows", first("internal")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.damage);
        StopEngine();
        // Each case starts from an empty folder, so neither the file nor the copies set aside by
        // the case before can affect it. The engine is stopped first because it has the file open.
        fs::remove_all(TestFolder());
        fs::create_directory(TestFolder());
        StartEngine();
        EditSave([](DBGameData& save) { save.gold = 4321; });
        QueueTasks();
        const std::vector<int> tasks = QueuedTasks();
        StopEngine();
        each.write(file);
        // What can be rescued is measured on the damaged file itself and not fixed in advance,
        // since it depends on how the rows fall on the pages. It has to be read before the engine
        // starts and replaces the file.
        const std::vector<int> readable = TasksReadable(file, tasks);
        ASSERT_LT(readable.size(), tasks.size()) << "the noise hits the tasks";

        StartEngine();
        ExpectError("The database is damaged");
        EXPECT_EQ(DBHelper::GameData().gold, 4321);
        EXPECT_EQ(QueuedTasks(), readable);
        EXPECT_EQ(IntegrityOf(file), "ok");
        // The next case would empty the folder, so a failure stops the loop while the files are
        // still there.
        if (HasFailure()) break;
    }
}

// A shipped table is as the server last sent it, or else as the package has it; never some of each.
TEST_F(StoreTest, AShippedTableThatIsNotWholeComesFromThePackageAndTheOthersStay) {
    const auto rows = [](const fs::path& database, const char* table) {
        // With immutable=1 SQLite takes no locks and makes no files beside the database, so
        // reading the package leaves its folder unchanged.
        SQLite::Database read("file:" + database.string() + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        SQLite::Statement query(read, fmt::format("select * from {} order by rowid", table));
        std::vector<SqlRow> all;
        while (query.executeStep()) all.push_back(ValuesOf(query));
        return all;
    };
    EditSave([](DBGameData& save) { save.gold = 4321; });
    // Both tables get a single row that differs from the package, so their contents later tell
    // where each table came from.
    DBHelper::SaveConfigs<DBGachaBox>({{.id = 1, .boxId = "sent"}});
    DBHelper::SaveConfigs<DBShopItem>({{.id = 1, .name_code = "sent"}});
    DBService::getInstance().SaveConfigVersions({{"shop_item", 7}});
    StopEngine();
    WriteNoiseOver(file, PagesOf(file, "DBShopItem").at(0));

    StartEngine();
    ExpectError("The database is damaged");
    EXPECT_EQ(DBHelper::GameData().gold, 4321);
    const fs::path packaged = BuildFolder() / "assets" / DBService::DB_FILE_NAME;
    // The "sent" row must not be mixed into the packaged rows: the whole table has to equal that
    // of the package.
    EXPECT_EQ(SavedRows(SchemaOf<DBShopItem>()), rows(packaged, "DBShopItem"));
    // The gacha box table was not hit and keeps the one row that was sent.
    EXPECT_EQ(SavedRecords<DBGachaBox>().size(), 1u);
    // A version of 7 kept beside packaged rows would tell the server that the shop is up to date.
    EXPECT_TRUE(SavedRecords<DBConfigVersion>().empty()) << "so that the server sends the shop again";
    // Of the ten tables two are replaced, the shop because of the noise and the versions because
    // they no longer fit, which leaves 8.
    EXPECT_TRUE(
        Logged("Of the damaged database the game kept the player, the game data and 8 of 10 tables whole; "
               "DBConfigVersion taken from the package; DBShopItem lost, taken from the package"));
}

// The last saves of a game that was killed are still in the log beside the file.
TEST_F(StoreTest, ADamagedFileIsKeptWithItsLogAndWhatTheLogHeldComesBack) {
    EditSave([](DBGameData& save) { save.gold = 4321; });
    StopEngine();
    {
        SQLite::Database killed(file.string(), SQLite::OPEN_READWRITE);
        // Closing the last connection normally moves the log into the file and deletes it. With
        // that switched off, the 5000 stays in the log while the file still says 4321, as after a
        // kill.
        sqlite3_db_config(killed.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        killed.exec("update DBGameData set gold = 5000");
    }
    WriteNoiseOver(file, PagesOf(file, "DBGachaBox").at(0));
    // Both files are read before the engine starts, because the start moves them aside.
    const auto damaged = platform::ReadFile(file);
    const auto log = platform::ReadFile(file.string() + "-wal");
    // Without a log the rest would not test what it claims to.
    ASSERT_GT(log.value_or("").size(), 0u);

    StartEngine();
    ExpectError("The database is damaged");
    // This value was in the log alone, so 4321 here would mean that the log was ignored.
    EXPECT_EQ(DBHelper::GameData().gold, 5000);
    EXPECT_EQ(platform::ReadFile(file.string() + ".damaged"), damaged);
    EXPECT_EQ(platform::ReadFile(file.string() + ".damaged-wal"), log);
}

// Killed at any moment while it makes the new file, the game finds the save whole at the next start.
TEST_F(StoreTest, AKillWhileADamagedFileIsReplacedLosesNothing) {
    EditSave([](DBGameData& save) { save.gold = 4321; });
    QueueTasks();
    StopEngine();
    WriteNoiseOver(file, PagesOf(file, "DBShopItem").at(0));
    const std::string damaged = platform::ReadFile(file).value();
    bool replaced = false;
    // Each round lets the child live a little longer, so the kills sweep through the replacement
    // from its beginning until one comes after the new file is in place.
    for (int round = 0; !replaced; ++round) {
        SCOPED_TRACE(round);
        ASSERT_LT(round, 40) << "the new file is never made";
        // Every round begins with the same damaged bytes and nothing left over from the last.
        for (const std::string& name : DatabaseFiles()) fs::remove(TestFolder() / name);
        platform::WriteFileAtomically(file, damaged);
        // The engine is stopped at this point, so the child doesn't inherit an open database
        // connection from the parent.
        const pid_t child = fork();
        if (child == 0) {
            StartEngine();
            // The delay in microseconds grows by a quarter per round: 300 in round 0, about 2,790
            // in round 10. The alarm is set before the database is opened so that it can strike
            // during the repair.
            ualarm(static_cast<useconds_t>(300 * std::pow(1.25, round)), 0);
            DBService::getInstance();
            // A child that finishes early waits here for its alarm; returning would run the rest
            // of the test a second time.
            for (;;) pause();
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that crashed or left by itself fails here, since its status would not name this
        // signal.
        ASSERT_EQ(WTERMSIG(status), SIGALRM);
        const bool setAside = fs::exists(file.string() + ".damaged");
        // Both files must be there: with the damaged one set aside but no new one yet, the kill
        // fell between the two steps and the sweep goes on.
        replaced = setAside && fs::exists(file);

        StartEngine();
        // If the child had already moved the damaged file, the parent no longer finds damage under
        // the usual name and has no such error to report.
        if (!setAside) ExpectError("The database is damaged");
        EXPECT_EQ(DBHelper::GameData().gold, 4321);
        EXPECT_EQ(platform::ReadFile(file.string() + ".damaged"), damaged);
        EXPECT_EQ(IntegrityOf(file), "ok");
        StopEngine();
        // No log and no half-made file may stay behind once the engine has stopped.
        EXPECT_EQ(DatabaseFiles(),
                  (std::set<std::string>{file.filename().string(), file.filename().string() + ".damaged"}));
        if (HasFailure()) break;
    }
}

TEST_F(StoreTest, AKillInTheMiddleOfSavingLeavesAWholeSave) {
    EditSave([](DBGameData& save) { save.gold = 0; });
    for (int round = 1; round <= 4; ++round) {
        StopEngine();
        const pid_t child = fork();
        if (child == 0) {
            StartEngine();
            // The loop never ends by itself. Saving is its last step, so the record is complete in
            // memory before each write, and the alarm ends the child somewhere in the writes that
            // follow.
            for (DBGameData& save = DBHelper::GameData();; DBHelper::SaveGameData()) {
                save.data.gold_spent = ++save.gold;
                // When gold reaches the mark, the save before it has already returned. In round 1
                // the mark is 250, so at least 249 must be on disk, which is the lower bound
                // checked below.
                if (save.gold == std::int64_t{round} * 250) ualarm(round * 700, 0);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGALRM);
        StartEngine();
        EXPECT_GE(DBHelper::GameData().gold, std::int64_t{round} * 250 - 1);
        // The two numbers are set together but stored apart, one in its own column and one within
        // the progress, so a half-written save would make them differ.
        EXPECT_EQ(DBHelper::GameData().gold, DBHelper::Progress().gold_spent);
        // The child may have counted well past its mark. Going back to it gives the next round 250
        // steps to its own mark, which the test for equality would miss if gold began above it.
        EditSave([&](DBGameData& save) { save.gold = std::int64_t{round} * 250; });
    }
}

TEST_F(StoreTest, AFailedWriteLosesNothingAndIsLogged) {
    EditSave();
    // The second row repeats id 1, so the whole replacement must fail and leave the old rows,
    // which the next check reads.
    EXPECT_ANY_THROW(DBHelper::SaveConfigs<DBGameConfig>({{.id = 1, .name = "a"}, {.id = 1, .name = "b"}}));
    EXPECT_EQ(DBHelper::GetConfigInt("base_viewer", 1), 10000);

    // The trigger makes each insert into the table fail, in place of a disk that is really full.
    Sql("create trigger full before insert on DBGameData begin select raise(abort, 'disk full'); end");
    ExpectError("Could not save DBGameData: disk full");
    UserData::SetDataInt("first", 1);
    Sql("drop trigger full");
    // The first value failed to reach the disk but stayed in memory, so this save, made once the
    // trigger is gone, writes both.
    UserData::SetDataInt("second", 2);
    EXPECT_EQ(UserData::GetDataInt(Saved(), "first", 0), 1);
}

TEST_F(StoreTest, ThereIsOnePlayerAndATableThatIsMissingReadsAsEmpty) {
    EditSave();
    // The new player takes the place of the one that EditSave left, and saving null afterwards
    // adds no row.
    DBHelper::SavePlayer(std::make_shared<DBPlayer>(DBPlayer{.uid = "other"}));
    DBHelper::SavePlayer(nullptr);
    ASSERT_EQ(SavedRecords<DBPlayer>().size(), 1u);
    EXPECT_TRUE(SavedRecords<DBPlayer>()[0].email.IsAbsent());
    EXPECT_FALSE(DBHelper::GetPlayer());

    // With no table of achievements, a list comes back empty, but asking for a single one throws.
    EXPECT_TRUE(DBHelper::GetListAchievementByType("any").empty());
    EXPECT_ANY_THROW(DBHelper::GetAchievement("any"));
}

TEST_F(StoreTest, ValuesFallBackToTheirDefaults) {
    EditSave();
    DBHelper::SaveConfigs<DBGameConfig>({{1, 0, "letters", "12ab"},
                                         {2, 0, "half", "0.5"},
                                         {3, 0, "chest_ads_cooldown", R"({"chap_2": 0.3, "max_cooldown": 0.6})"}});
    // A value that isn't wholly a number counts as not found, so "12ab" gives the default 7 and
    // not 12.
    EXPECT_EQ(DBHelper::GetGameConfigInt("letters", 7), std::pair(false, 7));
    EXPECT_EQ(DBHelper::GetConfigFloat("half", 7), 0.5f);
    EXPECT_EQ(DBHelper::GetConfigString("absent", "x"), "x");
    // Chapter 2 has an entry of its own, 0.3. Chapter 5 has none and gets max_cooldown, 0.6.
    EXPECT_EQ(DBHelper::GetChestAdsCooldownByPercent(2), 0.3f);
    EXPECT_EQ(DBHelper::GetChestAdsCooldownByPercent(5), 0.6f);

    UserData::SetDataString("letters", "12ab");
    UserData::SetDataString("empty", "");
    // The readers differ on the same text: UserData turns "12ab" into 0, while the user property
    // falls back to 7. An empty text gives the default in UserData too.
    EXPECT_EQ(UserData::GetDataInt("letters", 7), 0);
    EXPECT_EQ(DBHelper::GetUserPropertyInt("letters", 7), 7);
    EXPECT_EQ(UserData::GetDataInt("empty", 7), 7);
}

// The shop and the tables show rows in the order the cache gives them.
TEST(MemoryCacheTest, KeepsEachKeyInItsFirstPlaceWithItsLastRecordAndNothingWithoutAKey) {
    MemoryCache cache;
    const auto listed = [&] {
        std::vector<std::string> rows;
        for (const auto& config : cache.GetListItems<DBGameConfig>()) rows.push_back(config->name + config->value);
        return rows;
    };
    EXPECT_TRUE(cache.NeedReloadCache<DBGameConfig>());
    // The name is the key. "b" keeps its first place but takes the value of its last record, and
    // the record without a name is dropped, which leaves "b3", "a2". The null saved next changes
    // nothing.
    cache.AddItems<DBGameConfig>({{1, 0, "b", "1"}, {2, 0, "", "lost"}, {3, 0, "a", "2"}, {4, 0, "b", "3"}});
    cache.SaveItem<DBGameConfig>(nullptr);
    EXPECT_THAT(listed(), ElementsAre("b3", "a2"));
    EXPECT_FALSE(cache.NeedReloadCache<DBGameConfig>());

    // The old items go even though the only new one has no key, so the cache ends up empty and
    // asks to be loaded again.
    cache.ReplaceItems<DBGameConfig>({{5, 0, "", "lost"}});
    EXPECT_THAT(listed(), testing::IsEmpty());
    EXPECT_TRUE(cache.NeedReloadCache<DBGameConfig>()) << "so the facade reads the table again";

    // Neither record is given an id, so both fall under the key "0" and the later one replaces the
    // earlier.
    cache.AddItems<DBConfigVersion>({{"common", 1}, {"shop_item", 2}});
    ASSERT_EQ(cache.GetListItems<DBConfigVersion>().size(), 1u);
    EXPECT_EQ(cache.GetItem<DBConfigVersion>("0")->name, "shop_item");
}

}  // namespace
}  // namespace scoop
