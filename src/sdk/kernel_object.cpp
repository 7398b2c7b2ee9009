/*
 * Assembles the kernel's node tree from the SDK content and the platform settings, and resets the
 * SDK's static state when the engine shuts down. CreateKernelObject loads the content once, then
 * adds the kernel, its ad, attribution, login and analytics children, and its screens under one
 * root. The services are nodes and belong to that tree, whereas flags and queues are statics that
 * would outlast it, so ForgetRun has to restore them.
 */
#include "sdk/kernel_object.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/record_json.hpp"
#include "engine/core/template.hpp"
#include "platform/settings.hpp"
#include "sdk/ads_analytics/ads/ads_instance_max_lovin.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/ads_analytics/app_flyer_controller.hpp"
#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "sdk/ads_analytics/facebook_controller.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"
#include "sdk/core/user_segment.hpp"

namespace scoop::sdk {
namespace {

// The defaults apply to a kernel without automatic internet checks, without a first countdown and
// without default remote values.
struct SdkContent {
    bool autoCheckInternet = false;
    int countDownFirstTime = 0;
    std::vector<RemoteConfigDefaultByKey> defaultConfigs;
    std::vector<RemoteConfigDefaultByString> defaultConfigs2;
    DefaultRemoteDatabase defaultRemoteDatabase;
    RECORD_FIELDS(autoCheckInternet, countDownFirstTime, defaultConfigs, defaultConfigs2, defaultRemoteDatabase)
};

void AddAds(Node& node, const SdkContent& content) {
    const platform::SettingValues& settings = platform::Settings();
    // The countdown comes from the content, while the key and the unit ids below come from the
    // platform settings.
    node.Add<AdsManager>().countDownFirstTime = content.countDownFirstTime;
    auto& adapter = node.Add<AdsInstanceMaxLovin>();
    adapter.sdkKey = settings.adSdkKey;
    adapter.testDeviceIds = settings.adTestDeviceIds;
    adapter.videoId = settings.adUnitRewarded;
    adapter.interstitialId = settings.adUnitInterstitial;
    adapter.bannerId = settings.adUnitBanner;
    adapter.mrecBannerId = settings.adUnitMrec;
    adapter.openId = settings.adUnitAppOpen;
}

void AddAttribution(Node& node) {
    auto& attribution = node.Add<AppFlyerController>();
    attribution.devKey = platform::Settings().attributionDevKey;
    attribution.appID_GP = platform::Settings().attributionAppId;
    // Two attribution replies as JSON text: one organic, and one non-organic that carries a media
    // source and a campaign name.
    attribution.str1 = R"({"af_status":"Organic"})";
    attribution.str2 = R"({"af_status":"Non-organic","media_source":"sprinkle","campaign":"sprinkle_summer_IAA_01"})";
}

FireBaseController& AddAnalytics(Node& node, const SdkContent& content) {
    // Added before the analytics controller, which is given a reference to it.
    auto& remote = node.Add<RemoteConfigController>();
    remote.defaultConfigs = content.defaultConfigs;
    remote.defaultConfigs2 = content.defaultConfigs2;
    // Gives the controller a copy of its own, because content is a local of CreateKernelObject and
    // ends when that returns.
    remote.defaultRemoteDatabase = std::make_shared<DefaultRemoteDatabase>(content.defaultRemoteDatabase);
    auto& analytics = node.Add<FireBaseController>();
    analytics.remoteConfigController = remote;
    return analytics;
}

// What the SDK knows of one run ends with the engine, so that an engine started again finds a new run.
void ForgetRun() {
    // Statics keep their values when the engine is started again within one process. A new static
    // that records something about a run needs a reset here too, or the next run begins with the
    // old value.
    Kernel::KernelLoaded.Destroy();
    Kernel::SetParameterValueRetriever(nullptr);
    FireBaseController::DependencyStatusAvailable = FireBaseController::FireBaseRemoteReady = false;
    SharedRemoteConfigController::FetchStatus = ConfigFetchStatus::NotStarted;
    KelvoAnalyticTracker::FirebaseReady = false;
    KelvoTrackingHelper::NotReadyQueues.clear();
    KelvoLogLevelEnd::prevUseBoosterCount = 0;
    // Resets memory only. The stored campaign segment survives in the preferences, and
    // UserSegment::InitOnStart reads it back.
    UserSegment::userCampaignSegment = UserCampaignSegment::Organic;
    UserSegment::userPaySegment = UserPaySegment::None;
    AdsManager::VideoOpened = AdsManager::OpenAdsOrInterstitialOpened = AdsManager::BannerOpened = false;
    AdsManager::NotShowBanner = false;
    // Unlike the flags around it, this one starts a run as true.
    AdsManager::showBannerOnLoad = true;
    AdsManager::BannerHeight = AdsManager::AppLeaving = 0;
}

// Constructing this object registers ForgetRun for the shutdown phase; nothing calls it directly.
const RegisterSystem kForgetRun(Phase::Shutdown, ForgetRun);

}  // namespace

Kernel& CreateKernelObject() {
    // Checked before the content is loaded, so a repeated call costs nothing and adds no second
    // set of services.
    if (Kernel::kernel) return *Kernel::kernel;
    const auto content = LoadContent<SdkContent>("sdk");
    // Captures by reference, which suits a callback that runs while content is still in scope.
    const auto build = [&](Node& root) {
        auto& kernel = root.Add<Kernel>();
        kernel.autoCheckInternet = content.autoCheckInternet;
        AddAds(root.AddChild("Ads"), content);
        AddAttribution(root.AddChild("Attribution"));
        root.AddChild("SocialLogin").Add<FacebookController>();
        // Hands the kernel the analytics controller, which already holds its remote configuration.
        kernel.fireBase = AddAnalytics(root.AddChild("Analytics"), content);
        // The screens become children of the root, so they last as long as the kernel does.
        for (const char* screen : {"Sdk/LoadingTransition", "Sdk/NoInternetPanel", "Sdk/ForceUpdate"})
            Template::Load(screen).Instantiate(&root);
    };
    return Node::Build(nullptr, "Kernel", build).Require<Kernel>();
}

}  // namespace scoop::sdk
