/*
 * Damages a save database page by page and tells which queued tasks can still be read. Tasks are
 * queued through the running game, a page found by PagesOf is overwritten straight in the file,
 * and the ids are then asked for again. Collect the ids while the file is whole, because
 * QueuedTasks reads the same table.
 */
#include "support/data/damage.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <random>

#include "data/store/db_service.hpp"
#include "support/data/saves.hpp"

namespace scoop {
namespace {

// Read as it is on the disk, with nothing written beside it.
SQLite::Database Unchanged(const std::filesystem::path& database) {
    // With immutable=1 SQLite takes no locks and ignores the write-ahead log, so changes held only
    // in that log are not seen. OPEN_URI is needed for the parameter to be understood.
    return {"file:" + database.string() + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI};
}

}  // namespace

std::vector<int> PagesOf(const std::filesystem::path& database, const std::string& table, const char* type) {
    SQLite::Database file = Unchanged(database);
    SQLite::Statement pages(file, "select pageno from dbstat where name = ? and pagetype = ? order by path");
    pages.bind(1, table);
    pages.bind(2, type);
    std::vector<int> numbers;
    while (pages.executeStep()) numbers.push_back(pages.getColumn(0).getInt());
    return numbers;
}

void WriteNoiseOver(const std::filesystem::path& database, int page) {
    const int size = Unchanged(database).execAndGet("pragma page_size").getInt();
    std::mt19937 random(static_cast<unsigned>(page));
    std::string noise(static_cast<std::size_t>(size), '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    // Opening for both in and out keeps the rest of the file, where out alone would empty it.
    // Pages count from 1, so with 4096-byte pages page 3 begins at 8192.
    std::fstream(database, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(std::streamoff{page - 1} * size)
        .write(noise.data(), static_cast<std::streamsize>(noise.size()));
}

void QueueTasks() {
    for (int i = 1; i <= 150; ++i) {
        DBUpdateTask task{.name_code = TaskConstant::TASK_ADD_SHOP_ITEM,
                          .type = TaskConstant::TYPE_INCREMENT,
                          .data = fmt::format(R"({{"item_code": "skin_{}", "receipt": "{}"}})", i,
                                              std::string(i % 30 == 0 ? 10'000 : 40, 'r'))};
        DBService::getInstance().InsertNew(task);
    }
}

std::vector<int> QueuedTasks() {
    std::vector<int> ids;
    for (const DBUpdateTask& task : SavedRecords<DBUpdateTask>())
        if (task.name_code == TaskConstant::TASK_ADD_SHOP_ITEM) ids.push_back(task.id.value_or(0));
    return ids;
}

std::vector<int> TasksReadable(const std::filesystem::path& database, const std::vector<int>& ids) {
    std::vector<int> readable;
    try {
        SQLite::Database file = Unchanged(database);
        for (const int id : ids) {
            // The inner try confines an error to one id, which is left out while the loop goes on.
            try {
                SQLite::Statement task(file, "select * from DBUpdateTask where id = ?");
                task.bind(1, id);
                if (task.executeStep()) readable.push_back(id);
            } catch (const SQLite::Exception&) {
            }
        }
    } catch (const SQLite::Exception&) {  // Not even the list of tables reads.
    }
    return readable;
}

}  // namespace scoop
