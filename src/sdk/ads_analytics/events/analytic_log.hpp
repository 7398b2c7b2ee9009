#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ads_analytics/events/log_parameter.hpp"

namespace scoop::sdk {

// The values of an attribution event, in order.
using EventValues = platform::AttributionValues;

// An analytics event: make one, fill its fields and Post it. Until analytics is ready a copy waits in a queue, and its
// parameters and their side effects are worked out when that is flushed. An unset text is sent empty.
class BaseKelvoAnalyticLog {
public:
    virtual ~BaseKelvoAnalyticLog() = default;

    virtual Kelvo::LogParameters GetParameters() = 0;
    virtual std::string EventName() const = 0;
    // logAf also sends it to the attribution service; a debugLog of 1 or 2 logs its parameters.
    virtual void Post(bool logAf = false, int debugLog = 0);
    virtual void LogAf(const Kelvo::LogParameters& list) const;

    // Parameters sent after the class's own.
    BaseKelvoAnalyticLog& SetExtraParameter(Kelvo::LogParameters extra);
    static void OnScreenLog(const std::string& eventName, const Kelvo::LogParameters& list);
    static network_connect_type GetConnectionType();
    static bool IsInternetConnection();

protected:
    virtual std::unique_ptr<BaseKelvoAnalyticLog> Clone() const = 0;

private:
    friend class KelvoTrackingHelper;
    void Send(bool logAf);

    Kelvo::LogParameters m_Extra;
    bool m_PostAf = false;
};

// An event with any name and parameters.
class CustomKelvoLog : public BaseKelvoAnalyticLog {
public:
    explicit CustomKelvoLog(std::string name, Kelvo::LogParameters logs = {})
        : m_Name(std::move(name)), m_Logs(std::move(logs)) {}
    explicit CustomKelvoLog(kelvo_log_enum name, Kelvo::LogParameters logs = {})
        : CustomKelvoLog(EnumName(name), std::move(logs)) {}

    Kelvo::LogParameters GetParameters() override { return m_Logs; }
    std::string EventName() const override { return m_Name; }

private:
    std::unique_ptr<BaseKelvoAnalyticLog> Clone() const override { return std::make_unique<CustomKelvoLog>(*this); }

    std::string m_Name;
    Kelvo::LogParameters m_Logs;
};

// An event for the attribution service alone. It is never queued.
class BaseKelvoAnalyticLogAppflyer {
public:
    virtual ~BaseKelvoAnalyticLogAppflyer() = default;

    virtual EventValues GetParameters() = 0;
    virtual std::string EventName() const = 0;
    void Post();
};

}  // namespace scoop::sdk
