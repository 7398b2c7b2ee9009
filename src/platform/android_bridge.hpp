#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace scoop::platform {

// A class, by its fully qualified name, or an object that the bridge handed out.
struct AndroidObject {
    std::string name;
};

// A missing class or member, or a value of another type than was asked for.
struct AndroidError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A field's value, an argument or a result. A byte array is a string.
struct AndroidValue : std::variant<std::monostate, bool, int, std::string, AndroidObject, std::vector<AndroidObject>> {
    using variant::variant;

    bool IsNull() const { return index() == 0; }

    template <class T>
    T As() const {
        if (const T* value = std::get_if<T>(this)) return *value;
        throw AndroidError(IsNull() ? "The value is null" : "The value has another type");
    }
};

// The way to Android's own classes. `Field` and `Call` reach static members through a class and others through an
// object, and throw AndroidError for what does not exist.
//
//     Android().Field({"android.os.Build$VERSION"}, "SDK_INT").As<int>()
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    virtual bool HasClass(const std::string& name) const = 0;
    virtual AndroidObject CurrentActivity() const = 0;
    virtual AndroidValue Field(const AndroidObject& owner, const std::string& name) const = 0;
    virtual AndroidValue Call(const AndroidObject& owner, const std::string& method,
                              const std::vector<AndroidValue>& arguments = {}) = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
};

AndroidBridge& Android();

}  // namespace scoop::platform
