/*
 * Turns JSON into column text and column values back into JSON for the record templates.
 */
#include "data/store/record_table.hpp"

namespace scoop {

std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json table_detail::ColumnAsJson(const SqlValue& value, bool holdsJson) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* text = std::get_if<std::string>(&value))
        return holdsJson ? ParseJson(*text, "not JSON") : Json(*text);
    // NULL becomes JSON null, at which FromColumn leaves the member alone.
    return {};
}

}  // namespace scoop
