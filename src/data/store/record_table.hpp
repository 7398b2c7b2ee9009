#pragma once

// Records to and from table rows. A number, text or date-time is a column of its own name; any other member is JSON
// text in a column named "db_" and the member. An optional int is a key that the database assigns.

#include "data/records/cachable_object.hpp"
#include "data/records/nullable_text.hpp"
#include "data/store/database.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/record_json.hpp"

namespace scoop {

// Compact JSON. Bytes that are not UTF-8, which a typed name may hold, are replaced rather than failing the save.
std::string JsonText(const Json& json);

namespace table_detail {

using AssignedKey = std::optional<int>;

// Null for a member that is kept as JSON.
template <class Field>
constexpr const char* PlainType() {
    if (std::is_same_v<Field, int> || std::is_same_v<Field, AssignedKey>) return "integer";
    if (std::is_same_v<Field, std::int64_t> || std::is_same_v<Field, DateTime>) return "bigint";
    if (std::is_same_v<Field, float>) return "float";
    if (std::is_base_of_v<std::string, Field>) return "varchar";
    return nullptr;
}

template <class Field>
SqlValue ToColumn(const Field& field) {
    if constexpr (std::is_integral_v<Field>) {
        return std::int64_t{field};
    } else if constexpr (std::is_same_v<Field, AssignedKey>) {
        return field ? ToColumn(*field) : SqlValue();
    } else if constexpr (std::is_same_v<Field, float>) {
        return double{field};
    } else if constexpr (std::is_same_v<Field, DateTime>) {
        return field.Ticks();
    } else if constexpr (std::is_same_v<Field, NullableText>) {
        return field.IsAbsent() ? SqlValue() : std::string(field);
    } else if constexpr (std::is_same_v<Field, std::string>) {
        return field;
    } else {
        const Json json = ToJson(field);
        return json.is_null() ? SqlValue() : JsonText(json);
    }
}

// A plain value as it is; the text of a "db_" column parsed.
Json ColumnAsJson(const SqlValue& value, bool holdsJson);

// NULL leaves the member as it was constructed.
template <class Field>
void FromColumn(const SqlValue& value, Field& field) {
    const Json json = ColumnAsJson(value, !PlainType<Field>());
    if (json.is_null()) return;
    if constexpr (std::is_same_v<Field, DateTime>) {
        field = DateTime::FromTicks(json.get<std::int64_t>());
    } else {
        Field read = Field();
        FromJson(json, read);
        field = std::move(read);
    }
}

}  // namespace table_detail

template <class T>
const TableSchema& SchemaOf() {
    static const TableSchema schema = [] {
        TableSchema table{T::kTable.name};
        T().VisitFields([&]<class Field>(const std::string& name, Field&) {
            if (name == T::kTable.primaryKey) table.key = table.columns.size();
            table.autoIncrement |= std::is_same_v<Field, table_detail::AssignedKey>;
            const char* type = table_detail::PlainType<Field>();
            table.columns.push_back({type ? name : "db_" + name, type ? type : "varchar"});
        });
        return table;
    }();
    return schema;
}

template <class T>
SqlRow ToRow(const T& record) {
    SqlRow row;
    const_cast<T&>(record).VisitFields(
        [&](const std::string&, const auto& field) { row.push_back(table_detail::ToColumn(field)); });
    return row;
}

// Throws DataError naming the table and the column that cannot be read.
template <class T>
T FromRow(const SqlRow& row) {
    T record = T();
    std::size_t column = 0;
    try {
        record.VisitFields([&](const std::string&, auto& field) {
            table_detail::FromColumn(row[column], field);
            ++column;
        });
    } catch (const std::exception& error) {
        throw DataError(SchemaOf<T>().name + "." + SchemaOf<T>().columns[column].name + ": " + error.what());
    }
    return record;
}

template <class T>
std::vector<T> SelectRecords(const Database& database, const RowFilter& filter = {}) {
    std::vector<T> records;
    for (const SqlRow& row : database.Select(SchemaOf<T>(), filter)) records.push_back(FromRow<T>(row));
    return records;
}

}  // namespace scoop
