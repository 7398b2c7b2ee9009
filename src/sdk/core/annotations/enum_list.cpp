/*
 * Turns an enumeration's table, or a prefix and a count, into parallel name and value lists, and
 * looks names up in them. The constructors that work from a table fill the lists through Reload.
 * Both GetName forms end in NameOr and differ only in the text they pass for a miss.
 */
#include "sdk/core/annotations/enum_list.hpp"

#include <algorithm>

#include "sdk/core/remote/remote_config_key.hpp"
#include "sdk/core/sdk_extensions.hpp"

namespace scoop::sdk {

EnumList::EnumList(const EnumTypeName& typeName) : TypeName(typeName.text) {
    const EnumTable& remoteKeys = EnumTableOf(RemoteConfigKey{});
    // Any other name leaves the lists empty and Found false, so GetName(3) on "Foo" gives
    // "ErrNotFound_Foo".
    if (TypeName == remoteKeys.name) Reload(&remoteKeys);
}

EnumList::EnumList(const EnumTable& type) : TypeName(type.name) { Reload(&type); }

EnumList::EnumList(const std::string& prefix, int take) : Found(true) {
    for (int value = 0; value < take; ++value) {
        Names.push_back(prefix + std::to_string(value));
        Values.push_back(value);
    }
}

std::string EnumList::GetName(int value) const {
    return NameOr(value, Found ? "ErrNotFound" : "ErrNotFound_" + TypeName);
}

std::string EnumList::GetName(const EnumTypeName& enumTypeName, int value) {
    return EnumList(enumTypeName).NameOr(value, "not found");
}

std::string EnumList::NameOr(int value, const std::string& missing) const {
    const auto match = std::find(Values.begin(), Values.end(), value);
    return match == Values.end() ? missing : Names[match - Values.begin()];
}

void EnumList::Reload(const EnumTable* type) {
    if (!type) return;
    std::vector<EnumTable::Member> members = type->members;
    // As unsigned, -3 becomes 4294967293 and sorts after 0 and the positive values. The sort is
    // stable, so of members that share a value NameOr finds the one listed first in the table.
    std::ranges::stable_sort(members, {}, [](const auto& member) { return static_cast<unsigned>(member.value); });
    Found = true;
    Names.clear();
    Values.clear();
    for (const auto& [name, value] : members) {
        Names.push_back(name);
        Values.push_back(value);
    }
}

bool EnumList::IsNotValid() const { return SdkExtensions::HasDuplicate(Values); }

}  // namespace scoop::sdk
