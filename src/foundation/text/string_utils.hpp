#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scoop {

// Comparing, cutting and reading texts. Nothing here depends on the process's locale.
struct StringUtils {
    // A text that may be missing, as a parameter.
    struct MaybeText {
        MaybeText(const char* text) : value(text ? std::optional<std::string_view>(text) : std::nullopt) {}
        MaybeText(std::string_view text) : value(text) {}
        MaybeText(const std::string& text) : value(text) {}
        MaybeText(const std::optional<std::string>& text) : value(text) {}
        MaybeText(std::nullopt_t) {}

        std::optional<std::string_view> value;
    };

    // Exact equality, except that a missing text equals nothing. Ignoring case compares through ToLowerFastAlphabet.
    static bool CompareStringAlphabet(MaybeText a, MaybeText b, bool ignoreCase = false);
    // These two also turn blanks, control characters, quotes and the backslash into "-".
    static char ToLowerFastAlphabet(char character);
    static char ToUpperFastAlphabet(char character);
    static char ToLowerFastIfAlphabet(char character);
    static char ToUpperFastIfAlphabet(char character);

    // ASCII letters only.
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    static std::string Trim(std::string_view text);
    // Keeps empty pieces, so the empty text gives one.
    static std::vector<std::string> Split(std::string_view text, char separator);
    static std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
    // The number of characters of a UTF-8 text.
    static int Length(std::string_view text);

    // A signed whole number, with blanks around it allowed.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<long long> ParseLong(std::string_view text);
    // Also allows a trailing sign, parentheses for a negative, thousands commas, an exponent and the sign "¤".
    static std::optional<double> ParseNumber(std::string_view text);

    // Fills {0}, {1}... in a text that comes from content. Anything else in braces stays as it is.
    template <class... Values>
    static std::string Format(std::string_view pattern, const Values&... values) {
        return FillPlaceholders(pattern, {fmt::format("{}", values)...});
    }
    static std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);
};

struct StringCase {
    // Both know the ASCII and the accented Latin-1 letters, so they suit what the player reads.
    static std::string FirstCharToUpper(std::string_view text);
    static std::string ToUpper(std::string_view text);
};

struct EnumConverter {
    // "IceCreamType" gives "ice_cream_type".
    static std::string ConvertToSnakeCase(std::string_view name);
};

}  // namespace scoop
