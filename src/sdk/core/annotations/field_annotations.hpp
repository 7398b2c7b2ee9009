#pragma once

// Records that tell an editing tool how to show a field: as a member of an enumeration, under a title, or only on a
// condition. Nothing reads them at run time.

#include <optional>
#include <variant>

#include "engine/core/component.hpp"
#include "sdk/core/annotations/enum_list.hpp"

namespace scoop::sdk {

using NameList = std::vector<std::string>;
// What another field is compared with; an enumeration's member is its number.
using CompareValue = std::variant<bool, int, float, std::string>;
using CompareValueList = std::vector<CompareValue>;
// One slot for each type named. That of NONE or of an empty name is empty.
using EnumSlots = std::vector<std::optional<sdk::EnumList>>;

EnumSlots MakeEnumSlots(const std::vector<EnumTypeName>& typeNames);

enum class EnumFindBy { BuiltInEnumType, Name };

struct PelkoPropertyAttribute {
    int LabelColor = -1;
};

// A whole number shown as a member of one or several enumerations.
struct IndexAsEnumAttribute : PelkoPropertyAttribute {
    explicit IndexAsEnumAttribute(const EnumTypeName& enumTypeName, int color = -1)
        : IndexAsEnumAttribute(enumTypeName, false, color) {}
    IndexAsEnumAttribute(const EnumTypeName& enumTypeName, bool disable, int color = -1)
        : PelkoPropertyAttribute{color}, EnumList{sdk::EnumList(enumTypeName)}, Disable(disable) {}
    // NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.UninitializedObject): the base's braces set LabelColor.
    explicit IndexAsEnumAttribute(const std::vector<EnumTypeName>& enumTypeNames, int color = -1)
        : PelkoPropertyAttribute{color}, EnumList(MakeEnumSlots(enumTypeNames)) {}

    EnumSlots EnumList;
    bool Disable = false;
};
struct IndexAsEnumKelvoSdkAttribute : IndexAsEnumAttribute {
    using IndexAsEnumAttribute::IndexAsEnumAttribute;
};

struct SingleEnumAttribute : PelkoPropertyAttribute {
    explicit SingleEnumAttribute(const EnumTypeName& enumTypeName, int color = -1)
        : PelkoPropertyAttribute{color}, EnumList(enumTypeName) {}

    sdk::EnumList EnumList;
};
// A whole number as a set of flags; a ReactiveInt as a member, and as flags.
struct IndexAsEnumFlagAttribute : SingleEnumAttribute {
    using SingleEnumAttribute::SingleEnumAttribute;
};
struct IntRxAsEnumAttribute : SingleEnumAttribute {
    using SingleEnumAttribute::SingleEnumAttribute;
};
struct IntRxAsEnumFlagAttribute : SingleEnumAttribute {
    using SingleEnumAttribute::SingleEnumAttribute;
};

// In these two, another field names the enumeration.
struct IndexAsEnumFromPropertyAttribute : PelkoPropertyAttribute {
    explicit IndexAsEnumFromPropertyAttribute(std::string propertyToCheck)
        : PropertyToCheck(std::move(propertyToCheck)) {}

    std::string PropertyToCheck;
};
struct IndexByBuiltInEnumAttribute : PelkoPropertyAttribute {
    explicit IndexByBuiltInEnumAttribute(std::string propertyToCheck,
                                         sdk::EnumFindBy findBy = sdk::EnumFindBy::BuiltInEnumType, int color = -1)
        : PelkoPropertyAttribute{color}, PropertyToCheck(std::move(propertyToCheck)), EnumFindBy(findBy) {}

    std::string PropertyToCheck;
    sdk::EnumFindBy EnumFindBy;
};

// The n-th enumeration applies while another field equals the n-th value. These forms take a colour and ignore it.
struct IndexAsEnumConditionAttribute : PelkoPropertyAttribute {
    IndexAsEnumConditionAttribute(std::string propertyToCheck, CompareValueList compareValue,
                                  const std::vector<EnumTypeName>& enumType, int color = -1)
        : PropertyToCheck(std::move(propertyToCheck)),
          CompareValues(std::move(compareValue)),
          EnumLists(MakeEnumSlots(enumType)) {}

