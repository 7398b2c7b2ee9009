/*
 * Keeps the list of known bundles and loads assets out of the ones in memory. InitListAssets must
 * run first: it names the wanted bundles and versions, and the download routines then fill them.
 * The asset loaders find their bundle through BundleOf and hand it to LoadFrom, which gives an
 * empty asset when the bundle is not loaded. Loaded bundles are owned by m_InMemory, while the
 * models in m_ListAB only watch them.
 */
#include "services/bundles/asset_bundle_manager.hpp"

#include "data/db_helper.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/template.hpp"
#include "engine/render/image.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/text.hpp"
#include "foundation/application_config.hpp"
#include "foundation/text/string_utils.hpp"
#include "services/bundles/asset_bundle.hpp"
#include "services/bundles/asset_bundle_model.hpp"

namespace scoop {

namespace {

// The member pointer picks the kind of asset. RunCallback keeps a DataError from reaching the
// caller, and asset then still holds its empty value.
template <class Asset>
Asset LoadFrom(const std::shared_ptr<const AssetBundle>& bundle, Asset (AssetBundle::*load)(const std::string&) const,
               const std::string& name) {
    Asset asset;
    if (bundle) RunCallback("loading from a bundle", [&] { asset = ((*bundle).*load)(name); });
    return asset;
}

}  // namespace

AssetBundleManager& AssetBundleManager::getInstance() {
    return FindInstance() ? *instance : InstanceOrLoad(kTemplate, "AssetBundleManager");
}

void AssetBundleManager::Awake() {
    if (ClaimInstance()) GetNode().SetName("AssetBundleManager");
}

void AssetBundleManager::Start() {
    IS_DOWNLOADED = false;
    m_PanelDownload->SetActive(false);
}

std::string AssetBundleManager::GetBundleNameHero(const std::string& heroNameCode) {
    return StringUtils::ToLower(heroNameCode);
}

bool AssetBundleManager::CheckNeedDownloadAssets() {
    return ApplicationConfig::USE_ASSET_BUNDLE && !ApplicationConfig::TEST_ASSETBUNDLE_LOCAL;
}

bool AssetBundleManager::CheckCanUpdateByAssetBundle() const {
    return !ApplicationConfig::USE_ASSET_BUNDLE && m_CanUpdateByAssetBundle;
}

// The saved version numbers stay in the preferences, but IsCached also wants the file, so a bundle
// is downloaded again when it is next wanted.
void AssetBundleManager::ClearCaches() { std::filesystem::remove_all(AssetBundleModel::CacheFolder()); }

Template AssetBundleManager::LoadUIAsset(const std::string& name) const {
    return LoadFrom(BundleOf(ASSET_UI), &AssetBundle::LoadTemplate, name);
}

Picture AssetBundleManager::LoadImageAsset(const std::string& name) const {
    return LoadFrom(BundleOf(ASSET_IMAGES), &AssetBundle::LoadPicture, name);
}

AudioClip AssetBundleManager::LoadAudioAsset(const std::string& name) const {
    return LoadFrom(BundleOf(ASSET_AUDIO), &AssetBundle::LoadSound, name);
}

Template AssetBundleManager::LoadLevelDesignAsset(const std::string& name) const {
    return LoadFrom(BundleOf(ASSET_LEVELDESIGN), &AssetBundle::LoadTemplate, name);
}

Picture AssetBundleManager::LoadHeroImage(const std::string& heroNameCode, const std::string& imageName) const {
    return LoadFrom(BundleOf(GetBundleNameHero(heroNameCode)), &AssetBundle::LoadPicture, imageName);
}

Template AssetBundleManager::LoadHeroAsset(const std::string& heroNameCode, const std::string& assetName) const {
    return LoadDependent(GetBundleNameHero(heroNameCode), assetName);
}

Template AssetBundleManager::LoadBossAsset(const std::string& bossNameCode) const {
    // With the default m_ActNumber of 7 this tries boss_act_2 to boss_act_7, and the first bundle
    // that has the boss wins.
    for (int act = 2; act <= m_ActNumber; ++act)
        if (Template boss = LoadDependent(GetBundleNameBossAct(act), bossNameCode)) return boss;
    return {};
}

Template AssetBundleManager::LoadDependent(const std::string& bundle, const std::string& name) const {
    return IsAssetLoaded(ASSET_DEPENDENCE) ? LoadFrom(BundleOf(bundle), &AssetBundle::LoadTemplate, name) : Template();
}

bool AssetBundleManager::IsAssetLoaded(const std::string& name) const { return BundleOf(name) != nullptr; }

std::shared_ptr<const AssetBundle> AssetBundleManager::BundleOf(const std::string& name) const {
    const auto model = m_ListAB.find(name);
    // The lock gives null once the last holder has let go. A bundle the manager has dropped is
    // still found here while someone else holds it, but not by GetLoadedBundle.
    return model == m_ListAB.end() ? nullptr : model->second->m_AssetBundle.lock();
}

std::shared_ptr<const AssetBundle> AssetBundleManager::GetLoadedBundle(const std::string& name) const {
    const auto bundle = m_InMemory.find(name);
    return bundle == m_InMemory.end() ? nullptr : bundle->second;
}

void AssetBundleManager::InitListAssets(bool forDownloadAsync, bool isAdditionalAsset) {
    IS_FORCE_UPDATE = DBHelper::GetConfigInt("force_update_bundle", 0) > 0;
    m_IsDownloadAsync = forDownloadAsync;
    m_ListABDownload.clear();
    if (!isAdditionalAsset) {
        // The map is the manager's hold on the bundles, so clearing it unloads what no one else
        // keeps.
        m_InMemory.clear();
        m_ListAB.clear();
        // The scene bundle comes last, so in an ordered download the three bundles IsHeldBack asks
        // for have had their turn. A bundle without a version setting gets version 1.
        for (const std::string name : {ASSET_DEPENDENCE, ASSET_LEVELDESIGN, ASSET_ENEMY, ASSET_WEAPON, ASSET_UI,
                                       ASSET_IMAGES, ASSET_AUDIO, ASSET_SCENE})
            m_ListABDownload.push_back(
                std::make_shared<AssetBundleModel>(name, DBHelper::GetConfigInt(name + "_version", 1)));
    }
    // Ends up true only if each listed bundle is cached; an empty list leaves it true.
    m_HasCache = true;
    for (const Model& model : m_ListABDownload) {
        m_ListAB[model->m_Name] = model;
        m_HasCache &= model->IsCached();
    }
}

}  // namespace scoop
