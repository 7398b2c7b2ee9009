#pragma once

// Records, lists, maps and plain values to and from JSON. This header is heavy: include it from .cpp files only.
//
// Writing gives every member, in order: an empty optional or pointer as null, an enumeration as its number, a map's
// keys as texts. Reading keeps the default of a missing or null member (an optional or pointer is emptied by null),
// ignores unknown members and takes an enumeration by number or by name. Any other type is converted by its own
// to_json and from_json; Vec2 is [x, y] and Color is "#rrggbbaa".

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/math.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/core/record.hpp"
#include "engine/core/resources.hpp"

namespace scoop {
namespace json_detail {

template <class T>
concept Nullable = requires(T value) {
    *value;
    value.reset();
};
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = !std::is_same_v<T, std::string> && !std::is_same_v<T, Json> && !Map<T> &&
               requires(T list, typename T::value_type item) { list.insert(list.end(), item); };

[[noreturn]] void Mismatch(const Json& json, std::string_view expected);
// Rethrows the exception being handled as a DataError whose place is one step longer.
[[noreturn]] void RethrowWithin(std::string_view step);
long long ReadInteger(const Json& json, long long min, long long max);
int ReadEnum(const Json& json, const EnumTable& table);
Json KeyAsJson(const std::string& key);
Json WriteFloat(float value);
Json WriteColor(Color color);
Color ReadColor(const Json& json);
Vec2 ReadVec2(const Json& json);

}  // namespace json_detail

template <class T>
Json ToJson(const T& value) {
    using namespace json_detail;
    if constexpr (Record<T>) {
        Json object = Json::object();
        const_cast<T&>(value).VisitFields(
            [&](const std::string& name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (Nullable<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value) {
            if constexpr (NamedEnum<typename T::key_type>)
                object[EnumName(key)] = ToJson(item);
            else if constexpr (std::is_integral_v<typename T::key_type>)
                object[std::to_string(key)] = ToJson(item);
            else
                object[key] = ToJson(item);
        }
        return object;
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const typename T::value_type& item : value) array.push_back(ToJson(item));
        return array;
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Json::array({WriteFloat(value.x), WriteFloat(value.y)});
    } else if constexpr (std::is_same_v<T, Color>) {
        return WriteColor(value);
    } else {
        return Json(value);
    }
}

// Throws DataError naming the member that is wrong, such as "items[2].price: expected a whole number, found \"x\"".
template <class T>
void FromJson(const Json& json, T& value) {
    using namespace json_detail;
    const auto readPart = [](const std::string& step, const Json& source, auto& part) {
        try {
            FromJson(source, part);
        } catch (...) {
            RethrowWithin(step);
        }
    };
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (Nullable<T>) {
        using Item = std::remove_cvref_t<decltype(*value)>;
        if (json.is_null()) return value.reset();
        Item item = Item();
        FromJson(json, item);
        if constexpr (requires { value.emplace(); })
            value = std::move(item);
        else
            value = std::make_unique<Item>(std::move(item));
    } else if (json.is_null()) {
        return;
    } else if constexpr (Record<T>) {
        if (!json.is_object()) Mismatch(json, "an object");
        value.VisitFields([&](const std::string& name, auto& field) {
            if (const auto member = json.find(name); member != json.end()) readPart(name, *member, field);
        });
    } else if constexpr (Map<T>) {
        if (!json.is_object()) Mismatch(json, "an object");
        value.clear();
        for (const auto& member : json.items()) {
            typename T::key_type key{};
            if constexpr (std::is_same_v<decltype(key), std::string>)
                key = member.key();
            else
                readPart(member.key(), KeyAsJson(member.key()), key);
            readPart(member.key(), member.value(), value[key]);
        }
    } else if constexpr (List<T>) {
        if (!json.is_array()) Mismatch(json, "a list");
        value.clear();
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            readPart("[" + std::to_string(i) + "]", json[i], item);
            value.insert(value.end(), std::move(item));
        }
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadEnum(json, EnumTableOf(value)));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, Vec2>) {
        value = ReadVec2(json);
    } else if constexpr (std::is_same_v<T, Color>) {
        value = ReadColor(json);
    } else {
        json.get_to(value);
    }
}

// Throws DataError, beginning with the source's name, for a text that is not JSON.
Json ParseJson(std::string_view text, std::string_view sourceName);

// Reads a T whole; a DataError begins with the source's name.
template <class T>
T ReadJsonAs(const Json& json, std::string_view sourceName) {
    T value{};
    try {
        FromJson(json, value);
    } catch (const std::exception& error) {
        throw DataError(std::string(sourceName) + ": " + error.what());
    }
    return value;
}

// Reads "content/<path>.json" from the resources. Content is loaded as what uses it is built, often in the frame that
// opens a popup, so the first loading has all of it read ahead.
template <class T>
T LoadContent(std::string_view path) {
    Resources::ReadAhead("content");
    const std::string file = "content/" + std::string(path) + ".json";
    return ReadJsonAs<T>(Resources::ReadJson(file), file);
}

}  // namespace scoop
