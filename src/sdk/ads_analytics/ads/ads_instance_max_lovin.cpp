// The mediation adapter: its start, unit identifiers, requests and full-screen formats.

#include "sdk/ads_analytics/ads/ads_instance_max_lovin.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "platform/device.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"
#include "sdk/core/sdk_extensions.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

using platform::AdInfo;
using platform::Ads;
using Key = RemoteConfigKey;

// In seconds, measured from one gain of focus to the next.
constexpr double kLongAbsence = 1800;
// Retries wait 2 to the power of the attempt, within these bounds, in seconds.
constexpr int kLeastRetryPower = 3;
// The eager cap gives at most 128 seconds and the other 256; the least power gives 8.
constexpr int kEagerRetryCap = 7;
constexpr int kRetryCap = 8;

// Only its presence is asked for, not its value. It is written when the network first completes
// its start, and later runs find it.
const PlayerPrefInt kInitializedBefore("TRACKING_GDPR_FIREBASE_MAX");

// Chooses an identifier in this order: the override, if enabled_pam is on and the override is not
// empty; otherwise the stored remote text, with the built-in one when that is empty. The latter
// goes through the by-level lookup if a remote controller exists. The choice is made anew at each
// call, so it can differ between a load and a show when remote values change.
std::string RemoteUnitId(const std::string& builtIn, Key stored, Key override, Key byLevel) {
    if (RemoteConfigHelper::GetValueBoolean(Key::enabled_pam))
        if (std::string id = RemoteConfigHelper::GetValueString(override, false); !id.empty()) return id;
    const std::string id = PlayerPrefRemoteString(stored, builtIn).DefaultValueWhenEmpty();
    const SharedRemoteConfigController* remote = SharedRemoteConfigController::Current();
    return remote ? remote->GetValueByLevel(byLevel, id) : id;
}

// Reads the consent when it runs, not when it is scheduled, so an answer given in between is
// included.
void PostConsent() {
    KelvoLogGDPR event;
    event.status = Ads().HasUserConsent() ? "true" : "false";
    event.Post();
}

}  // namespace

std::string AdsInstanceMaxLovin::BannerId() const {
    // Test identifiers come before anything remote, here and in the getters below.
    if (testAds) return TestBannerId;
    return RemoteUnitId(bannerId, Key::max_banner_ad_id, Key::pam_max_banner_id, Key::by_level_condition_max_banner_id);
}

std::string AdsInstanceMaxLovin::InterstitialId() const {
    if (testAds) return TestInterstitialId;
    return RemoteUnitId(interstitialId, Key::max_inter_ad_id, Key::pam_max_interstitial_id,
                        Key::by_level_condition_max_interstitial_id);
}

std::string AdsInstanceMaxLovin::VideoId() const {
    if (testAds) return TestVideoId;
    return RemoteUnitId(videoId, Key::max_rewarded_ad_id, Key::pam_max_rewarded_id,
                        Key::by_level_condition_max_rewarded_id);
}

std::string AdsInstanceMaxLovin::OpenId() const {
    if (testAds) return TestOpenId;
    return RemoteUnitId(openId, Key::max_open_ad_id, Key::pam_max_open_id, Key::by_level_condition_max_open_id);
}

std::string AdsInstanceMaxLovin::MRECBannerId() const {
    if (testAds) return TestMrecBannerId;
    return RemoteUnitId(mrecBannerId, Key::max_mrec_banner_ad_id, Key::pam_max_mrec_id,
                        Key::by_level_condition_max_merec_id);
}

std::string AdsInstanceMaxLovin::NativeBannerId() const {
    if (testAds) return TestNativeBannerId;
    return RemoteUnitId(nativeBannerId, Key::max_native_banner_ad_id, Key::pam_max_native_id,
                        Key::by_level_condition_max_native_id);
}

