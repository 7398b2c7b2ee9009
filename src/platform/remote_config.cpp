/*
 * Converts the text of a remote value to a number or a truth value. Blanks around the text are
 * dropped, and what remains must be of the wanted kind from end to end, or there is no result.
 */
#include "platform/remote_config.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace scoop::platform {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For a text of blanks alone the search gives npos, which `min` cuts to the size. Below, npos
    // + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // `from_chars` does not take a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12px" stops before its end and is refused, as is a number out of range. "inf" and "nan"
    // parse as doubles and fail the last test.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(number)) return {};
    return number;
}

}  // namespace

std::optional<int64_t> RemoteValue::AsLong() const { return ParseNumber<int64_t>(text); }
std::optional<double> RemoteValue::AsDouble() const { return ParseNumber<double>(text); }

std::optional<bool> RemoteValue::AsBool() const {
    std::string word(Trimmed(text));
    // Taken as unsigned char, because `tolower` is undefined for negative values.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (word == yes) return true;
    }
    for (const char* no : {"0", "false", "f", "no", "n", "off"}) {
        if (word == no) return false;
    }
    return std::nullopt;
}

}  // namespace scoop::platform
