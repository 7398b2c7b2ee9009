#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace scoop {

// The pages of a database file that SQLite gives a table, in the order of its rows: "leaf" pages hold the rows,
// "internal" ones lead to them and "overflow" ones hold the rest of a long row.
std::vector<int> PagesOf(const std::filesystem::path& database, const std::string& table, const char* type = "leaf");

// Turns one page of the file to noise, the same noise each time.
void WriteNoiseOver(const std::filesystem::path& database, int page);

// Queues enough tasks for the server to fill several pages, every thirtieth too long for one, while the engine runs.
void QueueTasks();
// The ids of those that the save holds.
std::vector<int> QueuedTasks();
// Of those ids, the ones whose rows SQLite still reads whole from the file, asked for one by one.
std::vector<int> TasksReadable(const std::filesystem::path& database, const std::vector<int>& ids);

}  // namespace scoop
