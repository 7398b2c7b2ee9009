/*
 * Runs schema-driven SQL over one SQLite connection, with a recursive mutex held around each use
 * of it. The inserting, updating and deleting operations build their text from a TableSchema and
 * pass through Write, which binds the values and counts the statement towards the next checkpoint.
 * Select goes the other way and turns each result column back into an SqlValue. Open must have
 * succeeded first, since Connection throws while there is none.
 */
#include "data/store/database.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <set>

#include "engine/core/workers.hpp"

namespace scoop {
namespace {

// How long SQLite keeps retrying when another connection, such as the checkpoint's own, holds a
// lock, before the statement fails.
constexpr int kBusyTimeoutMs = 1000;
constexpr int kWritesPerCheckpoint = 200;

// SQLite counts parameters from 1. An empty value matches none of the three tests and stays
// unbound, which SQLite reads as NULL.
void Bind(SQLite::Statement& statement, const SqlRow& values) {
    int place = 0;
    for (const SqlValue& value : values) {
        ++place;
        if (const auto* whole = std::get_if<std::int64_t>(&value)) statement.bind(place, *whole);
        if (const auto* real = std::get_if<double>(&value)) statement.bind(place, *real);
        if (const auto* text = std::get_if<std::string>(&value)) statement.bind(place, *text);
    }
}

// The type is that of the stored value, not the declared type of the column. Whatever is neither
// null, integer nor float, a blob included, comes back as a string.
SqlValue ValueOf(const SQLite::Column& column) {
    if (column.isNull()) return {};
    if (column.isInteger()) return column.getInt64();
    if (column.isFloat()) return column.getDouble();
    return column.getString();
}

// The pattern once for each column, with its name in place of {}, joined by commas.
std::string EachColumn(const TableSchema& table, std::string_view pattern) {
    // For the columns id and name, "[{}] = ?" gives "[id] = ?, [name] = ?". A pattern without {}
    // simply repeats, so "?" gives "?, ?".
    std::vector<std::string> parts;
    parts.reserve(table.columns.size());
    for (const auto& column : table.columns) parts.push_back(fmt::format(fmt::runtime(pattern), column.name));
    return fmt::to_string(fmt::join(parts, ", "));
}

std::string InsertSql(const TableSchema& table, std::string_view verb) {
    return fmt::format("{} into [{}] ({}) values ({})", verb, table.name, EachColumn(table, "[{}]"),
                       EachColumn(table, "?"));
}

// SQLite accepts autoincrement only on an integer primary key, so a schema that asks for it must
// declare its key column with that type.
std::string Declaration(const TableSchema& table, std::size_t index) {
    const auto& column = table.columns[index];
    const char* constraint = table.autoIncrement ? " primary key autoincrement not null" : " primary key not null";
    return fmt::format("[{}] {}{}", column.name, column.type, index == table.key ? constraint : "");
}

}  // namespace

SqlRow ValuesOf(const SQLite::Statement& statement, int firstColumn) {
    SqlRow row;
    for (int i = firstColumn; i < statement.getColumnCount(); ++i) row.push_back(ValueOf(statement.getColumn(i)));
    return row;
}

// Both are defined here because the header only forward-declares SQLite::Database, and the
// unique_ptr needs the complete type to destroy it.
Database::Database() = default;
Database::~Database() = default;

void Database::Open(const std::filesystem::path& file) { Open(file, false); }

void Database::OpenDraft(const std::filesystem::path& file) { Open(file, true); }

void Database::Open(const std::filesystem::path& file, bool draft) {
    const std::lock_guard lock(m_Mutex);
    // This locks the mutex a second time, which works because it is recursive. If anything below
    // throws, no connection is left and IsOpen gives false.
    Close();
    try {
        auto connection = std::make_unique<SQLite::Database>(
            file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
        // Closing folds the log into the file; a damaged file is closed as it was found.
        sqlite3_db_config(connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The check stops at the first problem and gives "ok" for a sound file. It runs before the
        // journal mode is set, as that can write to the file.
        const std::string verdict = connection->execAndGet("pragma integrity_check(1)").getString();
        // This is not an SQLite::Exception, so it passes the handler below unchanged.
        if (verdict != "ok") throw DamagedDatabaseError(verdict);
        sqlite3_db_config(connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        connection->exec(draft
                             ? "pragma journal_mode = delete; pragma synchronous = full"
                             : "pragma journal_mode = wal; pragma synchronous = normal; pragma wal_autocheckpoint = 0");
        m_Connection = std::move(connection);
        m_Draft = draft;
    } catch (const SQLite::Exception& error) {
        const int code = error.getErrorCode();
        // Only these two codes mean damage. Any other failure, such as a locked file, becomes a
        // plain runtime_error, so that a caller which replaces damaged files leaves this one
        // alone.
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw DamagedDatabaseError(error.what());
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void Database::Close() {
    const std::lock_guard lock(m_Mutex);
    m_Connection.reset();
}

bool Database::IsOpen() const {
    const std::lock_guard lock(m_Mutex);
    return m_Connection != nullptr;
}

std::vector<std::string> Database::TableNames() const {
    const std::lock_guard lock(m_Mutex);
    // SQLite's own tables are listed too, such as sqlite_sequence, which exists once a table uses
    // autoincrement.
    SQLite::Statement query(Connection(), "select name from sqlite_schema where type = 'table' order by rowid");
    std::vector<std::string> names;
    while (query.executeStep()) names.push_back(query.getColumn(0).getString());
    return names;
}

void Database::CreateTable(const TableSchema& table) {
    const std::lock_guard lock(m_Mutex);
    std::set<std::string> present;
    // An unknown table gives no rows here rather than an error, so an empty set means that the
    // table has yet to be created.
    SQLite::Statement names(Connection(), "select name from pragma_table_info(?)");
    names.bind(1, table.name);
    while (names.executeStep()) present.insert(names.getColumn(0).getString());

    std::vector<std::string> missing;
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (!present.contains(table.columns[i].name)) missing.push_back(Declaration(table, i));
    if (present.empty()) return Write(fmt::format("create table [{}] ({})", table.name, fmt::join(missing, ", ")));
    // SQLite cannot add a primary key column this way, so an existing table must already have its
    // key.
    for (const std::string& column : missing) Write(fmt::format("alter table [{}] add column {}", table.name, column));
}

std::vector<SqlRow> Database::Select(const TableSchema& table, const RowFilter& filter) const {
    const std::lock_guard lock(m_Mutex);
    SQLite::Statement query(Connection(), fmt::format("select {} from [{}] where {} order by rowid",
                                                      EachColumn(table, "[{}]"), table.name, filter.condition));
    Bind(query, filter.values);
    std::vector<SqlRow> rows;
    while (query.executeStep()) rows.push_back(ValuesOf(query));
    return rows;
}

std::int64_t Database::Insert(const TableSchema& table, const SqlRow& row) {
    // The last row id belongs to the connection, so the lock must span both steps, or another
    // thread's insert could change it in between.
    const std::lock_guard lock(m_Mutex);
    Write(InsertSql(table, "insert"), row);
    return Connection().getLastInsertRowid();
}

// SQLite deletes a row with the same key and inserts a new one. Unless the key is the row id
// itself, the row may therefore move to the end of what Select gives.
void Database::InsertOrReplace(const TableSchema& table, const SqlRow& row) {
    Write(InsertSql(table, "insert or replace"), row);
}

void Database::Update(const TableSchema& table, SqlRow row) {
    // The key is bound twice, once among the set columns and once for the where clause: two
    // columns take three values. A key that no row has changes nothing and raises no error.
    row.push_back(row[table.key]);
    Write(fmt::format("update [{}] set {} where [{}] = ?", table.name, EachColumn(table, "[{}] = ?"),
                      table.columns[table.key].name),
          row);
}

void Database::DeleteAll(const TableSchema& table) { Write(fmt::format("delete from [{}]", table.name)); }

void Database::InTransaction(const std::function<void()>& work) {
    const std::lock_guard lock(m_Mutex);
    // Nested calls reuse the name, and SQLite resolves it to the innermost savepoint. The
    // outermost one begins the transaction, and its release commits it.
    Connection().exec("savepoint work");
    try {
        work();
        Connection().exec("release work");
    } catch (...) {
        // Rolling back to a savepoint leaves it open, hence the release after it. tryExec reports
        // errors by its result, so the first exception is the one rethrown.
        Connection().tryExec("rollback to work; release work");  // After some errors SQLite has done so itself.
        throw;
    }
}

SQLite::Database& Database::Connection() const {
    if (!m_Connection) throw std::runtime_error("the database is not open");
    return *m_Connection;
}

void Database::Write(const std::string& sql, const SqlRow& values) {
    const std::lock_guard lock(m_Mutex);
    SQLite::Statement statement(Connection(), sql);
    Bind(statement, values);
    statement.exec();
    // Drafts are not counted. Writes on other threads are, but start nothing: if the 200th comes
    // from a worker, the next write on the main thread starts the checkpoint.
    if (!m_Draft && ++m_WritesSinceCheckpoint >= kWritesPerCheckpoint && Workers::OnMainThread())
        CheckpointInBackground();
}

// Folding the log into the file waits for the disk, so it gets a worker and a connection of its own.
void Database::CheckpointInBackground() {
    m_WritesSinceCheckpoint = 0;
    // The name is copied now because this connection may be closed by the time the worker runs. A
    // passive checkpoint folds in what it can without waiting for readers or writers.
    Workers::Run([file = Connection().getFilename()] {
        SQLite::Database(file, SQLite::OPEN_READWRITE, kBusyTimeoutMs).exec("pragma wal_checkpoint(passive)");
    });
}

}  // namespace scoop
