#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/node.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/template.hpp"
#include "engine/render/picture.hpp"
#include "foundation/single_instance.hpp"
#include "platform/http.hpp"
#include "services/bundles/asset_bundle_model.hpp"

namespace scoop {

class AssetBundle;
class Image;
class Text;

// Downloads bundles from the content server, keeps them in the cache by version, and loads assets from them. When the
// wanted version cannot be had it falls back on the last one that could. The game ships with bundles switched off.
class AssetBundleManager : public SingleInstance<AssetBundleManager> {
public:
    // Gets the failed request's answer, or null when no request was made.
    using FailureHandler = std::function<void(const platform::HttpResponse*)>;

    static constexpr char kTemplate[] = "Prefabs/Manager/AssetBundleManager";
    static constexpr char ASSET_LEVELDESIGN[] = "leveldesign";
    static constexpr char ASSET_HERO_SHARE[] = "hero_share";
    static constexpr char ASSET_ENEMY[] = "enemy";
    static constexpr char ASSET_WEAPON[] = "weapon";
    static constexpr char ASSET_UI[] = "ui";
    static constexpr char ASSET_IMAGES[] = "images";
    static constexpr char ASSET_SCENE[] = "scene";
    static constexpr char ASSET_AUDIO[] = "audio";
    static constexpr char ASSET_DEPENDENCE[] = "dependence";

    static AssetBundleManager& getInstance();
    static std::string GetBundleNameBossAct(int act) { return "boss_act_" + std::to_string(act); }
    static std::string GetBundleNameAct(int act) { return "act_" + std::to_string(act); }
    static std::string GetBundleNameHero(const std::string& heroNameCode);
    static bool CheckNeedDownloadAssets();
    static void ClearCaches();

    // Each is empty when its bundle is not loaded or lacks the asset, and after logging the error for a damaged one.
    Template LoadUIAsset(const std::string& name) const;
    Picture LoadImageAsset(const std::string& name) const;
    AudioClip LoadAudioAsset(const std::string& name) const;
    Template LoadLevelDesignAsset(const std::string& name) const;
    Picture LoadHeroImage(const std::string& heroNameCode, const std::string& imageName) const;
    // These also need the "dependence" bundle.
    Template LoadEnemyAsset(const std::string& name) const { return LoadDependent(ASSET_ENEMY, name); }
    Template LoadWeaponAsset(const std::string& name) const { return LoadDependent(ASSET_WEAPON, name); }
    Template LoadHeroAsset(const std::string& heroNameCode, const std::string& assetName) const;
    Template LoadBossAsset(const std::string& bossNameCode) const;

    bool IsAssetLoaded(const std::string& name) const;
    std::shared_ptr<const AssetBundle> GetLoadedBundle(const std::string& name) const;
    bool CheckCanUpdateByAssetBundle() const;

    // Makes the download list; no bundle is an additional one.
    void InitListAssets(bool forDownloadAsync, bool isAdditionalAsset);
    // These two make the list and check its size, ending in m_OnPrepareSuccess or m_OnPrepareFail.
    void DownloadCommonAssets();
    void DownloadAdditionalAssets();
    // They ask for the bundles' sizes one by one and all at once.
    void PrepareDownloadAssets(std::function<void(bool)> onPrepareComplete);
    void PrepareDownloadAssetsMultiThread(std::function<void(bool)> onPrepareComplete);
    // One after another, ending in m_OnDownloadComplete or m_OnDownloadFail.
    void StartDownloadAssets(float delay);
    // All at once, without falling back.
    void StartDownloadMultiTask();
    // In the background, where a bundle that fails is skipped.
    void StartDownloadAsync();
    void StartDownloadSingleBundle(const std::string& name, FailureHandler onFail, Action onSuccess);

    void Awake() override;
    void Start() override;

    bool IS_DOWNLOADED = false;
    bool DOWNLOAD_ASYNC_FIRST_TIME = true;
    bool DOWNLOAD_MULTI_TASK = false;
    bool IS_LOCAL_HOST = false;
    bool SHOW_UI_DOWNLOAD = false;
    bool IS_FORCE_UPDATE = false;
    bool m_CanUpdateByAssetBundle = true;
    bool m_HasCache = false;
    int m_ActNumber = 7;
    // A download that brings no byte for this many seconds has stalled.
    float m_TimeCheckOffline = 10;
    std::int64_t m_TotalDownloadBytes = 0;

    Action m_OnDownloadStart;
    Action m_OnDownloadComplete;
    Action m_OnPrepareSuccess;
    // The two failure handlers run once and are then cleared.
    FailureHandler m_OnDownloadFail;
    Action m_OnPrepareFail;
    // The share of the whole list that has arrived.
    std::function<void(float)> m_OnProgress;

    Ref<Node> m_PanelDownload;
    Ref<Image> m_ImgProgress;
    Ref<Text> m_LbPackageName;
    Ref<Text> m_LbPercent;

private:
    using Model = std::shared_ptr<AssetBundleModel>;
    struct Download;
    struct SizeCheck;

    Template LoadDependent(const std::string& bundle, const std::string& name) const;
    std::shared_ptr<const AssetBundle> BundleOf(const std::string& name) const;

    void Prepare(bool isAdditionalAsset);
    void CheckSizes(std::size_t atOnce, std::function<void(bool)> onComplete);
    Routine AskSizes(std::shared_ptr<SizeCheck> check);

    void BeginDownload();
    Routine DownloadInOrder(float delay);
    Routine DownloadAlongside(Model model);
    Routine LoadAssetBundle(Download* download);
    Routine Fetch(Download* download);
    void Accept(Download& download);
    bool IsHeldBack(const AssetBundleModel& model) const;
    void CompleteDownload();
    void FailDownload(const platform::HttpResponse& response);
    void ShowProgress(float progress);
    void LogTotalTime(const char* label) const;

    std::map<std::string, Model> m_ListAB;
    std::vector<Model> m_ListABDownload;
    std::map<std::string, std::shared_ptr<const AssetBundle>> m_InMemory;
    bool m_IsDownloadAsync = false;
    std::size_t m_CurIndex = 0;
    double m_StartTime = 0;
    RoutineHandle m_PanelHiding;
};

}  // namespace scoop
