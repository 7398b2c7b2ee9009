#pragma once

// The list of the Android libraries that an application must carry, and the verdicts on it.

#include <string>
#include <vector>

namespace scoop::sdk {

// A static field that must hold something: a "string" that is not empty, a true "bool", an "int" other than 0, or for
// any other type an object. In the list, a bare name stands for one with no type.
struct ClassFieldRequireData {
    enum class Form { Name, Object, Unusable };

    std::string name;
    std::string type;
    Form form = Form::Object;
};

// A static method that must answer true (isBool) or an object. With requireContext it takes the current activity.
struct ClassMethodRequireData {
    std::string name;
    bool requireContext = false;
    bool isBool = false;
};

struct ClassRequireData {
    std::string name;
    std::vector<ClassFieldRequireData> fields;
    std::vector<ClassMethodRequireData> methods;
};

struct LibRequiredData {
    std::string name;
    // All must resolve; with a second set, exactly one of the two sets must.
    std::vector<std::string> classesName, classesNameXOR;
    // If there are any, they alone decide.
    std::vector<ClassRequireData> classes;
    std::vector<LibRequiredData> deps;

    // Keys match in any letter case, and unknown ones are ignored. Throws for a text that is no such list.
    static std::vector<LibRequiredData> fromJSONArray(const std::string& json);
};

struct LibRequiredDataValidateResult {
    std::string Name;
    // Never depends on the dependencies' verdicts.
    bool IsValid = false;
    std::vector<LibRequiredDataValidateResult> deps;
};

// The fingerprints of one signing certificate, as lower-case pairs joined by ":".
struct SignatureInfo {
    std::string sha1, sha256;
};

}  // namespace scoop::sdk
