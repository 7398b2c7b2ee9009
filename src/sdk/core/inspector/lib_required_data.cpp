#include "sdk/core/inspector/lib_required_data.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace scoop::sdk {
namespace {

using nlohmann::json;

// Null when it is absent.
const json& Member(const json& object, std::string_view key) {
    static const json kAbsent;
    if (!object.is_object()) throw std::runtime_error(std::string("Expected an object, not ") + object.type_name());
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (auto member = object.begin(); member != object.end(); ++member)
        if (std::ranges::equal(member.key(), key, {}, lower, lower)) return member.value();
    return kAbsent;
}

template <class T>
T Read(const json& object, std::string_view key) {
    const json& value = Member(object, key);
    return value.is_null() ? T() : value.get<T>();
}

template <class T>
std::vector<T> ReadList(const json& array, T (*read)(const json&)) {
    if (!array.is_null() && !array.is_array())
        throw std::runtime_error(std::string("Expected an array, not ") + array.type_name());
    std::vector<T> list;
    for (const json& entry : array) list.push_back(read(entry));
    return list;
}

ClassFieldRequireData ReadField(const json& entry) {
    using Form = ClassFieldRequireData::Form;
    if (entry.is_string()) return {entry.get<std::string>(), "", Form::Name};
    if (!entry.is_object()) return {entry.dump(), "", Form::Unusable};
    return {Read<std::string>(entry, "name"), Read<std::string>(entry, "type")};
}

ClassMethodRequireData ReadMethod(const json& entry) {
    return {Read<std::string>(entry, "name"), Read<bool>(entry, "requireContext"), Read<bool>(entry, "isBool")};
}

ClassRequireData ReadClass(const json& entry) {
    return {Read<std::string>(entry, "name"), ReadList(Member(entry, "fields"), ReadField),
            ReadList(Member(entry, "methods"), ReadMethod)};
}

LibRequiredData ReadLibrary(const json& entry) {
    using Names = std::vector<std::string>;
    return {Read<std::string>(entry, "name"), Read<Names>(entry, "classesName"), Read<Names>(entry, "classesNameXOR"),
            ReadList(Member(entry, "classes"), ReadClass), ReadList(Member(entry, "deps"), ReadLibrary)};
}

}  // namespace

std::vector<LibRequiredData> LibRequiredData::fromJSONArray(const std::string& text) {
    return ReadList(json::parse(text), ReadLibrary);
}

}  // namespace scoop::sdk
