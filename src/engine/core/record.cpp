#include "engine/core/record.hpp"

#include <fmt/core.h>

#include "engine/core/record_json.hpp"

namespace scoop {

std::vector<std::string> SplitDeclaration(std::string_view declaration) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while ((start = declaration.find_first_not_of(", ", start)) != std::string_view::npos) {
        const std::size_t end = declaration.find(',', start);
        const std::string_view item = declaration.substr(start, end - start);
        items.emplace_back(item.substr(0, item.find_last_not_of(' ') + 1));
        start = end;
    }
    return items;
}

Json ParseJson(std::string_view text, std::string_view sourceName) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", sourceName, error.what()));
    }
}

namespace json_detail {
namespace {

// An error that already begins with a place, to which outer members add themselves.
class PlacedError : public DataError {
public:
    using DataError::DataError;
};

}  // namespace

void Mismatch(const Json& json, std::string_view expected) {
    constexpr std::size_t kLongestQuote = 40;
    const std::string found =
        json.is_structured() ? json.type_name() : json.dump(-1, ' ', true, Json::error_handler_t::replace);
    throw DataError(fmt::format("expected {}, found {}", expected, found.substr(0, kLongestQuote)));
}

void RethrowWithin(std::string_view step) {
    try {
        throw;
    } catch (const PlacedError& error) {
        throw PlacedError(fmt::format("{}{}{}", step, error.what()[0] == '[' ? "" : ".", error.what()));
    } catch (const std::exception& error) {
        throw PlacedError(fmt::format("{}: {}", step, error.what()));
    }
}

long long ReadInteger(const Json& json, long long min, long long max) {
    if (!json.is_number()) Mismatch(json, "a whole number");
    const long double value = json.is_number_float()      ? json.get<long double>()
                              : json.is_number_unsigned() ? static_cast<long double>(json.get<unsigned long long>())
                                                          : static_cast<long double>(json.get<long long>());
    if (value != std::floor(value)) Mismatch(json, "a whole number");
    if (value < min || value > max) Mismatch(json, fmt::format("a number from {} to {}", min, max));
    return static_cast<long long>(value);
}

int ReadEnum(const Json& json, const EnumTable& table) {
    if (json.is_number())
        return static_cast<int>(ReadInteger(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const std::optional<int> value = json.is_string() ? table.ValueOf(json.get<std::string>(), false) : std::nullopt;
    if (!value) Mismatch(json, "a member of " + table.name);
    return *value;
}

Json KeyAsJson(const std::string& key) {
    long long number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    return error == std::errc() && end == key.data() + key.size() ? Json(number) : Json(key);
}

// By way of its shortest text, so that 0.1f is written as 0.1.
Json WriteFloat(float value) {
    const std::string text = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

Json WriteColor(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Color ReadColor(const Json& json) {
    const std::optional<Color> color = json.is_string() ? Color::Parse(json.get<std::string>()) : std::nullopt;
    if (!color) Mismatch(json, "a colour");
    return *color;
}

Vec2 ReadVec2(const Json& json) {
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) Mismatch(json, "[x, y]");
    return {json[0].get<float>(), json[1].get<float>()};
}

}  // namespace json_detail
}  // namespace scoop
