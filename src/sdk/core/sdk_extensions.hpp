#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.hpp"

namespace scoop::sdk {

// How the SDK's lines and texts spell a flag.
inline const char* FlagText(bool flag) { return flag ? "True" : "False"; }
std::string ToLower(std::string text);
// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
// 32 lower-case digits.
std::string Md5Hex(std::string_view bytes);

// A decimal whole number, with blanks allowed around it.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

struct SdkExtensions {
    static bool HasDuplicate(const std::vector<int>& values);
    static std::string LowercaseFirstLetter(std::string text);
    // Whole days since 1970, cut towards zero, whatever the date's time zone.
    static int GetEpochDate(DateTime date = DateTime::Today());
    static int GetEpochDate(int day, int month, int year);
};

// Lists of whole numbers are stored as "1,4,8".
struct PelkoSerializationExtensions {
    static std::string RemoveWhiteSpace(std::string text);
    static std::string ToString(const std::vector<int>& values);
    // A malformed text logs an error and gives the empty list.
    static std::vector<int> ListIntFromString(std::string_view text);
};

namespace KelvoQRN {

struct Util {
    static constexpr std::string_view AUTO_ID_ALPHABET =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int AUTO_ID_LENGTH = 24;

    // The time in milliseconds, "-" and an AutoId.
    static std::string generateKelvoQRNUserID();
    // Drawn from a generator of its own, so that making an identifier does not change the game's chance.
    static std::string AutoId();
};

}  // namespace KelvoQRN
}  // namespace scoop::sdk
