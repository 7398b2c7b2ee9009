#include "foundation/text/string_utils.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace scoop {

namespace {

constexpr int kCaseDistance = 'a' - 'A';

bool IsLower(char character) { return character >= 'a' && character <= 'z'; }
bool IsUpper(char character) { return character >= 'A' && character <= 'Z'; }

bool FoldsToDash(char character) {
    const auto code = static_cast<unsigned char>(character);
    return code <= ' ' || code == '"' || code == '\'' || code == '\\' || code == 127;
}

std::string Transformed(std::string_view text, char (*change)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), change);
    return result;
}

template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Integer>
std::optional<Integer> ReadInteger(std::string_view text) {
    const std::string trimmed = StringUtils::Trim(text);
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    return ReadWhole<Integer>(std::string_view(trimmed).substr(plus ? 1 : 0));
}

// Takes the sign off a number's text, and tells whether it was negative.
bool TakeSign(std::string_view& text) {
    const auto isSign = [](char character) { return character == '+' || character == '-'; };
    char sign = '+';
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        sign = '-';
        text = text.substr(1, text.size() - 2);
    } else if (!text.empty() && isSign(text.front())) {
        sign = text.front();
        text.remove_prefix(1);
    } else if (!text.empty() && isSign(text.back())) {
        sign = text.back();
        text.remove_suffix(1);
    }
    return sign == '-';
}

}  // namespace

bool StringUtils::CompareStringAlphabet(MaybeText a, MaybeText b, bool ignoreCase) {
    if (!a.value || !b.value) return false;
    if (!ignoreCase) return *a.value == *b.value;
    return std::ranges::equal(*a.value, *b.value, {}, ToLowerFastAlphabet, ToLowerFastAlphabet);
}

char StringUtils::ToLowerFastAlphabet(char character) {
    return FoldsToDash(character) ? '-' : ToLowerFastIfAlphabet(character);
}

char StringUtils::ToUpperFastAlphabet(char character) {
    return FoldsToDash(character) ? '-' : ToUpperFastIfAlphabet(character);
}

char StringUtils::ToLowerFastIfAlphabet(char character) {
    return IsUpper(character) ? static_cast<char>(character + kCaseDistance) : character;
}

char StringUtils::ToUpperFastIfAlphabet(char character) {
    return IsLower(character) ? static_cast<char>(character - kCaseDistance) : character;
}

std::string StringUtils::ToLower(std::string_view text) { return Transformed(text, ToLowerFastIfAlphabet); }

std::string StringUtils::ToUpper(std::string_view text) { return Transformed(text, ToUpperFastIfAlphabet); }

std::string StringUtils::Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> StringUtils::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::string StringUtils::Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string StringUtils::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    if (from.empty()) return result;
    for (size_t at = result.find(from); at != result.npos; at = result.find(from, at + to.size()))
        result.replace(at, from.size(), to);
    return result;
}

int StringUtils::Length(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::optional<int> StringUtils::ParseInt(std::string_view text) { return ReadInteger<int>(text); }

std::optional<long long> StringUtils::ParseLong(std::string_view text) { return ReadInteger<long long>(text); }

std::optional<double> StringUtils::ParseNumber(std::string_view text) {
    const std::string bare = Trim(Replace(Replace(text, "¤", ""), ",", ""));
    std::string_view digits = bare;
    const bool negative = TakeSign(digits);
    const std::optional<double> number = ReadWhole<double>(digits);
    if (!number || !std::isfinite(*number) || std::signbit(*number)) return std::nullopt;
    return negative ? -*number : *number;
}

std::string StringUtils::FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const size_t close = pattern[at] == '{' ? pattern.find('}', at) : pattern.npos;
        const auto index =
            close == pattern.npos ? std::nullopt : ReadWhole<size_t>(pattern.substr(at + 1, close - at - 1));
        if (index && *index < values.size()) {
            result += values[*index];
            at = close;
        } else {
            result += pattern[at];
        }
    }
    return result;
}

std::string StringCase::FirstCharToUpper(std::string_view text) {
    std::string result(text);
    // In UTF-8 the letters from "à" to "þ" differ from their capitals as ASCII letters do, in their second byte.
    if (text >= "à" && text < "ÿ" && !text.starts_with("÷"))
        result[1] = static_cast<char>(result[1] - kCaseDistance);
    else if (!text.empty())
        result[0] = StringUtils::ToUpperFastIfAlphabet(result[0]);
    return result;
}

std::string StringCase::ToUpper(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size();) {
        const size_t length = text[i] == "à"[0] ? 2 : 1;
        result += FirstCharToUpper(text.substr(i, length));
        i += length;
    }
    return result;
}

std::string EnumConverter::ConvertToSnakeCase(std::string_view name) {
    std::string result;
    for (size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && IsLower(name[i - 1]) && IsUpper(name[i])) result += '_';
        result += StringUtils::ToLowerFastIfAlphabet(name[i]);
    }
    return result;
}

}  // namespace scoop
