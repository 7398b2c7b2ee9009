/*
 * Small helpers for text, hashes, dates and identifiers, all free or static functions. The integer
 * list pair mirrors itself: ToString joins with commas, and ListIntFromString splits and parses
 * each piece with ParseWhole. The only state kept between calls is the random generator inside
 * AutoId.
 */
#include "sdk/core/sdk_extensions.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "engine/core/log.hpp"

namespace scoop::sdk {

std::string ToLower(std::string text) {
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 may be.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one empty piece makes the result never empty: "" gives one empty piece, and
    // "1,,4" gives "1", "" and "4".
    std::vector<std::string> pieces(1);
    for (char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    // The length pointer may be null, as an MD5 digest is always 16 bytes, the size of the array.
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // The width of two keeps leading zeros, so byte 10 becomes "0a" and the text always has 32
    // digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool SdkExtensions::HasDuplicate(const std::vector<int>& values) {
    // A set drops repeats, so it is smaller than the list exactly when some value occurs twice.
    return std::set(values.begin(), values.end()).size() != values.size();
}

std::string SdkExtensions::LowercaseFirstLetter(std::string text) {
    // An empty text stays empty: position 0 is still valid for both substr and replace.
    return text.replace(0, 1, ToLower(text.substr(0, 1)));
}

int SdkExtensions::GetEpochDate(DateTime date) {
    // Thirty-six hours before the epoch gives -1, not -2.
    return TimeSpan::FromTicks(date.Ticks() - DateTime::UnixEpoch().Ticks()).Days();
}

int SdkExtensions::GetEpochDate(int day, int month, int year) { return GetEpochDate(DateTime(year, month, day)); }

std::string PelkoSerializationExtensions::RemoveWhiteSpace(std::string text) {
    std::erase_if(text, [](unsigned char letter) { return std::isspace(letter); });
    return text;
}

std::string PelkoSerializationExtensions::ToString(const std::vector<int>& values) {
    return fmt::format("{}", fmt::join(values, ","));
}

std::vector<int> PelkoSerializationExtensions::ListIntFromString(std::string_view text) {
    std::vector<int> values;
    // Without this check the single empty piece from Split would fail to parse, and an empty list
    // could not be read back.
    if (text.empty()) return values;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int> value = ParseWhole<int>(piece);
        if (!value) {
            Log::Error("Parse err");
            // One bad piece discards the values already read: "1,x,8" gives an empty list, not 1.
            return {};
        }
        values.push_back(*value);
    }
    return values;
}

std::string KelvoQRN::Util::generateKelvoQRNUserID() {
    return fmt::format("{}-{}", DateTime::UtcNow().ToUnixMilliseconds(), AutoId());
}

std::string KelvoQRN::Util::AutoId() {
    static std::mt19937 generator{std::random_device()()};
    // Both bounds are inclusive, hence the minus one: 62 characters give positions 0 to 61.
    std::uniform_int_distribution<std::size_t> position(0, AUTO_ID_ALPHABET.size() - 1);
    std::string id(AUTO_ID_LENGTH, ' ');
    std::ranges::generate(id, [&] { return AUTO_ID_ALPHABET[position(generator)]; });
    return id;
}

}  // namespace scoop::sdk
