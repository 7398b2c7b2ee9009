#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace scoop {

// The first row whose member has the value.
template <class Row, class Member, class Value>
std::optional<Row> FirstRow(const std::vector<Row>& rows, Member Row::*member, const Value& value) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& each) { return each.*member == value; });
    return row != rows.end() ? std::optional(*row) : std::nullopt;
}

// All of them, in their order.
template <class Row, class Member, class Value>
std::vector<Row> RowsWith(std::vector<Row> rows, Member Row::*member, const Value& value) {
    std::erase_if(rows, [&](const Row& row) { return row.*member != value; });
    return rows;
}

}  // namespace scoop