// An empty identifier switches a full-screen format off: `RequestFullScreen` does not load it and
// `IsReady` says no.
std::string AdsInstanceMaxLovin::UnitId(Format format) const {
    switch (format) {
        case Format::Rewarded: return VideoId();
        case Format::Interstitial: return InterstitialId();
        case Format::AppOpen: return OpenId();
        case Format::Banner: return BannerId();
        case Format::Mrec: return MRECBannerId();
    }
    return {};
}

void AdsInstanceMaxLovin::ShowId() {
    const std::pair<std::string, std::string> ids[] = {{"InterstitialId", InterstitialId()},
                                                       {"VideoId", VideoId()},
                                                       {"OpenId", OpenId()},
                                                       {"MRECBannerId", MRECBannerId()},
                                                       {"NativeBannerId", NativeBannerId()}};
    // Logs only the last six characters of each identifier.
    for (const auto& [name, id] : ids) UIDebugLog::Log0("MaxId :" + name + ":" + GetLast(id, 6), false, LogType::Ads);
}

void AdsInstanceMaxLovin::SetupAction(int index, AdapterEvents& events, bool bannerShow) {
    // Comes first, because `Events()` may be used only after it.
    AdsInstance::SetupAction(index, events, bannerShow);
    // On the first run with waitMaxPolicy set, consent stays open until the network has completed
    // its start.
    if (!waitMaxPolicy || kInitializedBefore.HasKey()) ConsentReady = true;
    // Added before `Initialize`, so that the completion cannot be missed.
    Ads().initialized.Add(this, &AdsInstanceMaxLovin::HandleInitCompleteAction);
    Ads().SetSdkKey(sdkKey);
    if (!test) {
        Log::Info("kelvo max : initializing");
        return Ads().Initialize();
    }
    // The test devices have to be known before the network starts, so `Initialize` waits for the
    // callback. This device goes to the front of the configured list.
    platform::Device().RequestAdvertisingId(Guard([this](const platform::AdvertisingId& device) {
        Log::Info("pelko advertisingId {} {} {}", device.id, FlagText(device.trackingEnabled), device.error);
        std::vector<std::string> devices = testDeviceIds;
        devices.insert(devices.begin(), device.id);
        Ads().SetTestDevices(devices);
        Ads().Initialize();
    }));
}

// Starts the network without listening for its completion: `HandleInitCompleteAction` runs only if
// `SetupAction` was called as well.
void AdsInstanceMaxLovin::SetupAdmob(const std::string& testDevices) const {
    Ads().SetSdkKey(sdkKey);
    Ads().SetUserId(testDevices);
    Ads().Initialize();
}

void AdsInstanceMaxLovin::HandleInitCompleteAction() {
    // A second completion would report the adapter again and double the first requests.
    if (Initialized) return;
    // Completion also settles consent, so the call below is sure to report.
    ConsentReady = Initialized = true;
    CheckInitialized();
    Log::Info("kelvo max : _initialized");
    // The banner is requested at once and the other formats a second later, which spreads the load
    // of the start.
    RequestBanner();
    RequestAfter(1, Format::Interstitial);
    RequestAfter(1, Format::Rewarded);
    if (!MRECBannerId().empty()) RequestAfter(1, Format::Mrec);
    // True once for each installation. The mark lets `SetupAction` take consent as settled in
    // later runs, and the consent is posted three seconds from now.
    if (!kInitializedBefore.HasKey()) {
        kInitializedBefore.SetValue(1);
        After(Seconds(3), PostConsent);
    }
    if (showDebugger) Ads().ShowDebugger();
    // The comparison is strict: with a minimum of 2, app-open ads are first requested when the
    // count is 3.
    if (RemoteConfigHelper::GetValueBoolean(Key::show_app_open_ads) &&
        RemoteConfigHelper::GetValueInt("min_to_show_app_open_ads") < Kernel::appOpenCount.Value())
        RequestAfter(0.2f, Format::AppOpen);
}

bool AdsInstanceMaxLovin::IsRemoteActive() const {
    return RemoteConfigHelper::GetValueString(Key::mediation_platform) == "max";
}

void AdsInstanceMaxLovin::OnTrackingYes(bool value) { Ads().SetUserConsent(value); }

