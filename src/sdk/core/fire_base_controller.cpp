/*
 * Brings Firebase up and passes analytics events, user properties, crash reports and push
 * subscriptions on to the platform layer. Register starts the dependency check, whose result sets
 * DependencyStatusAvailable; only if that is true does InitializeFirebase start collection, remote
 * config and messaging. The same flag gates each analytics send, and an event refused there is
 * dropped, not queued. The overloads of LogEvent that carry parameters convert them step by step
 * and end in the one that takes AnalyticsParameters. The level, the mode and the notification
 * choice live in the preferences and so outlast a session.
 */
#include "sdk/core/fire_base_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "platform/notifications.hpp"
#include "platform/preferences.hpp"
#include "sdk/ads_analytics/custom_get_tracking_script.hpp"
#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

using platform::Analytics;
using platform::Messaging;
using platform::Prefs;
using Parameters = std::vector<LogParameter>;

constexpr float kFlushInterval = 5;
constexpr int kFlushAttempts = 5;
constexpr const char* kLevelKey = "user_property_level";
constexpr const char* kModeKey = "user_property_mode";

// Holds the negative of the choice: RenewToken(true) stores false here, and RenewToken(false)
// stores true.
const PlayerPrefInt kDisableNoti("disableNoti");

// Some senders put a blank before the time in the error line, and some do not.
bool CanSend(const char* gap = "") {
    if (!FireBaseController::DependencyStatusAvailable)
        Log::Error("Firebase Not ready to log event{}{}", gap, Time::Now());
    return FireBaseController::DependencyStatusAvailable;
}

}  // namespace

int FireBaseController::UserPropertyLevel() { return Prefs().GetInt(kLevelKey); }

void FireBaseController::SetUserPropertyLevel(int level) { Prefs().SetInt(kLevelKey, level); }

std::string FireBaseController::UserPropertyMode() { return Prefs().GetString(kModeKey, "classic"); }

void FireBaseController::SetUserPropertyMode(const std::string& mode) { Prefs().SetString(kModeKey, mode); }

// True only for a completed task, so a caller can go on with the result. Cancelling is logged
// without the error list; only a fault reaches the loop below, where code 7 with the text
// "timeout" gives "Error code=7: timeout", and an error without a code gives its text alone.
bool FireBaseController::LogTaskCompletion(platform::Outcome outcome, const std::string& operation,
                                           const std::vector<TaskError>& errors) {
    switch (outcome) {
        case platform::Outcome::Completed: Log::Info("{} completed", operation); return true;
        case platform::Outcome::Cancelled: Log::Info("{} canceled.", operation); return false;
        case platform::Outcome::Faulted: break;
    }
    Log::Info("{} encounted an error.", operation);
    for (const TaskError& error : errors)
        Log::Info("{}{}", error.code ? fmt::format("Error code={}: ", *error.code) : "", error.text);
    return false;
}

void FireBaseController::ForceInit() {
    BaseService::ForceInit();
    const PlayerPrefInt firstTime("first_time_check_remote");
    // With waitFirstTime off, this returns before the preference is written, so the first-time
    // wait stays available for a later launch.
    if (firstTime.BoolValue() || !waitFirstTime) return;
    // Written before the connection test, so a first launch without internet uses up the wait as
    // well, and later launches do not wait.
    firstTime.SetValue(1);
    if (!Kernel::IsInternetConnection()) return;
    // Takes back what the base call may have set, so that the kernel waits; WaitForFirstFetch sets
    // it again.
    SetInitialized(false);
    StartRoutine(WaitForFirstFetch());
}

Routine FireBaseController::WaitForFirstFetch() {
    // Ends when the remote values are ready or when the summed frame times reach timeWait,
    // whichever is first. Both ways lead to SetInitialized(true), so a fetch that never finishes
    // cannot hold up the start for good.
    for (float waited = 0; !FireBaseRemoteReady && waited < timeWait; waited += Time::Delta()) co_await NextFrame();
    co_await Seconds(0.1);
    SetInitialized(true);
}

