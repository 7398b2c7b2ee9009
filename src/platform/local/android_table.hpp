#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/android_bridge.hpp"

namespace scoop::platform {

// The bridge as a table of answers by owner and member. As shipped it knows the API level, the activity, the package
// (with no signatures), the device's identifier and the memory plug-in. A class exists once it has a row.
class AndroidTable final : public AndroidBridge {
public:
    using Answer = std::function<AndroidValue(const std::vector<AndroidValue>& arguments)>;

    // The owners that the shipped rows hand out.
    static constexpr const char* kActivity = "activity";
    static constexpr const char* kPackageManager = "packageManager";
    static constexpr const char* kPackageInfo = "packageInfo";
    static constexpr const char* kSigningInfo = "signingInfo";

    AndroidTable();

    void AddClass(const std::string& name) { m_Owners[name]; }
    void RemoveClass(const std::string& name) { m_Owners.erase(name); }
    // A field or a method with a fixed or a computed answer.
    void Set(const std::string& owner, const std::string& member, AndroidValue value);
    void Compute(const std::string& owner, const std::string& member, Answer answer);

    bool grantsPermissions = true;
    std::vector<std::string> permissionRequests;

    bool HasClass(const std::string& name) const override { return m_Owners.contains(name); }
    AndroidObject CurrentActivity() const override { return {kActivity}; }
    AndroidValue Field(const AndroidObject& owner, const std::string& name) const override;
    AndroidValue Call(const AndroidObject& owner, const std::string& method,
                      const std::vector<AndroidValue>& arguments = {}) override;
    bool HasPermission(const std::string& permission) const override { return m_Granted.contains(permission); }
    void RequestPermission(const std::string& permission) override;

private:
    const Answer& Find(const AndroidObject& owner, const std::string& member) const;

    std::map<std::string, std::map<std::string, Answer>> m_Owners;
    std::set<std::string> m_Granted;
};

}  // namespace scoop::platform