    std::string PropertyToCheck;
    CompareValueList CompareValues;
    EnumSlots EnumLists;
};
struct IndexAsEnumConditionBaseAttribute : PelkoPropertyAttribute {
    std::string PropertyToCheck;
    CompareValueList CompareValues;
    EnumSlots EnumList;
};
struct IndexAsEnumMultipleAttribute : IndexAsEnumConditionBaseAttribute {
    IndexAsEnumMultipleAttribute(CompareValueList compareValue, const std::vector<EnumTypeName>& correspondEnumTypes,
                                 std::string propertyToCheck, int color = -1)
        : IndexAsEnumConditionBaseAttribute{
              {}, std::move(propertyToCheck), std::move(compareValue), MakeEnumSlots(correspondEnumTypes)} {}
};
struct IndexAsEnumFlagConditionAttribute : IndexAsEnumMultipleAttribute {
    using IndexAsEnumMultipleAttribute::IndexAsEnumMultipleAttribute;
};
struct IndexAsEnumMultipleNameAttribute : IndexAsEnumConditionBaseAttribute {
    IndexAsEnumMultipleNameAttribute(CompareValueList compareValue, const NameList& prefix,
                                     const std::vector<int>& take, std::string propertyToCheck, int color = -1);
};

struct EditEnumPointAttribute : PelkoPropertyAttribute {
    explicit EditEnumPointAttribute(int valueIndex, std::string pointPropertyName = "point")
        : ValueIndex(valueIndex), PointPropertyName(std::move(pointPropertyName)) {}

    int ValueIndex;
    std::string PointPropertyName;
};
struct IndexParam : PelkoPropertyAttribute {
    explicit IndexParam(std::string indexPropertyName) : IndexPropertyName(std::move(indexPropertyName)) {}

    std::string IndexPropertyName;
};

// Markers.
struct IntStringAsEnumKeyAttribute : PelkoPropertyAttribute {};
struct DisplayStringAsLabelAttribute : PelkoPropertyAttribute {};
struct DisplayAsDisableAttribute : PelkoPropertyAttribute {};
struct SplitHeaderAttribute {};
struct ExposedDataAssetAttribute {};

// The titles of an array's elements: one of their fields, or the member for their index or for their key field.
struct ElementCaptionAttribute {
    std::string varName;
};
struct ElementCaptionKelvoSdkAttribute {
    std::string varName;
};
struct ElementCaptionByNameAttribute {
    std::string KeyVarName;
};
struct ArrayElementIndexTitleAttribute2 {
    explicit ArrayElementIndexTitleAttribute2(const EnumTypeName& builtInEnumType) : enumList(builtInEnumType) {}

    EnumList enumList;
};
// A field's name, or the names that lead to it, which are joined with ".".
struct FieldPath {
    FieldPath(const char* name) : text(name) {}
    FieldPath(std::string name) : text(std::move(name)) {}
    FieldPath(const NameList& names);

    std::string text;
};
struct ArrayElementIndexTitleAttribute {
    ArrayElementIndexTitleAttribute(const FieldPath& elementTitleKeyVar, const EnumTypeName& builtInEnumType,
                                    const std::optional<FieldPath>& indexName = {})
        : KeyVarName(elementTitleKeyVar.text), EnumList(builtInEnumType) {
        if (indexName) IndexVarName = indexName->text;
    }

    std::string KeyVarName;
    std::optional<std::string> IndexVarName;
    sdk::EnumList EnumList;
};

// Layout and labels.
struct InLineAttribute {
    // One to three sibling fields, which share the field's line.
    NameList RelativePropertyNames;
    float FirstElementWidth = -1;
};
struct LabelColorAttribute {
    float R = 0.5f, G = 0.5f, B = 0.5f;
    std::optional<std::string> AddName;
};
struct LabelHeaderAttribute {
    std::string text;
    float R = 0.5f, G = 0.5f, B = 0.5f;
};

// Shows a field while another holds one of the values or, with no values, while that is set.
struct ShowWhenAttribute {
    explicit ShowWhenAttribute(std::string propertyToCheck, CompareValueList compareValue = {}, bool reverse = false,
                               bool enable = true)
        : PropertyToCheck(std::move(propertyToCheck)),
          CompareValues(std::move(compareValue)),
          Reverse(reverse),
          Enable(enable) {}
    template <std::convertible_to<CompareValue> Value>
    ShowWhenAttribute(std::string propertyToCheck, Value compareValue, bool reverse = false, bool enable = true)
        : ShowWhenAttribute(std::move(propertyToCheck), CompareValueList{compareValue}, reverse, enable) {}

    // Whether the field is shown while the watched one has that value.
    bool Shows(const CompareValue& watched) const;

    std::string PropertyToCheck;
    CompareValueList CompareValues;
    bool Reverse;
    bool Enable;
};

// The field's label is the n-th while the watched field equals the n-th condition.
struct ConditionLabelAttribute {
    std::string PropertyToCheck;
    CompareValueList Conditions;
    NameList Labels;
};

enum class SampleState { None, Idle, Play };

// An example of ShowWhenAttribute.
class ShowWhenSample : public Component {
public:
    static inline const ShowWhenAttribute kRoamRangeShown{"Roams"};
    static inline const ShowWhenAttribute kIdleTimeShown{
        "NextState", CompareValueList{static_cast<int>(SampleState::Idle), static_cast<int>(SampleState::Play)}};

    bool Roams = false;
    float RoamRange = 5;
    SampleState NextState = SampleState::None;
    float IdleTime = 5;
};

}  // namespace scoop::sdk
