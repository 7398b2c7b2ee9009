/*
 * Runs the cycle of an app-open advertisement: initialise, load, show, and load again once the
 * showing has closed or failed to open. Awake starts it for the single instance, and the SDK's
 * callbacks drive the rest. Completions wait in an event until EndShowing raises it.
 */
#include "services/ads/my_admob_app_open_ad_manager.hpp"

#include <utility>

#include "content/config/build_configs.hpp"
#include "engine/core/log.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/bridge/my_partner_bridge_ads.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {

void MyAdmobAppOpenAdManager::Awake() {
    // A duplicate stops here, so it neither listens for app states nor initialises the SDK.
    if (!ClaimInstance()) return;
    platform::AppOpenAds().appStateChanged.Add(this, &MyAdmobAppOpenAdManager::OnAppStateChanged);
    InitSDK();
}

void MyAdmobAppOpenAdManager::InitSDK() {
    // The flag is set before Initialize is called, so a second call returns even while
    // initialisation is still under way.
    if (std::exchange(m_IsInited, true)) return;
    m_AdUnitId = BuildConfigs::NullableInstance()->AdmobAppOpenAdAndroid;
    platform::AppOpenAds().Initialize(Guard([this](const std::string& status) {
        Log::Info("Admob init complete {}", status);
        LoadAppOpenAd();
    }));
}

void MyAdmobAppOpenAdManager::LoadAppOpenAd() {
    // The field is emptied before Destroy, so IsAdAvailable answers false until a new
    // advertisement arrives.
    if (const auto used = std::exchange(m_AppOpenAd, nullptr)) used->Destroy();
    Log::Info("Admob: Loading the app open ad.");
    platform::AppOpenAds().Load(m_AdUnitId,
                                Guard([this](std::shared_ptr<platform::AppOpenAd> ad, const std::string& error) {
                                    OnLoaded(std::move(ad), error);
                                }));
}

void MyAdmobAppOpenAdManager::ShowAppOpenAd(const std::string& screen, Action onComplete) {
    // Completes the request without starting a load, so a caller that wants another try must call
    // LoadAppOpenAd.
    if (!IsAdAvailable()) {
        Log::Warning("Admob: App open ad is not ready yet.");
        if (onComplete) onComplete();
        return;
    }
    m_OnComplete.Add(nullptr, std::move(onComplete));
    Log::Info("Admob: Showing app open ad.");
    m_AppOpenAd->Show();
}

void MyAdmobAppOpenAdManager::OnAppStateChanged(platform::AppState state) {
    const bool foreground = state == platform::AppState::Foreground;
    Log::Info("Admob: App State changed to : {}", foreground ? "Foreground" : "Background");
    // Off by default: the remote value must be 1 or more. The remove-ads check below guards only
    // this path; a direct ShowAppOpenAd does not make it.
    const bool showOnResume = TravinFirebase_RemoteConfig::GetConfigInt("show_admob_app_open_resume", 0) >= 1;
    if (foreground && showOnResume && IsAdAvailable() && !TravinAdUtils::CheckRemoveAds()) ShowAppOpenAd("Resume");
}

void MyAdmobAppOpenAdManager::OnLoaded(std::shared_ptr<platform::AppOpenAd> ad, const std::string& error) {
    // Either sign of failure is enough. The field stays empty, as LoadAppOpenAd left it.
    if (!ad || !error.empty()) {
        // Having no advertisement is an everyday outcome, and the shipped one.
        Log::Info("Admob: app open ad failed to load an ad with error : {}", error);
        return;
    }
    Log::Info("Admob: App open ad loaded with response : {}", ad->ResponseInfo());
    ad->paid.Add(this, &MyAdmobAppOpenAdManager::OnPaid);
    ad->impressionRecorded.Add(this, [] { Log::Info("Admob: App open ad recorded an impression."); });
    ad->clicked.Add(this, [] { Log::Info("Admob: App open ad was clicked."); });
    ad->opened.Add(this, [] { Log::Info("Admob: App open ad full screen content opened."); });
    ad->closed.Add(this, [this] {
        Log::Info("Admob: App open ad full screen content closed.");
        EndShowing();
    });
    // A failed opening ends the showing just as closing does, so the waiting completion still runs
    // and the next load starts.
    ad->failedToOpen.Add(this, [this](const std::string& reason) {
        Log::Error("Admob: App open ad failed to open full screen content with error : {}", reason);
        EndShowing();
    });
    // Stored last, so the advertisement cannot be shown before its handlers are attached.
    m_AppOpenAd = std::move(ad);
}

void MyAdmobAppOpenAdManager::OnPaid(const platform::AdValue& value) {
    Log::Info("Admob: App open ad paid {} {}.", value.micros, value.currencyCode);
    Log::Info("Admob: Ad Paid Revenue: {} {}", value.micros, value.currencyCode);
    // Micros are millionths of the currency unit: 12500 becomes 0.0125. A missing currency code is
    // reported as USD.
    MyPartnerBridge_Ads::LogAppOpenRevenue(value.micros / 1e6, value.precision,
                                           value.currencyCode.empty() ? "USD" : value.currencyCode);
}

void MyAdmobAppOpenAdManager::EndShowing() {
    LoadAppOpenAd();
    // The event is taken out before it is raised, so a completion that asks for another showing
    // adds to a fresh event, and no completion runs twice.
    std::exchange(m_OnComplete, {})();
}

}  // namespace scoop
