#include "foundation/text/number_helper.hpp"

#include <fmt/format.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include "foundation/text/localization.hpp"

namespace scoop {

namespace {

constexpr int kMostEnemiesShown = 990;
constexpr float kLongestTimer = 3600;
constexpr int kLetters = 26;

// For the given power of 1000: "K", "M", "B", "T", "AA", "BB"...
std::string ThousandsSuffix(int power) {
    return power <= 4 ? std::string(1, "KMBT"[power - 1]) : std::string(2, static_cast<char>('A' + power - 5));
}

// For the given power of 1000: "A" to "Z", then "AA" to "AZ".
std::string LetterSuffix(int power) {
    return std::string(power > kLetters ? "A" : "") + static_cast<char>('A' + (power - 1) % kLetters);
}

// Halves go away from zero, which the formatter alone would not do.
std::string FixedPoint(double number, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10, decimals);
    return fmt::format("{:.{}f}", std::round(number * scale) / scale, decimals);
}

// Only the digits that the type can vouch for, so that 0.15f × 100 reads 15.
std::string PlainText(float number) { return fmt::format("{:.7G}", number); }
std::string PlainText(double number) { return fmt::format("{:.15G}", number); }

[[noreturn]] void ThrowCultureError(const char* culture, UErrorCode status) {
    throw std::runtime_error(
        fmt::format("the currency data of the culture {} is damaged: {}", culture, u_errorName(status)));
}

std::string ToUtf8(const UChar* text, int32_t length, const char* culture) {
    int32_t size = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(nullptr, 0, &size, text, length, &status);  // Measures it first.
    std::string converted(static_cast<std::size_t>(size), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(converted.data(), size, nullptr, text, length, &status);
    if (U_FAILURE(status)) ThrowCultureError(culture, status);
    return converted;
}

// Every culture with a region, in the platform's order: the first one met for a currency gives its symbol, written as
// that culture writes it.
std::map<std::string, std::string> SymbolsByCode() {
    std::map<std::string, std::string> symbols;
    for (int index = 0; index < uloc_countAvailable(); ++index) {
        const char* culture = uloc_getAvailable(index);
        std::array<char, ULOC_COUNTRY_CAPACITY> region{};
        UErrorCode status = U_ZERO_ERROR;
        if (uloc_getCountry(culture, region.data(), region.size(), &status) <= 0 || U_FAILURE(status)) continue;

        // A region with no currency of its own, such as the world, has none to give.
        std::array<UChar, 4> currency{};
        status = U_ZERO_ERROR;
        if (ucurr_forLocale(culture, currency.data(), currency.size(), &status) != 3 || U_FAILURE(status)) continue;
        std::string code(3, ' ');
        u_UCharsToChars(currency.data(), code.data(), 3);
        if (symbols.contains(code)) continue;

        status = U_ZERO_ERROR;
        UBool isChoiceFormat = false;
        int32_t length = 0;
        const UChar* symbol =
            ucurr_getName(currency.data(), culture, UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
        if (U_FAILURE(status)) ThrowCultureError(culture, status);
        symbols.emplace(code, ToUtf8(symbol, length, culture));
    }
    return symbols;
}

}  // namespace

std::string NumberHelper::ToStringScientific(float amount, bool roundNumber, bool haveDecimals) {
    if (!std::isfinite(amount)) return "";
    const float whole = roundNumber ? std::nearbyint(amount) : std::floor(amount);
    const float magnitude = std::abs(whole);
    const char* sign = whole < 0 ? "-" : "";
    if (magnitude < 1000) return sign + GetNumberOptimized(static_cast<int>(magnitude));

    // The logarithm of an amount just below a power of 1000 may round up to it, so count the powers instead.
    const auto unitOf = [](int power) { return static_cast<float>(std::pow(1000.0, power)); };
    int power = 1;
    while (power < 12 && magnitude >= unitOf(power + 1)) ++power;
    const float quotient = magnitude / unitOf(power);
    const int lead = static_cast<int>(quotient);
    if (!haveDecimals) return fmt::format("{}{}{}", sign, lead, ThousandsSuffix(power));
    const int cents = static_cast<int>((quotient - static_cast<float>(lead)) * 100);
    return fmt::format("{}{}.{:02}{}", sign, lead, cents, ThousandsSuffix(power));
}

std::string NumberHelper::NumberToStringScientific(float seconds) {
    const int whole = seconds > 0 ? static_cast<int>(std::min(seconds, kLongestTimer)) : 0;
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string NumberHelper::EnemiesNumberToStringScientific(int count) {
    return "Enemies:" + GetNumberOptimized(std::min(count, kMostEnemiesShown)) + (count < kMostEnemiesShown ? "" : "+");
}

std::string NumberHelper::FPSToStringScientific(int current, int target) {
    return GetNumberOptimized(current) + "/" + GetNumberOptimized(target);
}

std::string NumberHelper::GroupThousands(int number) {
    // Portuguese groups with a dot, as its readers write amounts.
    const char* separator = Localization::CurrentLanguage() == "pt" ? "." : ",";
    std::string digits = std::to_string(number);
    for (auto at = std::ssize(digits) - 3; at > (number < 0 ? 1 : 0); at -= 3) digits.insert(at, separator);
    return digits;
}

std::string NumberHelper::GetNumberOptimized(int number) {
    return number >= 0 && number < 1000 ? std::to_string(number) : "";
}

std::string ShortNumberUtils::AbbreviateNumber(float number) {
    struct Step {
        float threshold;
        float divisor;
        char suffix;
    };
    for (const Step step : {Step{1e9f, 1e9f, 'B'}, Step{1e6f, 1e6f, 'M'}, Step{1e5f, 1e3f, 'K'}})
        if (std::abs(number) >= step.threshold)
            return fmt::format("{:.0f}{}", std::floor(number / step.divisor), step.suffix);
    return PlainText(number);
}

std::string ShortNumberUtils::AbbreviateNumber(double number, int deci, int deci_active, int number_limit) {
    if (deci_active == -1) return FixedPoint(number, deci);
    if (std::pow(10, deci_active) > std::abs(number)) return FixedPoint(number, 0);

    int power = 2 * kLetters;
    while (power > 0 && std::pow(1000, power) > std::abs(number)) --power;
    const double shown = number / std::pow(1000, power);
    const int wholeDigits = std::abs(shown) >= 100 ? 3 : std::abs(shown) >= 10 ? 2 : 1;
    const int decimals = std::min(deci, std::max(number_limit, 3) - wholeDigits);
    return FixedPoint(shown, decimals) + (power > 0 ? LetterSuffix(power) : "");
}

std::string CurrencySymbols::GetSymbol(const std::string& code) {
    static const std::map<std::string, std::string> kSymbolsByCode = SymbolsByCode();
    const auto found = kSymbolsByCode.find(code);
    return found == kSymbolsByCode.end() ? "" : found->second;
}

double FloatValueRound::roundValue(float value, int decimals) { return DoubleValueRound::roundValue(value, decimals); }

std::string FloatValueRound::percentValue(float value) { return PlainText(value * 100) + "%"; }

double DoubleValueRound::roundValue(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::nearbyint(value * scale) / scale;
}

std::string DoubleValueRound::percentValue(double value) { return PlainText(value * 100) + "%"; }

}  // namespace scoop
