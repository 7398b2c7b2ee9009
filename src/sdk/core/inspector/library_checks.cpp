#include "sdk/core/inspector/library_checks.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/android_bridge.hpp"
#include "sdk/core/inspector/kelvo_sdk_inspector.hpp"

namespace scoop::sdk {
namespace {

using platform::Android;
using platform::AndroidValue;

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... arguments) {
    KelvoSdkInspector::LogInfo(fmt::format(format, std::forward<Args>(arguments)...));
}

AndroidValue getAndroidContext() {
    try {
        return Android().CurrentActivity();
    } catch (const platform::AndroidError&) {
        return {};
    }
}

bool IsClassesNameExisted(const std::vector<std::string>& names) {
    try {
        return std::ranges::all_of(names, [](const std::string& name) { return Android().HasClass(name); });
    } catch (const platform::AndroidError&) {
        return false;
    }
}

bool FieldHolds(const std::string& owner, const ClassFieldRequireData& field) {
    using Form = ClassFieldRequireData::Form;
    if (field.form == Form::Unusable) throw std::runtime_error(field.name + " is neither a field's name nor an object");
    if (field.form == Form::Object)
        Note("IsClassesExistedFields: {}, name: {}, type: {}", owner, field.name, field.type);
    const AndroidValue value = Android().Field({owner}, field.name);
    if (field.type.empty()) Note("IsClassesExistedFields: {} , {} , {}", owner, field.name, TruthText(value.IsNull()));
    if (value.IsNull()) return false;
    if (field.type == "string") return !value.As<std::string>().empty();
    if (field.type == "bool") return value.As<bool>();
    if (field.type == "int") return value.As<int>() != 0;
    return true;
}

bool MethodAnswers(const std::string& owner, const ClassMethodRequireData& method) {
    const auto note = [&](bool last) {
        Note("IsClassesExistedMethods: {} , {} , {} , {}", owner, method.name, TruthText(method.requireContext),
             TruthText(last));
    };
    note(method.isBool);
    std::vector<AndroidValue> arguments;
    if (method.requireContext) arguments.push_back(getAndroidContext());
    bool outcome = false;
    try {
        const AndroidValue answer = Android().Call({owner}, method.name, arguments);
        outcome = method.isBool ? answer.As<bool>() : !answer.IsNull();
    } catch (const std::exception& error) {
        if (method.requireContext) throw;
        Note("IsClassesExistedMethods err: {}", error.what());
    }
    note(outcome);
    return outcome;
}

bool ClassPasses(const ClassRequireData& required) {
    std::vector<std::string> fieldNames;
    fieldNames.reserve(required.fields.size());
    for (const auto& field : required.fields) fieldNames.push_back(field.name);
    Note("IsClassesExistedFields: {} , {}", required.name, fmt::join(fieldNames, ","));
    return Android().HasClass(required.name) &&
           std::ranges::all_of(required.fields, [&](const auto& field) { return FieldHolds(required.name, field); }) &&
           std::ranges::all_of(required.methods, [&](const auto& call) { return MethodAnswers(required.name, call); });
}

bool IsClassesExistedFields(const std::vector<ClassRequireData>& classes) {
    try {
        return std::ranges::all_of(classes, ClassPasses);
    } catch (const std::exception& error) {
        Note("IsClassesExistedMethods err: {}", error.what());
        return false;
    }
}

bool IsPresent(const LibRequiredData& lib) {
    if (!lib.classes.empty()) return IsClassesExistedFields(lib.classes);
    if (lib.classesName.empty()) return false;
    const bool resolves = IsClassesNameExisted(lib.classesName);
    return lib.classesNameXOR.empty() ? resolves : resolves != IsClassesNameExisted(lib.classesNameXOR);
}

}  // namespace

LibRequiredDataValidateResult validateRequireLib(const LibRequiredData& lib) {
    LibRequiredDataValidateResult result{lib.name, IsPresent(lib)};
    for (const LibRequiredData& dependency : lib.deps) result.deps.push_back(validateRequireLib(dependency));
    return result;
}

}  // namespace scoop::sdk
