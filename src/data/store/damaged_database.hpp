#pragma once

#include "data/store/database.hpp"

namespace scoop {

// What SQLite can still read of a damaged database file, which it opens read-only. A table is read row by row in the
// order of the row ids: a row or a stretch of rows that SQLite refuses is named and stepped over, and the reading goes
// on past it, so that one page of noise costs only the rows that it held.
class DamagedDatabase {
public:
    struct Row {
        std::int64_t rowid = 0;
        SqlRow values;
    };
    struct Table {
        std::vector<Row> rows;
        // What could not be read, as "rows 12 to 40", "row 7", "rows from 90 on" or "the table (its reason)".
        std::vector<std::string> lost;
    };

    // Throws when not even the list of its tables can be read.
    explicit DamagedDatabase(const std::filesystem::path& file);
    ~DamagedDatabase();

    // The values are in the schema's order of columns; a column that the file's table lacks reads as NULL, and a table
    // that the file lacks has no rows.
    Table Read(const TableSchema& schema) const;

private:
    std::unique_ptr<SQLite::Database> m_Database;
};

}  // namespace scoop
