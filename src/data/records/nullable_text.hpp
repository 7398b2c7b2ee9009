#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace scoop {

// A string that is stored and sent as null until something is assigned to it. While absent it reads as empty.
class NullableText : public std::string {
public:
    NullableText() = default;
    NullableText(std::string text) : std::string(std::move(text)), m_Assigned(true) {}
    NullableText(const char* text) : NullableText(std::string(text)) {}

    bool IsAbsent() const { return !m_Assigned && empty(); }

private:
    using std::string::insert;  // Keeps generic code from taking it for a list of characters.

    bool m_Assigned = false;
};

void to_json(nlohmann::ordered_json& json, const NullableText& text);
void from_json(const nlohmann::ordered_json& json, NullableText& text);

}  // namespace scoop