void AdsInstanceMaxLovin::OnApplicationFocus(bool focused) {
    if (!focused) return;
    // The mark moves at each gain of focus, even before the network has started. Because it does
    // not move when focus is lost, 40 minutes of play and a short switch away give 2400 seconds
    // and renew the ads just as a long absence does.
    const double sinceLastFocus = Time::Real() - std::exchange(m_LastTimeFocus, Time::Real());
    if (!Initialized || sinceLastFocus <= kLongAbsence) return;
    // Starts with the banner and spaces out the others. The app-open ad is not renewed here.
    RequestBanner();
    RequestAfter(2, Format::Mrec);
    RequestAfter(2, Format::Interstitial);
    RequestAfter(3, Format::Rewarded);
}

void AdsInstanceMaxLovin::RequestNewAds() {
    showBanner = false;
    // Withdraws the rewarded video until its `loaded` handler reports true again.
    Events().VideoLoaded(false);
    // The delays are in seconds and keep the requests from starting together. App-open ads are
    // left out.
    for (const auto& [format, delay] :
         {std::pair{Format::Mrec, 1}, {Format::Banner, 1}, {Format::Interstitial, 2}, {Format::Rewarded, 3}}) {
        SlotOf(format).state = AdsState::Failed;
        RequestAfter(delay, format);
    }
    // Null when no analytics controller is registered, in which case nothing is logged.
    if (const auto* analytics = Kernel::Resolve<FireBaseController>()) analytics->LogEvent("RequestNewAds");
}

// The banner and the mrec have requests of their own; the three full-screen formats share one.
void AdsInstanceMaxLovin::Request(Format format) {
    if (format == Format::Banner)
        RequestBanner();
    else if (format == Format::Mrec)
        RequestMrecBanner();
    else
        RequestFullScreen(format);
}

void AdsInstanceMaxLovin::RequestAfter(float seconds, Format format) {
    if (format == Format::Banner) UIDebugLog::Log("IeRequestBanner", false, LogType::Ads);
    if (format == Format::Mrec) UIDebugLog::Log("IeRequestMrecBanner", false, LogType::Ads);
    // Only the format is captured, so the identifier is looked up when the delay is over and
    // follows any remote change made meanwhile.
    After(Seconds(seconds), [this, format] { Request(format); });
}

// Counts a failure, schedules the next request and returns the delay in seconds for the log. After
// a load has set the count to 1, failures in a row bring it to 2, 3, 4, 5, 6 and 7, which gives 8,
// 8, 16, 32, 64 and 128 seconds. Rewarded and banner ads stay at 128, the others go on to 256.
int AdsInstanceMaxLovin::Retry(Format format) {
    const int cap = format == Format::Rewarded || format == Format::Banner ? kEagerRetryCap : kRetryCap;
    const int delay = 1 << std::clamp(++SlotOf(format).failedLoads, kLeastRetryPower, cap);
    RequestAfter(delay, format);
    return delay;
}

void AdsInstanceMaxLovin::RequestFullScreen(Format format) {
    const std::string id = UnitId(format);
    // Leaves before the state changes, so a format without an identifier is never marked as
    // requesting.
    if (id.empty()) return;
    if (format == Format::Rewarded) UIDebugLog::Log("RequestRewardedAd Rewarded Ads Id :" + id);
    if (format == Format::Interstitial) UIDebugLog::Log("pelko : RequestInterstitial:" + id);
    if (format == Format::AppOpen) UIDebugLog::Log("pelko : RequestOpenAppAds:" + id);
    SlotOf(format).state = AdsState::Requesting;
    // Before the load, so that its result finds the handlers in place.
    Subscribe(format);
    if (format == Format::Interstitial) PostAdsState("inter", "load");
    Ads().Load(format, id);
}

// Asks the mediation service about the present identifier. The state of the slot plays no part.
bool AdsInstanceMaxLovin::IsReady(Format format) const {
    const std::string id = UnitId(format);
    return !id.empty() && Ads().IsReady(format, id);
}