void FireBaseController::Register() {
    SetInitialized(true);
    Analytics().CheckDependencies(Guard([this](platform::DependencyStatus status) { OnDependenciesChecked(status); }));
    // remoteConfigController must be set by now, since RemoteConfigReady dereferences it.
    RemoteConfigReady().Add(this, [this](bool) {
        UIDebugLog::Log("FireBaseController initialized");
        After(NextFrame(), [this] { OnRemoteFetched(); });
        // Empties the whole action, including its built-in log handler and those of other owners,
        // so a second signal does not run OnRemoteFetched again. OnRemoteFetched itself is put off
        // to the next frame.
        RemoteConfigReady().Destroy();
    });
}

void FireBaseController::OnDependenciesChecked(platform::DependencyStatus status) {
    dependencyStatus = status;
    Log::Info("CheckAndFixDependenciesAsync {}", ToString(status));
    // Must be set before InitializeFirebase, whose first events would otherwise be refused by
    // CanSend.
    DependencyStatusAvailable = status == platform::DependencyStatus::Available;
    if (DependencyStatusAvailable)
        InitializeFirebase();
    else
        Log::Error("Could not resolve all Fire base dependencies: {}", ToString(status));
    // Started whatever the status is; the routine gives up by itself after its last attempt.
    StartRoutine(FlushQueuedEvents());
}

void FireBaseController::InitializeFirebase() {
    Analytics().SetCollectionEnabled(true);
    LogEvent(EventNameEnum::app_loading);
    const std::string firstOpen = EnumName(FireBaseDefaultEvent::my_first_open);
    // The event's own name is the preference key. The 1 stored after sending keeps later launches
    // from logging it again, for as long as the preferences are kept.
    if (Prefs().GetInt(firstOpen) == 0) {
        LogEvent(firstOpen);
        Prefs().SetInt(firstOpen, 1);
    }
    KelvoAnalyticTracker::FirebaseReady = true;
    remoteConfigController->InitRemoteConfig(defaultConfig());
    // What follows is only for push messages. With notifications disabled neither handler is
    // added, so work needed in both cases, such as starting remote config, belongs above this
    // return.
    if (IsNotificationDisable()) return;
    Messaging().tokenReceived.Add(this, [this](const std::string&) {
        Log::Info("Received Registration Token: ");
        // Renewing the token here would bring another new token, without end.
        if (IsNotificationDisable()) SetSubscribed(false);
    });
    Messaging().messageReceived.Add(
        this, [](const platform::PushMessage& message) { Log::Info("Received a new message from: {}", message.from); });
}

Routine FireBaseController::FlushQueuedEvents() {
    // Waits before each try, so the tries come about 5, 10, 15, 20 and 25 seconds after the start.
    // The first one that returns true ends the routine.
    for (int attempt = 0; attempt < kFlushAttempts; ++attempt) {
        co_await Seconds(kFlushInterval);
        if (KelvoTrackingHelper::TryToPostQueues()) co_return;
    }
}

BooleanAction& FireBaseController::RemoteConfigReady() const { return remoteConfigController->Ready; }

void FireBaseController::LogEvent(const std::string& eventName) const {
    if (CanSend(" ")) Analytics().LogEvent(eventName);
}

void FireBaseController::LogEventName(const std::string& eventName) const { LogEvent(eventName, Parameters()); }

void FireBaseController::LogEvent(EventNameEnum eventName) const { LogEvent(EnumName(eventName)); }

void FireBaseController::LogEvent(const std::string& eventName, const std::string& paramName,
                                  const std::string& value) const {
    // Checked here because the LogParameter overload returns without an error line when Firebase
    // is not ready.
    if (CanSend(" ")) LogEvent(eventName, LogParameter(paramName, value));
}

void FireBaseController::LogEvent(const std::string& eventName, const std::string& paramName, int value) const {
    LogEvent(eventName, Parameters{{paramName, value}});
}

void FireBaseController::LogEvent(const std::string& eventName, const std::string& paramName, float value) const {
    LogEvent(eventName, Parameters{{paramName, value}});
}

void FireBaseController::LogEvent(const std::string& eventName, const LogParameter& parameter) const {
    if (DependencyStatusAvailable) LogEvent(eventName, Parameters{parameter});
}

void FireBaseController::LogEvent(const std::string& eventName, const Parameters& parameters) const {
    LogEvent(eventName, ToAnalytics(parameters));
}

void FireBaseController::LogEvent(EventNameEnum eventName, const Parameters& parameters) const {
    LogEvent(EnumName(eventName), parameters);
}

