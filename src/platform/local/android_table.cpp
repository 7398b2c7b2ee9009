/*
 * Answers calls into Android's Java classes from a map of functions, keyed by owner and then by
 * member. A fixed value is wrapped in a function as well, so Field and Call both come down to Find
 * and one function call. Rows are chained by name: the AndroidObject that one row returns names
 * the owner of the next rows, as from the activity to its package manager to the package's
 * details.
 */
#include "platform/local/android_table.hpp"

#include "platform/device.hpp"

namespace scoop::platform {

AndroidTable::AndroidTable() {
    // Computed, so that each call reads the setting afresh; Set would freeze the value it had at
    // construction.
    Compute("android.os.Build$VERSION", "SDK_INT", [](const auto&) { return Settings().androidApiLevel; });

    Compute(kActivity, "getPackageName", [](const auto&) { return Settings().appId; });
    Set(kActivity, "getPackageManager", AndroidObject{kPackageManager});
    Set("android.content.pm.PackageManager$PackageInfoFlags", "of", AndroidObject{"packageInfoFlags"});
    Set(kPackageManager, "getPackageInfo", AndroidObject{kPackageInfo});
    Compute(kPackageInfo, "versionCode", [](const auto&) { return Settings().appVersionCode; });
    Set(kPackageInfo, "signatures", std::vector<AndroidObject>());
    Set(kPackageInfo, "signingInfo", AndroidObject{kSigningInfo});
    Set(kSigningInfo, "getApkContentsSigners", std::vector<AndroidObject>());

    Set(kActivity, "getContentResolver", AndroidObject{"contentResolver"});
    Compute("android.provider.Settings$Secure", "getString", [](const std::vector<AndroidValue>& arguments) {
        // The key is the last argument, after the content resolver. Another key, or no arguments,
        // gets an empty value.
        const bool asksForId = !arguments.empty() && arguments.back().As<std::string>() == "android_id";
        return asksForId ? AndroidValue(Device().UniqueId()) : AndroidValue();
    });

    Set("app.platform.MemoryCheck", "instance", AndroidObject{"memoryCheck"});
    Compute("memoryCheck", "GetAndroidRemainMemory", [](const auto&) { return Device().FreeMemoryMb(); });
}

void AndroidTable::Set(const std::string& owner, const std::string& member, AndroidValue value) {
    Compute(owner, member, [value = std::move(value)](const auto&) { return value; });
}

void AndroidTable::Compute(const std::string& owner, const std::string& member, Answer answer) {
    // Replaces an earlier row for the same member, and creates the owner if it has no row yet.
    m_Owners[owner][member] = std::move(answer);
}

AndroidValue AndroidTable::Field(const AndroidObject& owner, const std::string& name) const {
    return Find(owner, name)({});
}

AndroidValue AndroidTable::Call(const AndroidObject& owner, const std::string& method,
                                const std::vector<AndroidValue>& arguments) {
    return Find(owner, method)(arguments);
}

void AndroidTable::RequestPermission(const std::string& permission) {
    permissionRequests.push_back(permission);
    if (grantsPermissions) m_Granted.insert(permission);
}

// The reference points into the table, so an answer must not replace or remove its own row while
// it runs.
const AndroidTable::Answer& AndroidTable::Find(const AndroidObject& owner, const std::string& member) const {
    if (!m_Owners.contains(owner.name)) throw AndroidError("There is no class " + owner.name);
    const auto& members = m_Owners.at(owner.name);
    if (!members.contains(member)) throw AndroidError(owner.name + " has no member " + member);
    return members.at(member);
}

}  // namespace scoop::platform
