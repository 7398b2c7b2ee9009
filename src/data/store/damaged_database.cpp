#include "data/store/damaged_database.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <limits>
#include <set>

namespace scoop {
namespace {

constexpr std::int64_t kFirst = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();

// The row ids from one to the other, both included, as the log names them.
std::string Stretch(std::int64_t from, std::int64_t to) {
    if (from == kFirst && to == kLast) return "every row";
    if (from == kFirst) return fmt::format("rows up to {}", to);
    if (to == kLast) return fmt::format("rows from {} on", from);
    return from == to ? fmt::format("row {}", from) : fmt::format("rows {} to {}", from, to);
}

// Halfway between, without overflowing; `from` is below `to`.
std::int64_t Between(std::int64_t from, std::int64_t to) {
    const auto span = static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + span / 2);
}

// The reading of one table. Each query is a statement of its own, since one that SQLite has refused cannot be reset.
class TableReading {
public:
    TableReading(SQLite::Database& database, const TableSchema& schema, const std::set<std::string>& present)
        : m_Database(database), m_Name(schema.name) {
        std::vector<std::string> columns;
        for (const auto& column : schema.columns)
            columns.push_back(present.contains(column.name) ? fmt::format("[{}]", column.name) : "null");
        m_Columns = fmt::to_string(fmt::join(columns, ", "));
    }

    DamagedDatabase::Table Read() {
        std::int64_t from = kFirst;
        while (ReadOnFrom(from) && StepOver(from)) {
        }
        return std::move(m_Table);
    }

private:
    // Reads the rows from that id on, moving `from` past each one. False once SQLite has refused one.
    bool ReadOnFrom(std::int64_t& from) {
        try {
            SQLite::Statement rows(m_Database, Query("rowid >= ?"));
            rows.bind(1, from);
            while (rows.executeStep()) {
                const std::int64_t rowid = Keep(rows);
                if (rowid == kLast) return false;
                from = rowid + 1;
            }
            return false;
        } catch (const SQLite::Exception&) {
            return true;
        }
    }

    // `from` is the first id not yet read, at which SQLite gave up. Names what cannot be read there and moves `from`
    // past it; false when nothing further can be read.
    bool StepOver(std::int64_t& from) {
        if (const auto seek = FirstFrom(from)) {
            if (!*seek) {
                m_Table.lost.push_back(Stretch(from, kLast));
                return false;
            }
            // Seeking reaches the row, so it is the row itself that SQLite refuses; alone it may yet read.
            const std::int64_t rowid = **seek;
            try {
                SQLite::Statement row(m_Database, Query("rowid = ?"));
                row.bind(1, rowid);
                if (row.executeStep()) Keep(row);
            } catch (const SQLite::Exception&) {
                m_Table.lost.push_back(Stretch(rowid, rowid));
            }
            from = rowid + 1;
            return rowid != kLast;
        }
        // A page that SQLite refuses holds a stretch of ids: find its end by leaps that double, then by halves.
        std::int64_t refused = from;
        std::int64_t reached = kLast;
        for (std::uint64_t leap = 1;; leap = std::min(leap * 2, std::uint64_t{1} << 62)) {
            const auto room = static_cast<std::uint64_t>(kLast) - static_cast<std::uint64_t>(refused);
            const std::int64_t next =
                leap >= room ? kLast : static_cast<std::int64_t>(static_cast<std::uint64_t>(refused) + leap);
            if (FirstFrom(next)) {
                reached = next;
                break;
            }
            if (next == kLast) {
                m_Table.lost.push_back(Stretch(from, kLast));
                return false;
            }
            refused = next;
        }
        while (Between(refused, reached) != refused) {
            const std::int64_t middle = Between(refused, reached);
            (FirstFrom(middle) ? reached : refused) = middle;
        }
        m_Table.lost.push_back(Stretch(from, reached - 1));
        from = reached;
        return true;
    }

    // The first id from that one on, or none when there is none; nothing at all when SQLite refuses to seek there.
    using Seek = std::optional<std::optional<std::int64_t>>;
    Seek FirstFrom(std::int64_t from) const {
        try {
            SQLite::Statement first(
                m_Database, fmt::format("select rowid from [{}] where rowid >= ? order by rowid limit 1", m_Name));
            first.bind(1, from);
            if (!first.executeStep()) return Seek(std::in_place);
            return Seek(first.getColumn(0).getInt64());
        } catch (const SQLite::Exception&) {
            return std::nullopt;
        }
    }

    std::string Query(const char* condition) const {
        return fmt::format("select rowid, {} from [{}] where {} order by rowid", m_Columns, m_Name, condition);
    }

    std::int64_t Keep(const SQLite::Statement& row) {
        const std::int64_t rowid = row.getColumn(0).getInt64();
        m_Table.rows.push_back({rowid, ValuesOf(row, 1)});
        return rowid;
    }

    SQLite::Database& m_Database;
    std::string m_Name;
    std::string m_Columns;
    DamagedDatabase::Table m_Table;
};

}  // namespace

DamagedDatabase::DamagedDatabase(const std::filesystem::path& file)
    : m_Database(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READONLY)) {
    m_Database->exec("select count(*) from sqlite_schema");
}

DamagedDatabase::~DamagedDatabase() = default;

DamagedDatabase::Table DamagedDatabase::Read(const TableSchema& schema) const {
    std::set<std::string> present;
    try {
        SQLite::Statement columns(*m_Database, "select name from pragma_table_info(?)");
        columns.bind(1, schema.name);
        while (columns.executeStep()) present.insert(columns.getColumn(0).getString());
    } catch (const SQLite::Exception& error) {
        return {.lost = {fmt::format("the table ({})", error.what())}};
    }
    if (present.empty()) return {};
    return TableReading(*m_Database, schema, present).Read();
}

}  // namespace scoop
