#pragma once

// Records that ask an editing tool for buttons that call a component's methods. Nothing reads them at run time.

#include "sdk/core/annotations/field_annotations.hpp"

namespace scoop::sdk {

// Methods and the captions of their buttons, paired by position. Without captions, each is its method's name.
struct ButtonInspectorList {
    ButtonInspectorList(NameList methodNames, NameList buttonNames)
        : MethodNames(std::move(methodNames)), ButtonNames(std::move(buttonNames)) {}
    explicit ButtonInspectorList(const NameList& methodNames) : ButtonInspectorList(methodNames, methodNames) {}
    template <std::convertible_to<std::string>... Name>
        requires(sizeof...(Name) >= 1 && sizeof...(Name) <= 3)
    explicit ButtonInspectorList(Name... methodNames) : ButtonInspectorList(NameList{std::string(methodNames)...}) {}

    NameList MethodNames;
    NameList ButtonNames;
};

using BaseButtonAttribute = ButtonInspectorList;

// What the buttons pass to their methods.
enum class ButtonArgument { None, String, Object, Vector3, Vector2Int, Toggle, Float, FloatSlider };

template <ButtonArgument>
struct ButtonAttributeWith : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
};
using MyButtonAttribute = ButtonAttributeWith<ButtonArgument::None>;
using MyButtonStringAttribute = ButtonAttributeWith<ButtonArgument::String>;
using MyButtonObjectAttribute = ButtonAttributeWith<ButtonArgument::Object>;
using MyButtonVector3Attribute = ButtonAttributeWith<ButtonArgument::Vector3>;
using MyButtonVector2IntAttribute = ButtonAttributeWith<ButtonArgument::Vector2Int>;
using MyButtonToggleAttribute = ButtonAttributeWith<ButtonArgument::Toggle>;
using MyButtonFloatAttribute = ButtonAttributeWith<ButtonArgument::Float>;
using MyButtonFloatSliderAttribute = ButtonAttributeWith<ButtonArgument::FloatSlider>;

// Passes a whole number, offered as an enumeration's members if one is named.
struct MyButtonIntAttribute : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
    MyButtonIntAttribute(BaseButtonAttribute buttons, const EnumTypeName& enumType)
        : BaseButtonAttribute(std::move(buttons)), enumList(enumType) {}

    std::optional<EnumList> enumList;
};

// Passes a page number, bounded by a list's size or by a count.
struct MyButtonIntPageSelectAttribute : BaseButtonAttribute {
    MyButtonIntPageSelectAttribute(BaseButtonAttribute buttons, std::string nameOfListOrCountProperty)
        : BaseButtonAttribute(std::move(buttons)), NameOfListOrCountProperty(std::move(nameOfListOrCountProperty)) {}

    std::string NameOfListOrCountProperty;
};

// Numbers with their captions; empty for an enumeration that is not found.
struct IntPresets {
    IntPresets(std::string prefix, std::vector<int> parameters, NameList names)
        : Prefix(std::move(prefix)), Parameter(std::move(parameters)), Names(std::move(names)) {}
    explicit IntPresets(const EnumList& members) : Parameter(members.Values), Names(members.Names) {}

    std::string Prefix;
    std::vector<int> Parameter;
    NameList Names;
};

// One button for each preset.
struct MyButtonIntParameterPresetAttribute : BaseButtonAttribute, IntPresets {
    MyButtonIntParameterPresetAttribute(const std::string& methodName, std::string prefix, std::vector<int> parameters,
                                        NameList names = {})
        : BaseButtonAttribute(methodName), IntPresets(std::move(prefix), std::move(parameters), std::move(names)) {}
    MyButtonIntParameterPresetAttribute(const std::string& methodName, const EnumTypeName& enumType)
        : BaseButtonAttribute(methodName), IntPresets(EnumList(enumType)) {}
    MyButtonIntParameterPresetAttribute(const std::string& methodName, const EnumTable& enumType)
        : BaseButtonAttribute(methodName), IntPresets(EnumList(enumType)) {}
};

// One button for each number of a range.
struct MyButtonRangeAttribute : BaseButtonAttribute {
    MyButtonRangeAttribute(int from, int to, const std::string& methodName, NameList names = {},
                           std::string prefix = {}, std::string label = {})
        : MyButtonRangeAttribute({}, from, to, methodName, std::move(names), std::move(prefix), std::move(label)) {}
    MyButtonRangeAttribute(std::vector<int> colors, int from, int to, const std::string& methodName,
                           NameList names = {}, std::string prefix = {}, std::string label = {})
        : BaseButtonAttribute(methodName),
          From(from),
          To(to),
          Prefix(std::move(prefix)),
          Names(std::move(names)),
          Colors(std::move(colors)),
          Label(std::move(label)) {}

    int From, To;
    std::string Prefix;
    NameList Names;
    std::vector<int> Colors;
    std::string Label;
};

// Toggles on the field itself: one with two texts, or one for each member.
struct MyButtonToggleSelfAttribute {
    std::string WhenOn, WhenOff;
};
struct MyButtonToggleEnumSelfAttribute : IntPresets {
    explicit MyButtonToggleEnumSelfAttribute(const EnumTable& enumType) : IntPresets(EnumList(enumType)) {}
};

}  // namespace scoop::sdk
