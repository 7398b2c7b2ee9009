/*
 * Brings the database file into a usable state, then reads and writes records through the one
 * connection. InitDB settles the file on the disk first, opens it, and only then creates the
 * tables and mends the saved game. The lookups bind their arguments to a condition, and the task
 * lookups narrow each other's results in memory.
 */
#include "data/store/db_service.hpp"

#include "data/records/db_game_data.hpp"
#include "data/records/lenient_json.hpp"
#include "data/store/database_file.hpp"
#include "foundation/simple_log.hpp"
#include "platform/files.hpp"

namespace scoop {
namespace {

namespace fs = std::filesystem;

void CopyPackagedFile(const fs::path& file) {
    Log::Info("Database not in Persistent path");
    if (CopyPackagedDatabase(file)) Log::Info("Database written");
}

// The row must hold its values in the schema's order of columns, as Select gives them, because the
// names are matched by position.
Json RowAsJson(const TableSchema& table, const SqlRow& row) {
    Json json;
    for (std::size_t i = 0; i < row.size(); ++i)
        json[table.columns[i].name] = table_detail::ColumnAsJson(row[i], false);
    return json;
}

template <class T>
std::optional<T> SelectFirst(const Database& database, const RowFilter& filter) {
    // Every matching row is read, and the one with the lowest row id is returned.
    auto records = SelectRecords<T>(database, filter);
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
}

}  // namespace

DBService& DBService::getInstance() {
    // An existing instance is returned as it is; the file is opened here only when there was none.
    if (instance) return *instance;
    DBService& service = FindOrCreate("DBServices");
    service.InitDB(DB_FILE_NAME);
    return service;
}

void DBService::Init(const Action& callback) {
    InitDB(DB_FILE_NAME);
    if (callback) callback();
}

void DBService::InitDB(const std::string& databaseName) {
    const fs::path file = platform::DataFolder() / databaseName;
    // The connection must let go of the file before the steps below rename, remove or copy it.
    Close();
    // This has to come before the test for a missing file. After a kill between setting the
    // damaged file aside and renaming its replacement, only the replacement exists, and a packaged
    // copy put in place first would cause it to be dropped.
    FinishDatabaseReplacement(file);
    // SQLite would open a file of zero bytes as an empty database, so such a file counts as
    // missing.
    if (!fs::exists(file) || fs::is_empty(file)) CopyPackagedFile(file);
    try {
        _connection.Open(file);
    } catch (const DamagedDatabaseError& error) {
        ReplaceDamagedDatabase(file, error.what());
        _connection.Open(file);
    }
    SimpleLog::Log("DB Final PATH: " + file.string());
    try {
        // The tables come first: the repair selects every column of the schema, and an older file
        // may lack some until CreateDB has added them.
        CreateDB();
        RepairGameData();
    } catch (const std::exception& error) {
        Log::Error("CreateDB error: - Msg: {}", error.what());
    }
}

void DBService::CreateDB() { CreateTables(_connection); }

void DBService::RepairGameData() {
    const TableSchema& table = SchemaOf<DBGameData>();
    // Select returns a finished list, so rows can be replaced inside the loop.
    for (const SqlRow& row : _connection.Select(table)) {
        const Json stored = RowAsJson(table, row);
        if (stored.at("db_data").is_null())
            SimpleLog::Log(SimpleLog::Colored(LogColor::red, "GameData: normalize - reset data null!"));
        try {
            // The record itself is dropped; the call only tests whether the row parses. Errors
            // other than DataError end the repair and are logged by InitDB.
            FromRow<DBGameData>(row);
        } catch (const DataError& error) {
            // The copy is written before AddNewItem below overwrites the row that it was made
            // from.
            const fs::path copy = platform::DataFolder() / "game_data.json";
            platform::WriteFileAtomically(copy, JsonText(stored));
            Log::Error("The saved game is damaged ({}); it is kept as {}", error.what(),
                       platform::SetAside(copy).string());

            DBGameData salvaged;
            ReadLeniently(stored, salvaged);
            AddNewItem(salvaged);
        }
    }
}

// The exception stops here, so the caller cannot tell that the write failed except from the log.
void DBService::Attempt(const TableInfo& table, const Action& write) {
    try {
        write();
    } catch (const std::exception& error) {
        Log::Error("Could not save {}: {}", table.name, error.what());
    }
}

void DBService::ClearAllPlayerData() {
    // One transaction covers the four tables, so a failure leaves them all as they were and is
    // thrown on to the caller.
    _connection.InTransaction([this] {
        for (const TableSchema* table :
             {&SchemaOf<DBGameData>(), &SchemaOf<DBPlayer>(), &SchemaOf<DBPlayerShopItem>(), &SchemaOf<DBUpdateTask>()})
            _connection.DeleteAll(*table);
    });
}

std::vector<DBPlayer> DBService::GetPlayers() const { return GetList<DBPlayer>(); }

std::optional<DBPlayer> DBService::GetPlayer(const std::string& playerUid) const {
    // Without an open database this gives no player, whereas the other lookups throw.
    if (!_connection.IsOpen()) return std::nullopt;
    return SelectFirst<DBPlayer>(_connection, {"uid = ?", {playerUid}});
}

void DBService::SavePlayer(const DBPlayer& player) { SaveConfigs(std::vector{player}); }

void DBService::SaveConfigVersions(const std::vector<DBConfigVersion>& configVersions) {
    // SaveConfigs empties the table before it inserts, so an empty list would erase the stored
    // versions.
    if (!configVersions.empty()) SaveConfigs(configVersions);
}

std::vector<DBConfigVersion> DBService::GetConfigVersions() const { return GetList<DBConfigVersion>(); }

std::optional<DBConfigVersion> DBService::GetConfigVersion(const std::string& name) const {
    return SelectFirst<DBConfigVersion>(_connection, {"name = ?", {name}});
}

std::optional<DBErrorCode> DBService::GetError(int error_code) const {
    return SelectFirst<DBErrorCode>(_connection, {"error_code = ?", {error_code}});
}

std::vector<DBUpdateTask> DBService::GetPendingUpdateTask(int retryCount) const {
    // The numbered parameters let the second value be used twice though it is bound once. With a
    // retryCount of 3, a task with 3 retries stays and one with 4 is left out; 0 or less sets no
    // limit.
    return SelectRecords<DBUpdateTask>(_connection, {"status = ?1 and (?2 <= 0 or retry_count <= ?2)",
                                                     {TaskConstant::TASK_STATUS_PENDING, retryCount}});
}

std::vector<DBUpdateTask> DBService::GetPendingTaskByNameCode(const std::string& name_code, const std::string& type,
                                                              int retryCount) const {
    auto tasks = GetPendingUpdateTask(retryCount);
    // Erasing keeps the order of the remaining tasks, so they stay sorted by row id.
    std::erase_if(tasks, [&](const DBUpdateTask& task) { return task.name_code != name_code || task.type != type; });
    return tasks;
}

std::vector<DBUpdateTask> DBService::GetPendingTaskByNameCode(const std::string& name_code, const std::string& type,
                                                              const std::string& data, int retryCount) const {
    auto tasks = GetPendingTaskByNameCode(name_code, type, retryCount);
    std::erase_if(tasks, [&](const DBUpdateTask& task) { return task.data != data; });
    return tasks;
}

}  // namespace scoop