void AdsInstanceMaxLovin::ShowVideoAds() {
    // Without a ready ad nothing happens and no event follows, so a caller that waits for the end
    // of the video must ask `IsVideoAdsReady` first.
    if (!IsVideoAdsReady()) return;
    // The measurement starts with the order to show, not with the `displayed` event, and ends in
    // the `hidden` handler. Rewarded and interstitial ads are measured this way; app-open ads are
    // not.
    AdDurationTracker::Instance().OnAdShowedFullScreenContent();
    Ads().Show(Format::Rewarded, VideoId());
}

void AdsInstanceMaxLovin::ShowInterstitial(bool isOnFocus) {
    // When the player comes back, an app-open ad may stand in for the interstitial. If it cannot
    // be shown, the interstitial gets its turn.
    if (isOnFocus && RemoteConfigHelper::GetValueBoolean(Key::use_open_ads_as_interstitial) && ShowAppOpenAds()) return;
    if (!IsInterstitialReady()) return;
    PostAdsState("inter", "show");
    AdDurationTracker::Instance().OnAdShowedFullScreenContent();
    Ads().Show(Format::Interstitial, InterstitialId());
}

// The result matters to `ShowInterstitial`, which falls back on its own ad after a false. The
// other two full-screen shows do not ask `NoAds` themselves.
bool AdsInstanceMaxLovin::ShowAppOpenAds() {
    if (!IsAppOpenAdsReady() || IsShowing(Format::AppOpen) || AdsManager::NoAds()) return false;
    Ads().Show(Format::AppOpen, OpenId());
    return true;
}

void AdsInstanceMaxLovin::Subscribe(Format format) {
    // Each request comes through here, but the handlers may be added only once for each format, or
    // every event would be handled several times.
    if (std::exchange(SlotOf(format).subscribed, true)) return;
    platform::AdEvents& events = Ads().Events(format);
    events.loaded.Add(this, [this, format](const AdInfo& ad) {
        // Kept for `ReportRevenue`, which takes the network's name from the slot and not from the
        // paid ad.
        SlotOf(format).network = ad.networkName;
        // The banner's failures count for the whole run.
        if (format != Format::Banner) SlotOf(format).failedLoads = 1;
    });
    events.displayed.Add(this, [this, format](const AdInfo&) {
        // Only full-screen formats are marked as showing here.
        if (format != Format::Banner && format != Format::Mrec) SlotOf(format).state = AdsState::Showing;
    });
    switch (format) {
        case Format::Rewarded: SubscribeRewarded(events); break;
        case Format::Interstitial: SubscribeInterstitial(events); break;
        case Format::AppOpen: SubscribeAppOpen(events); break;
        case Format::Banner: SubscribeBanner(events); break;
        case Format::Mrec: SubscribeMrec(events); break;
    }
    // An interstitial thus has two handlers for this event: this one reports the amount, its own
    // posts the "paid" state.
    events.revenuePaid.Add(this, [this, format](const AdInfo& ad) { ReportRevenue(format, ad); });
}

