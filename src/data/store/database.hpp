#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace scoop {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

struct TableSchema {
    struct Column {
        std::string name;
        std::string type;
    };

    std::string name;
    std::vector<Column> columns;
    std::size_t key = 0;  // The primary key's place among the columns.
    bool autoIncrement = false;
};

// A condition on rows. Its text is always the program's own; whatever varies is bound to its question marks.
struct RowFilter {
    const char* condition = "1";
    SqlRow values;
};

// The values of the statement's current row, from that column on.
SqlRow ValuesOf(const SQLite::Statement& statement, int firstColumn = 0);

class DamagedDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One SQLite connection, usable from any thread. Writes go to a write-ahead log without waiting for the disk, so they
// are quick, and a kill at any moment leaves whole transactions only. Every operation throws when it fails.
class Database {
public:
    Database();
    ~Database();

    // Replaces the connection, creating the file if need be. Throws DamagedDatabaseError for a file that is unsound,
    // which is then left as it was found, its log not folded in.
    void Open(const std::filesystem::path& file);
    // The same for a file that is written once and closed before anything reads it: each transaction goes to the disk
    // with no write-ahead log, so that nothing beside the file is left to fold in once it is closed.
    void OpenDraft(const std::filesystem::path& file);
    void Close();
    bool IsOpen() const;

    std::vector<std::string> TableNames() const;
    // An existing table keeps its rows and gains the columns that it lacks.
    void CreateTable(const TableSchema& table);
    std::vector<SqlRow> Select(const TableSchema& table, const RowFilter& filter = {}) const;
    // Gives the new row's id.
    std::int64_t Insert(const TableSchema& table, const SqlRow& row);
    void InsertOrReplace(const TableSchema& table, const SqlRow& row);
    void Update(const TableSchema& table, SqlRow row);
    void DeleteAll(const TableSchema& table);
    // Keeps all that the work writes or, if it throws, none of it. Transactions nest; other threads wait.
    void InTransaction(const std::function<void()>& work);

private:
    void Open(const std::filesystem::path& file, bool draft);
    SQLite::Database& Connection() const;
    void Write(const std::string& sql, const SqlRow& values = {});
    void CheckpointInBackground();

    mutable std::recursive_mutex m_Mutex;
    std::unique_ptr<SQLite::Database> m_Connection;
    int m_WritesSinceCheckpoint = 0;
    bool m_Draft = false;
};

}  // namespace scoop
