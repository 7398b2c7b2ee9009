/*
 * Works out where one version of a bundle lives on the server and in the cache. SetVersion derives
 * the address, and the cache path follows from it, so a change of version moves both. The last
 * good version is kept in the preferences under the bundle's name, apart from the files.
 */
#include "services/bundles/asset_bundle_model.hpp"

#include <fmt/format.h>

#include "content/config/build_configs.hpp"
#include "foundation/utils/digest_utils.hpp"
#include "platform/files.hpp"
#include "platform/http.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"
#include "services/bundles/asset_bundle.hpp"

namespace scoop {

namespace {

// The game reports itself as an Android one on every system.
constexpr char kPlatformFolder[] = "Android";

std::string VersionKey(const std::string& name) { return "last_version_" + name; }

}  // namespace

AssetBundleModel::AssetBundleModel(std::string name, int versionCode, std::string group)
    : m_Name(std::move(name)), m_Group(std::move(group)) {
    SetVersion(versionCode);
}

void AssetBundleModel::SetVersion(int versionCode) {
    m_VersionCode = versionCode;
    const std::string group = m_Group.empty() ? "" : platform::UrlEscape(m_Group) + "/";
    // For config version 12, bundle version 3 and the name ui without a group, the path is
    // v_12/v_12_3/Android/ui.
    m_URL = fmt::format("{0}/v_{1}/v_{1}_{2}/{3}/{4}{5}", platform::Settings().contentServerUrl,
                        BuildConfigs::NullableInstance()->CONFIG_VERSION, versionCode, kPlatformFolder, group,
                        platform::UrlEscape(m_Name));
}

int AssetBundleModel::GetLastAvailableVersionCode() const { return platform::Prefs().GetInt(VersionKey(m_Name), -1); }

void AssetBundleModel::SaveLastAvailableVersionCode() const {
    platform::Prefs().SetInt(VersionKey(m_Name), m_VersionCode);
    platform::Prefs().Save();
}

std::filesystem::path AssetBundleModel::CacheFolder() { return platform::DataFolder() / "bundles"; }

std::filesystem::path AssetBundleModel::GetCacheFormat() const {
    // One folder per name and one file per address, which lets ClearCache work by deleting the
    // folder.
    return CacheFolder() / MyUtils::Md5Sum(m_Name) / MyUtils::Md5Sum(m_URL);
}

bool AssetBundleModel::IsCached() const {
    // Both must hold, since the saved number remains when the files are deleted.
    return GetLastAvailableVersionCode() == m_VersionCode && std::filesystem::exists(GetCacheFormat());
}

void AssetBundleModel::ClearCache() const { std::filesystem::remove_all(GetCacheFormat().parent_path()); }

}  // namespace scoop