// The reward and the end of the video are separate events. `VideoRewarded` follows only a granted
// reward, while `VideoEnded` follows both a close and a failed display, so the service gets an end
// whichever way the show goes.
void AdsInstanceMaxLovin::SubscribeRewarded(platform::AdEvents& events) {
    events.loaded.Add(this, [this](const AdInfo&) {
        UIDebugLog::Log(fmt::format("HandleRewardedAdLoaded - Rewarded video loaded:{}", FlagText(IsVideoAdsReady())));
        Events().VideoLoaded(true);
    });
    events.loadFailed.Add(this, [this](const AdInfo&, const std::string& error) {
        // The call to `Retry` inside the log text is what schedules the next request. Dropping the
        // log line would end the retries; the same holds for the other messages that contain it.
        UIDebugLog::Log(fmt::format("HandleOnRewardAdFailedToLoad retryDelay-{} :{}", Retry(Format::Rewarded), error));
    });
    events.clicked.Add(this, [](const AdInfo&) { AdDurationTracker::Instance().OnUserClickedAd(); });
    events.rewarded.Add(this, [this](const AdInfo&, const platform::AdReward&) {
        UIDebugLog::Log("OnAdReceivedRewardEvent");
        Events().VideoRewarded();
    });
    events.hidden.Add(this, [this](const AdInfo& ad) {
        KelvoLogLastScreenView().Post();
        for (LogType area : {LogType::Service, LogType::Ads})
            UIDebugLog::Log("HandleRewardedAdClosed _earned False", false, area);
        SlotOf(Format::Rewarded).state = AdsState::Closed;
        // A shown ad is used up, so the next one is requested a second after the close.
        RequestAfter(1, Format::Rewarded);
        Events().VideoEnded();
        PostDuration(ad);
    });
    events.displayFailed.Add(this, [this](const AdInfo&, const std::string& error) {
        KelvoLogLastScreenView().Post();
        // A failed display counts like a failed load and waits the growing delay.
        UIDebugLog::Log(fmt::format("OnAdDisplayFailedEvent retryDelay-{} :{}", Retry(Format::Rewarded), error));
        Events().VideoEnded();
    });
}

void AdsInstanceMaxLovin::SubscribeInterstitial(platform::AdEvents& events) {
    UIDebugLog::Log("pelko : Register Max Callback");
    events.loaded.Add(this, [this](const AdInfo&) {
        PostAdsState("inter", "loaded");
        UIDebugLog::Log(fmt::format("HandleOnInterstitialAdLoaded event received{}", FlagText(IsInterstitialReady())));
    });
    events.loadFailed.Add(this, [this](const AdInfo&, const std::string& error) {
        PostAdsState("inter", "load_failed");
        // `Retry` has scheduled the next request by the time the text is built, and the number in
        // brackets is its delay in seconds.
        UIDebugLog::Log(fmt::format("HandleOnInterstitialAdFailedToLoad event received with message: ({}) {}",
                                    Retry(Format::Interstitial), error));
    });
    events.clicked.Add(this, [this](const AdInfo&) {
        SlotOf(Format::Interstitial).state = AdsState::Showing;
        AdDurationTracker::Instance().OnUserClickedAd();
    });
    events.hidden.Add(this, [this](const AdInfo& ad) {
        PostAdsState("inter", "closed");
        // Lets the game clock run again and starts the service's work after an ad. The display
        // failure below does the same, so that work is not held up when no ad appeared.
        OnAdsClosed();
        SlotOf(Format::Interstitial).state = AdsState::Closed;
        KelvoLogLastScreenView().Post();
        AdsManager::OpenAdsOrInterstitialOpened = false;
        UIDebugLog::Log("HandleOnInterstitialAdClosed event received");
        PostDuration(ad);
        // Requested at once, after the duration of the closed ad has been posted.
        Request(Format::Interstitial);
    });
    events.displayFailed.Add(this, [this](const AdInfo&, const std::string& error) {
        PostAdsState("inter", "failed_to_show");
        SlotOf(Format::Interstitial).state = AdsState::Failed;
        // Asks for a new ad without `Retry`, so neither the failure count nor the delay grows. If
        // that load fails in turn, the `loadFailed` handler slows things down.
        Request(Format::Interstitial);
        UIDebugLog::Log("HandleOnInterstitialAdFailedToShow event received with message: " + error);
        OnAdsClosed();
    });
    events.revenuePaid.Add(this, [](const AdInfo&) { PostAdsState("inter", "paid"); });
}