void FireBaseController::LogEvent(const std::string& eventName, const platform::AnalyticsParameter& parameter) const {
    LogEvent(eventName, platform::AnalyticsParameters{parameter});
}

void FireBaseController::LogEvent(const std::string& eventName, const platform::AnalyticsParameters& parameters) const {
    // The last gate for events with parameters. It is tested again even if an earlier overload has
    // already done so, because others, such as those for int and float, come here unchecked.
    if (CanSend()) Analytics().LogEvent(eventName, parameters);
}

void FireBaseController::SetUserProperty(const std::string& property, const std::string& value) const {
    if (CanSend()) Analytics().SetUserProperty(property, value);
}

void FireBaseController::SetScreenView(const std::string& screenName, const std::string& screenClass) const {
    LogEvent(EventNameEnum::screen_view, {{"screen_name", screenName}, {"screen_class", screenClass}});
}

void FireBaseController::EventEarnVirtualCurrency(const std::string& currency, int amount,
                                                  const std::string& placement) const {
    LogEvent(EventNameEnum::earn_virtual_currency,
             {{"value", amount}, {"virtual_currency_name", currency}, {"placement", placement}});
}

void FireBaseController::EventSpendVirtualCurrency(const std::string& itemName, int amount, const std::string& currency,
                                                   const std::string& placement) const {
    LogEvent(
        EventNameEnum::spend_virtual_currency,
        {{"item_name", itemName}, {"value", amount}, {"virtual_currency_name", currency}, {"placement", placement}});
}

void FireBaseController::EventLevelUp(const std::string& character, int level) const {
    LogEvent(EventNameEnum::level_up, {{"character", character}, {"level", level}});
}

void FireBaseController::SetUserLevel(int level, const std::string& mode) const {
    // Level and mode are stored first, so they are kept even if the send is refused. Only the
    // level goes to analytics, as text; the mode stays in the preferences.
    SetUserPropertyLevel(level);
    SetUserPropertyMode(mode);
    SetUserProperty("level", std::to_string(level));
}

void FireBaseController::LogFirebaseRevenue(AdsPlatform, const std::string&, double, const std::string&, AdTypeLog,
                                            const std::string&) const {
    CanSend();
}

// Crash reports do not pass through CanSend, so they are handed on whatever the dependency status
// is.
void FireBaseController::LogCrash(const std::string& message) const { platform::CrashReports().LogMessage(message); }

void FireBaseController::LogCrashException(const std::exception& error) const {
    platform::CrashReports().LogException(error);
}

bool FireBaseController::IsNotificationDisable() const { return kDisableNoti.BoolValue(); }

void FireBaseController::EnableNotifications() { RenewToken(true); }

void FireBaseController::DisableNotification() { RenewToken(false); }

void FireBaseController::RenewToken(bool subscribe) {
    // Stored before the token is replaced, because the tokenReceived handler reads it to decide
    // whether to unsubscribe when a new token arrives.
    kDisableNoti.SetBoolValue(!subscribe);
    // Each step starts in the callback of the one before: delete, request, then change the
    // subscription, so that the change applies to the new token. Disabling also requests a token
    // and then unsubscribes it.
    Messaging().DeleteToken(Guard([this, subscribe] {
        Log::Info("FirebaseManager - Deleted Token");
        Messaging().RequestToken(Guard([this, subscribe] {
            Log::Info("FirebaseManager - Got New Token");
            SetSubscribed(subscribe);
        }));
    }));
}

void FireBaseController::SetSubscribed(bool subscribe) {
    // Copies the topic instead of capturing the controller, so the callback does not depend on the
    // controller when it runs.
    const auto done = [subscribe, topic = DefaultTopic] {
        Log::Info("FirebaseManager - {} To Topic - {}", subscribe ? "Subscribed" : "UnSubscribed", topic);
    };
    if (subscribe)
        Messaging().Subscribe(DefaultTopic, done);
    else
        Messaging().Unsubscribe(DefaultTopic, done);
}

Parameters FireBaseController::GetAdmobParameter(int step, Parameters input, AdTypeLog adType) const {
    // Without a custom script the parameters come back unchanged; `input` is moved from only when
    // there is a script to take it.
    return customTrackingScript ? customTrackingScript->GetAdmobLog(step, std::move(input), adType) : input;
}

}  // namespace scoop::sdk
