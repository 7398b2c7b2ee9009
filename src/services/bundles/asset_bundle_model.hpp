#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace scoop {

class AssetBundle;

// One bundle of the content server at one version, and its copy in the cache. The cache's files are named by digests.
struct AssetBundleModel {
    AssetBundleModel(std::string name, int versionCode, std::string group = {});

    std::string m_Name;
    std::string m_Group;
    std::string m_URL;
    int m_VersionCode = 0;
    // Expires when the bundle is unloaded.
    std::weak_ptr<const AssetBundle> m_AssetBundle;
    std::int64_t m_FileSize = 0;

    // Changes the address too.
    void SetVersion(int versionCode);
    // The last version that was downloaded, or -1.
    int GetLastAvailableVersionCode() const;
    void SaveLastAvailableVersionCode() const;

    static std::filesystem::path CacheFolder();
    std::filesystem::path GetCacheFormat() const;
    bool IsCached() const;
    // Removes every cached version of this name.
    void ClearCache() const;
};

}  // namespace scoop