void AdsInstanceMaxLovin::SubscribeAppOpen(platform::AdEvents& events) {
    UIDebugLog::Log("pelko : Register Max Callback");
    events.loaded.Add(this, [this](const AdInfo&) {
        SlotOf(Format::AppOpen).state = AdsState::Loaded;
        UIDebugLog::Log(fmt::format("HandleOnAppOpenAdLoaded event received{}", FlagText(IsAppOpenAdsReady())));
    });
    events.loadFailed.Add(this, [this](const AdInfo&, const std::string&) {
        // Schedules the next attempt at least 8 seconds from now, so the state set below stands
        // until then.
        Retry(Format::AppOpen);
        SlotOf(Format::AppOpen).state = AdsState::Failed;
    });
    events.displayed.Add(this, [this](const AdInfo&) {
        UIDebugLog::Log("HandleOnAppOpenAdOpened event received");
        // Stops the clock, which the `hidden` handler releases. Whatever changes one of the two
        // must keep the pair, or the game stays frozen after the ad.
        OnAdsShowed();
    });
    events.hidden.Add(this, [this](const AdInfo&) {
        OnAdsClosed();
        SlotOf(Format::AppOpen).state = AdsState::Closed;
        KelvoLogLastScreenView().Post();
        // Half a second later, so the next ad is under way for the player's next return.
        RequestAfter(0.5f, Format::AppOpen);
        ResetTimeShowOnFocusInter();
        UIDebugLog::Log("HandleOnAppOpenAdClosed event received");
    });
    events.displayFailed.Add(this, [this](const AdInfo&, const std::string& error) {
        SlotOf(Format::AppOpen).state = AdsState::Failed;
        // No `OnAdsClosed` here: the clock is stopped by `displayed`, which a failed display does
        // not reach.
        Request(Format::AppOpen);
        UIDebugLog::Log("HandleOnAppOpenAdFailedToShow event received with message: " + error);
    });
}

void AdsInstanceMaxLovin::HandleOnInterstitialAdOpened() {
    PostAdsState("inter", "opened");
    // Raised here and lowered by the interstitial's `hidden` handler.
    AdsManager::OpenAdsOrInterstitialOpened = true;
    UIDebugLog::Log("HandleOnInterstitialAdOpened event received");
    OnAdsShowed();
}

void AdsInstanceMaxLovin::HandleOnInterstitialAdLeavingApplication() {
    PostAdsState("inter", "leaving_app");
    // Sends the same attribution event as an app-open ad, after posting the interstitial's own
    // state.
    HandleOnAppOpenAdLeavingApplication();
}

void AdsInstanceMaxLovin::HandleOnAppOpenAdLeavingApplication() {
    platform::Attribution().SendEvent("af_ad_click", {{"af_adrev_ad_type", ""}});
}

void AdsInstanceMaxLovin::PostAdsState(const char* adsType, const char* adsState) {
    KelvoLogAdsState(adsType, adsState).Post();
}

// Has to run before another ad is shown, because the tracker holds one ad and a new show clears
// it.
void AdsInstanceMaxLovin::PostDuration(const AdInfo& ad) {
    KelvoLogAdDuration(EnumName(AdsPlatform::applovinmax), ad.format, ad.networkName, fmt::format("{}", ad.revenue),
                       AdDurationTracker::Instance().OnAdDismissedFullScreenContent())
        .Post();
}

// The amount and its precision come from the paid ad, the network's name from the latest load of
// the format.
void AdsInstanceMaxLovin::ReportRevenue(Format format, const AdInfo& ad) {
    using Tracker = KelvoAnalyticTracker;
    const auto report = [&](AdTypeLog type, const std::string& placement) {
        const auto* analytics = Kernel::Resolve<FireBaseController>();
        Tracker::LogRevenue(AdsPlatform::applovinmax, SlotOf(format).network, ad.revenue, ad.revenuePrecision, type,
                            analytics ? analytics->FirebaseInstanceId : "", placement, "USD");
    };
    switch (format) {
        case Format::Rewarded: return report(AdTypeLog::rewarded, Tracker::RewardedLogPlacement);
        case Format::Interstitial: return report(AdTypeLog::interstitial, Tracker::InterstitialLogName);
        // Shares the interstitial's placement name; the ad type is what tells the two apart in the
        // report.
        case Format::AppOpen: return report(AdTypeLog::app_open, Tracker::InterstitialLogName);
        case Format::Banner: return report(AdTypeLog::banner, "banner");
        case Format::Mrec: return report(AdTypeLog::mrec, "mrec_banner");
    }
}

}  // namespace scoop::sdk
