/*
 * Builds the enumeration slots that annotations hold, in the order of the names given so that the
 * n-th slot matches the n-th compare value, and decides whether a conditional field is shown.
 */
#include "sdk/core/annotations/field_annotations.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace scoop::sdk {

EnumSlots MakeEnumSlots(const std::vector<EnumTypeName>& typeNames) {
    EnumSlots slots;
    for (const EnumTypeName& name : typeNames)
        slots.push_back(name.none ? std::nullopt : std::optional(EnumList(name)));
    return slots;
}

IndexAsEnumMultipleNameAttribute::IndexAsEnumMultipleNameAttribute(CompareValueList compareValue,
                                                                   const NameList& prefix, const std::vector<int>& take,
                                                                   std::string propertyToCheck, int)
    : IndexAsEnumConditionBaseAttribute{{}, std::move(propertyToCheck), std::move(compareValue)} {
    // If `take` is shorter than `prefix`, at() throws std::out_of_range; surplus counts are
    // ignored.
    for (std::size_t slot = 0; slot < prefix.size(); ++slot)
        EnumList.emplace_back(sdk::EnumList(prefix[slot], take.at(slot)));
}

FieldPath::FieldPath(const NameList& names) : text(fmt::format("{}", fmt::join(names, "."))) {}

bool ShowWhenAttribute::Shows(const CompareValue& watched) const {
    const auto isSet = []<class T>(const T& value) { return value != T(); };
    // Variants are equal only when they hold the same type, so int 1 does not match bool true.
    // Without compare values, false, 0 and an empty string count as not set.
    const bool holds =
        CompareValues.empty() ? std::visit(isSet, watched) : std::ranges::count(CompareValues, watched) > 0;
    return holds != Reverse;
}

}  // namespace scoop::sdk
