// The kernel's shortcuts to analytics and attribution, the help page and the developers' tools.
// A service that is absent is passed over.

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "platform/device.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/ads_analytics/app_flyer_controller.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/inspector/kelvo_sdk_inspector.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/tools/on_screen_debug_log.hpp"
#include "sdk/core/user_segment.hpp"

namespace scoop::sdk {
namespace {

// A negative index sends the bare stem, while 0 or more is appended: "start_tutorial" with 2
// becomes "start_tutorial_2". The two services are looked up separately, so the absence of one
// does not keep the event from the other.
void LogTutorial(const std::string& stem, int index) {
    const std::string name = index < 0 ? stem : fmt::format("{}_{}", stem, index);
    if (const auto* analytics = Kernel::Resolve<FireBaseController>()) analytics->LogEvent(name);
    if (const auto* attribution = Kernel::Resolve<AppFlyerController>()) attribution->SendEvent(name);
}

// Console must set its static Instance by the time Add returns, because the lines after it
// dereference Instance at once. A later call finds that Instance and merely shows it again, so the
// name matters on the first call alone.
template <class Console>
void OpenConsole(const std::string& name) {
    if (!Console::Instance) Node::Create(name).Add<Console>().GetNode().KeepAcrossScenes();
    Console::Instance->IsShow = true;
    Console::Instance->SetActive(true);
}

}  // namespace

// An event sent while the service cannot be resolved is dropped, not queued for later.
void Kernel::LogFirebase(EventNameEnum eventName, const std::vector<LogParameter>& logs) {
    const auto* analytics = Resolve<FireBaseController>();
    if (!analytics) return;
    if (logs.empty())
        analytics->LogEvent(eventName);
    else
        analytics->LogEvent(eventName, logs);
}

// Attribution takes the event by its text, so the enumerator's spelling is the name that is sent;
// renaming one changes the event.
void Kernel::LogAppFlyer(EventNameEnumForAf eventName, const std::vector<LogParameter>& logs) {
    if (const auto* attribution = Resolve<AppFlyerController>())
        attribution->SendEvent(EnumName(eventName), ToAttribution(logs));
}

// The list is taken by value because it is extended here, after the caller's own parameters. With
// none from the caller, analytics receives three parameters and af_ad_view four.
void Kernel::LogInterstitial(const std::string& placementName, std::vector<LogParameter> logs) {
    logs.emplace_back(ParameterEnum::placement, placementName);
    logs.emplace_back(ParameterEnum::level, ParameterValueRetriever().LevelDisplay());
    logs.emplace_back(ParameterEnum::mode, ParameterValueRetriever().Mode());
    LogFirebase(EventNameEnum::show_interstitial, logs);
    // Added after the analytics call, so that the ad type goes to attribution alone.
    logs.emplace_back(ParameterEnum::af_adrev_ad_type, "show_interstitial");
    LogAppFlyer(EventNameEnumForAf::af_ad_view, logs);
    // A second attribution event for the same ad, sent under its own name and without parameters.
    LogAppFlyer(EventNameEnumForAf::show_interstitial);
}

// The analytics half goes through LogShowVideo. A caller that uses both methods for one video
// would therefore count show_video twice in analytics.
void Kernel::LogStartVideo(const std::string& placementName) {
    LogShowVideo(placementName);
    LogAppFlyer(EventNameEnumForAf::show_video,
                {{ParameterEnum::placement, placementName}, {ParameterEnum::af_adrev_ad_type, "video"}});
}

void Kernel::LogShowVideo(const std::string& placementName) {
    LogFirebase(EventNameEnum::show_video, {{ParameterEnum::placement, placementName}});
}

void Kernel::LogStartTutorial(int tutIndex) { LogTutorial("start_tutorial", tutIndex); }

// A step, such as index 2, logs "finish_tutorial_2" and stops there. A negative index goes on to
// start the banner, so the end of the tutorial must be reported with one.
void Kernel::LogFinishTutorial(int tutIndex) {
    LogTutorial("finish_tutorial", tutIndex);
    if (tutIndex >= 0) return;
    if (auto* ads = ResolveDirty<AdsManager>()) ads->StartEnableBanner();
    Log::Info("LogFinishTutorial");
}

// Without the analytics service its two ids are sent as empty fields and the page still opens. The
// attribution ids come from static calls, so they need no resolved service.
void Kernel::OpenHelpAndSupport(const Action&) {
    const platform::SettingValues& settings = platform::Settings();
    const auto* analytics = Resolve<FireBaseController>();
    const platform::HttpFields query{
        {"bundle_id", settings.appId},
        {"platform", "android"},
        {"user_id", AppFlyerController::CustomerUserId()},
        {"fb_analytics_instance_id", analytics ? analytics->AnalyticsInstanceId : ""},
        {"fb_instance_id", analytics ? analytics->FirebaseInstanceId : ""},
        {"af_user_id", AppFlyerController::GetUserId()},
        {"membership", UserSegment::userPaySegment == UserPaySegment::None ? "free" : "paid"},
        {"app_version", settings.appVersion},
    };
    // The path is joined directly to supportUrl, so that setting should not end in a slash.
    platform::Device().OpenUrl(settings.supportUrl + "/home?" + platform::FormEncode(query));
}

void Kernel::AddOnScreenDebugLog() { OpenConsole<OnScreenDebugLog>("OnScreenDebugLog"); }

void Kernel::AddOnScreenDebugLog2() { OpenConsole<OnScreenDebugLogForUIDebugLog>("OnScreenDebugLogForUIDebugLog"); }

void Kernel::ShowSdkInfo() { KelvoSdkInspector::GetInstance().ShowInfo(); }

}  // namespace scoop::sdk
