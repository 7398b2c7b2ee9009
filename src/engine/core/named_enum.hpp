#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an enumeration, at namespace scope, whose members know their names. Values are plain decimal numbers.
//
//     NAMED_ENUM(ToppingState, None = -1, Low, Enough, More);
#define NAMED_ENUM(Name, ...)                                             \
    enum class Name { __VA_ARGS__ };                                      \
    [[maybe_unused]] inline const ::scoop::EnumTable& EnumTableOf(Name) { \
        static const ::scoop::EnumTable table(#Name, #__VA_ARGS__);       \
        return table;                                                     \
    }                                                                     \
    static_assert(true)

namespace scoop {

// The members of one enumeration, in the order of their declaration.
struct EnumTable {
    struct Member {
        std::string name;
        int value;
    };

    EnumTable(std::string_view enumName, std::string_view declaration);
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view memberName, bool ignoreCase) const;

    std::string name;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

// A value that no member has gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf(E{}).members) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace scoop
