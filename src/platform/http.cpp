/*
 * Percent-encodes text for URLs and form bodies. Both share Escape and differ only in how a space
 * is written.
 */
#include "platform/http.hpp"

#include <fmt/format.h>

namespace scoop::platform {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string Escape(std::string_view text, std::string_view space) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += space;
        } else {
            // The cast keeps bytes above 127 from becoming negative numbers; a two-byte UTF-8
            // letter gives two escapes, such as %C3%A9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

std::string UrlEscape(std::string_view text) { return Escape(text, "%20"); }

std::string FormEncode(const HttpFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // The field "a b" with the value "1&2" becomes a+b=1%262. A literal plus becomes %2B, so
        // it cannot be taken for a space.
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", Escape(name, "+"), Escape(value, "+"));
    }
    return form;
}

}  // namespace scoop::platform
