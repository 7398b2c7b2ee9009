#pragma once

#include "data/records/config_records.hpp"
#include "data/records/db_player.hpp"
#include "data/records/db_update_task.hpp"
#include "data/store/record_table.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// Owns the game's database: puts the packaged file in place at the first start, opens it, and reads and writes records.
// It keeps no rows; the game goes through DBHelper. The row operations may be called from any thread, and those that
// replace a table either do it whole or leave it alone.
class DBService : public SingleInstance<DBService> {
public:
    static constexpr char DB_FILE_NAME[] = "pyx_database.db";

    // Opens the database on first use.
    static DBService& getInstance();
    // Opens it again.
    void Init(const Action& callback = {});
    // A damaged file is set aside and replaced by a new one that holds all that can still be read of it; of damaged
    // game data a copy is kept and what can be read is saved.
    void InitDB(const std::string& databaseName);
    void CreateDB();
    Database& GetConnection() { return _connection; }
    void Close() { _connection.Close(); }

    // These log a failure and go on.
    template <class T>
    void AddNewItem(const T& item) {
        Attempt(T::kTable, [&] { _connection.InsertOrReplace(SchemaOf<T>(), ToRow(item)); });
    }
    template <class T>
    void AddNewItems(const std::vector<T>& items) {
        Attempt(T::kTable, [&] {
            _connection.InTransaction([&] {
                for (const T& item : items) _connection.InsertOrReplace(SchemaOf<T>(), ToRow(item));
            });
        });
    }
    template <class T>
    void InsertNew(T& item) {
        Attempt(T::kTable, [&] { AddOfflineItem(item); });
    }
    template <class T>
    void UpdateItem(const T& item) {
        Attempt(T::kTable, [&] { _connection.Update(SchemaOf<T>(), ToRow(item)); });
    }
    template <class T>
    void ReplaceItems(const std::vector<T>& items) {
        Attempt(T::kTable, [&] { SaveConfigs(items); });
    }

    // The rest throw when they fail.
    template <class T>
    std::vector<T> GetList() const {
        return SelectRecords<T>(_connection);
    }
    // A key that the database assigns is written back into the item.
    template <class T>
    T& AddOfflineItem(T& item) {
        const std::int64_t id = _connection.Insert(SchemaOf<T>(), ToRow(item));
        if constexpr (requires { item.id.emplace(); }) item.id = static_cast<int>(id);
        return item;
    }
    template <class T>
    void AddOfflineItems(std::vector<T>& items) {
        for (T& item : items) AddOfflineItem(item);
    }
    template <class T>
    void SaveConfigs(std::vector<T> items) {
        _connection.InTransaction([&] {
            _connection.DeleteAll(SchemaOf<T>());
            AddOfflineItems(items);
        });
    }
    template <class T>
    void ReplaceAllowEmpty(std::vector<T> items) {
        SaveConfigs(std::move(items));
    }

    // The configuration tables stay.
    void ClearAllPlayerData();
    std::vector<DBPlayer> GetPlayers() const;
    std::optional<DBPlayer> GetPlayer(const std::string& playerUid) const;
    // Makes it the only player.
    void SavePlayer(const DBPlayer& player);
    // An empty list changes nothing.
    void SaveConfigVersions(const std::vector<DBConfigVersion>& configVersions);
    std::vector<DBConfigVersion> GetConfigVersions() const;
    std::optional<DBConfigVersion> GetConfigVersion(const std::string& name) const;
    std::optional<DBErrorCode> GetError(int error_code) const;

    // Oldest first. A `retryCount` above 0 leaves out the tasks that have failed more often.
    std::vector<DBUpdateTask> GetPendingUpdateTask(int retryCount) const;
    std::vector<DBUpdateTask> GetPendingTaskByNameCode(const std::string& name_code, const std::string& type,
                                                       int retryCount) const;
    std::vector<DBUpdateTask> GetPendingTaskByNameCode(const std::string& name_code, const std::string& type,
                                                       const std::string& data, int retryCount) const;

private:
    static void Attempt(const TableInfo& table, const Action& write);
    void RepairGameData();

    Database _connection;
};

}  // namespace scoop
