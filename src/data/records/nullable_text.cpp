/*
 * Converts NullableText to and from JSON so that null and an assigned empty string stay distinct.
 */
#include "data/records/nullable_text.hpp"

#include <nlohmann/json.hpp>

namespace scoop {

void to_json(nlohmann::ordered_json& json, const NullableText& text) {
    // The copy to std::string selects the library's own string conversion; passing the
    // NullableText itself would call this function again without end.
    json = text.IsAbsent() ? nlohmann::ordered_json() : nlohmann::ordered_json(std::string(text));
}

void from_json(const nlohmann::ordered_json& json, NullableText& text) {
    // Any value other than null or a string makes get throw.
    text = json.is_null() ? NullableText() : NullableText(json.get<std::string>());
}

}  // namespace scoop
