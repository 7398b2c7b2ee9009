#pragma once

#include <functional>

#include "data/db_helper.hpp"
#include "data/store/record_table.hpp"
#include "support/stepped_engine.hpp"

namespace scoop {

// Changes the save in the test's folder, after making one (level 1, 10000 gold) if there is none. It works before or
// between launches, where the options set the clock, and while the engine runs. The edit may also call UserData,
// DBHelper and GamePlayerPrefs.
//
//     EditSave([](DBGameData& save) { save.level = 7; save.data.game_start_count = 20; });
//     Play([](Player& player) { ... });
//     EXPECT_EQ(Saved().gold, 10200);
void EditSave(const std::function<void(DBGameData&)>& edit = {}, const TestOptions& options = {});

// What is in the database file right now, whatever the game holds in memory. Saved throws when there is no save.
DBGameData Saved();
std::vector<SqlRow> SavedRows(const TableSchema& table);
template <class T>
std::vector<T> SavedRecords() {
    std::vector<T> records;
    for (const SqlRow& row : SavedRows(SchemaOf<T>())) records.push_back(FromRow<T>(row));
    return records;
}

}  // namespace scoop
