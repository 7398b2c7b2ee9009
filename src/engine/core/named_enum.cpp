#include "engine/core/named_enum.hpp"

#include <algorithm>

#include "engine/core/record.hpp"

namespace scoop {
namespace {

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

}  // namespace

EnumTable::EnumTable(std::string_view enumName, std::string_view declaration) : name(enumName) {
    int value = -1;
    for (const std::string& item : SplitDeclaration(declaration)) {
        const std::size_t equals = item.find('=');
        value = equals == std::string::npos ? value + 1 : std::stoi(item.substr(equals + 1));
        members.push_back({item.substr(0, item.find_first_of(" =")), value});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto member = std::ranges::find(members, value, &Member::value);
    return member != members.end() ? member->name : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view memberName, bool ignoreCase) const {
    for (const Member& member : members)
        if (ignoreCase ? std::ranges::equal(member.name, memberName, {}, Lower, Lower) : member.name == memberName)
            return member.value;
    return std::nullopt;
}

}  // namespace scoop
