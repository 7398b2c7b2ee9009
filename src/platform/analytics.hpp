#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/named_enum.hpp"

namespace scoop::platform {

struct AnalyticsParameter {
    using Value = std::variant<std::string, int64_t, double>;

    std::string name;
    Value value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// In order; a name may occur twice.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther);
inline std::string ToString(DependencyStatus status) { return EnumName(status); }

// Takes events and user properties, from any thread.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Whether analytics, remote configuration, messaging and crash reports can run. Main thread only.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual std::string ProjectId() const = 0;

    // Collection is on until it is switched off.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

// Takes notes and errors for later diagnosis, from any thread.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogMessage(const std::string& message) = 0;
    virtual void LogException(const std::exception& error) = 0;
};

// Text to text, in order.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// Receives JSON texts or error texts on the main thread. Any member may be empty.
struct ConversionListener {
    std::function<void(const std::string&)> onConversionData;
    std::function<void(const std::string&)> onConversionFailed;
    std::function<void(const std::string&)> onAppOpen;
    std::function<void(const std::string&)> onAppOpenFailed;
};

struct AttributionConsent {
    bool subjectToGdpr = false;
    bool dataUsage = false;
    bool adPersonalisation = false;
};

struct AttributionAdRevenue {
    std::string monetizationNetwork;
    int mediationNetwork = 0;
    std::string currency;
    double revenue = 0;
};

// Tells where an installation came from, and takes in-app events. Events may be sent from any thread.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Initialize(const std::string& devKey, const std::string& appId, ConversionListener listener) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void SetConsent(const AttributionConsent& consent) = 0;
    // Begins or resumes reporting; the listener gets the conversion data in a later frame.
    virtual void Start() = 0;
    // Events sent while stopped are dropped.
    virtual void Stop(bool stopped) = 0;
    virtual std::string DeviceId() = 0;

    virtual void SendEvent(const std::string& name, const AttributionValues& values = {}) = 0;
    virtual void LogAdRevenue(const AttributionAdRevenue& revenue, const AttributionValues& extra = {}) = 0;
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                       const AttributionValues& values) = 0;
    virtual void RecordCrossPromotionImpression(const std::string& appId, const std::string& campaign,
                                                const AttributionValues& values) = 0;
    // Written to the log in debug mode.
    virtual void LogLine(const std::string& tag, const std::string& text) = 0;
};

AnalyticsService& Analytics();
CrashReporter& CrashReports();
AttributionService& Attribution();

}  // namespace scoop::platform
