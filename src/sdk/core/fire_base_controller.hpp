#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/outcome.hpp"
#include "sdk/ads_analytics/events/log_parameter.hpp"
#include "sdk/core/base_action.hpp"
#include "sdk/core/base_service.hpp"
#include "sdk/core/remote/remote_config_default.hpp"

namespace scoop::sdk {

class CustomGetTrackingScript;
class RemoteConfigController;

NAMED_ENUM(FireBaseDefaultEvent, my_first_open, my_first_game_play, my_first_action, my_first_game_win);

// The service in front of the outside analytics, remote configuration, messaging and crash reports. Once registered it
// checks that analytics can run, starts the first fetch and flushes the queued events. What is sent through it before
// that is lost, with an error line; event records (BaseKelvoAnalyticLog) are queued instead.
class FireBaseController : public BaseService {
public:
    static inline platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
    static inline bool DependencyStatusAvailable = false;
    // Set once the first fetch has been activated.
    static inline bool FireBaseRemoteReady = false;

    // The level and mode that the values by level follow; stored on the device.
    static int UserPropertyLevel();
    static void SetUserPropertyLevel(int level);
    static std::string UserPropertyMode();
    static void SetUserPropertyMode(const std::string& mode);
    static platform::AnalyticsService& App() { return platform::Analytics(); }

    // The code is there when the error is the outside service's own.
    struct TaskError {
        std::string text;
        std::optional<int> code;
    };
    // Logs how an operation ended, and tells whether it completed.
    static bool LogTaskCompletion(platform::Outcome outcome, const std::string& operation,
                                  const std::vector<TaskError>& errors = {});

    Ref<CustomGetTrackingScript> customTrackingScript;
    // On the very first run, holds the kernel back for the remote values, at most timeWait seconds.
    bool waitFirstTime = false;
    Ref<RemoteConfigController> remoteConfigController;
    float timeWait = 4;
    std::string DefaultTopic = "game";
    std::string FirebaseInstanceId;
    std::string AnalyticsInstanceId;

    void ForceInit() override;
    void Register() override;

    // Invoked with true when the first fetch attempt has ended, well or not, and then emptied.
    BooleanAction& RemoteConfigReady() const;

    void LogEvent(const std::string& eventName) const;
    void LogEventName(const std::string& eventName) const;
    void LogEvent(EventNameEnum eventName) const;
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& value) const;
    void LogEvent(const std::string& eventName, const std::string& paramName, int value) const;
    void LogEvent(const std::string& eventName, const std::string& paramName, float value) const;
    // The one form that says nothing when analytics is unavailable.
    void LogEvent(const std::string& eventName, const LogParameter& parameter) const;
    void LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters) const;
    void LogEvent(EventNameEnum eventName, const std::vector<LogParameter>& parameters) const;
    void LogEvent(const std::string& eventName, const platform::AnalyticsParameter& parameter) const;
    void LogEvent(const std::string& eventName, const platform::AnalyticsParameters& parameters) const;
    void SetUserProperty(const std::string& property, const std::string& value) const;
    void SetScreenView(const std::string& screenName, const std::string& screenClass) const;
    void EventEarnVirtualCurrency(const std::string& currency, int amount, const std::string& placement) const;
    void EventSpendVirtualCurrency(const std::string& itemName, int amount, const std::string& currency,
                                   const std::string& placement) const;
    void EventLevelUp(const std::string& character, int level) const;
    void SetUserLevel(int level, const std::string& mode) const;
    // Sends nothing: revenue goes through KelvoAnalyticTracker.
    void LogFirebaseRevenue(AdsPlatform platform, const std::string& adNetwork, double revenue,
                            const std::string& precision, AdTypeLog adType, const std::string& currencyCode) const;
    void LogCrash(const std::string& message) const;
    void LogCrashException(const std::exception& error) const;

    bool IsNotificationDisable() const;
    void EnableNotifications();
    void DisableNotification();
    std::vector<LogParameter> GetAdmobParameter(int step, std::vector<LogParameter> input, AdTypeLog adType) const;

protected:
    // Further defaults for the remote configuration.
    virtual RemoteDefaults defaultConfig() const { return {}; }
    // One frame after RemoteConfigReady.
    virtual void OnRemoteFetched() {}
    virtual void InitializeFirebase();

private:
    void OnDependenciesChecked(platform::DependencyStatus status);
    Routine WaitForFirstFetch();
    Routine FlushQueuedEvents();
    void RenewToken(bool subscribe);
    void SetSubscribed(bool subscribe);
};

}  // namespace scoop::sdk
