#pragma once

#include <atomic>

#include "platform/analytics.hpp"
#include "platform/local/dispatcher.hpp"
#include "platform/local/journal.hpp"

namespace scoop::platform {

// Analytics that go to the journal and nowhere else.
class LocalAnalytics final : public AnalyticsService {
public:
    LocalAnalytics(Dispatcher& dispatcher, Journal& journal) : m_Dispatcher(dispatcher), m_Journal(journal) {}

    DependencyStatus dependencyStatus = DependencyStatus::Available;

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    std::string ProjectId() const override;
    void SetCollectionEnabled(bool enabled) override { m_Enabled = enabled; }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    // The property "user_id".
    void SetUserId(const std::string& id) override { SetUserProperty("user_id", id); }

private:
    Dispatcher& m_Dispatcher;
    Journal& m_Journal;
    std::atomic<bool> m_Enabled = true;
};

// Crash reports in the journal: the events "message" and "exception", each with a "text", and the property "user_id".
class LocalCrashReporter final : public CrashReporter {
public:
    explicit LocalCrashReporter(Journal& journal) : m_Journal(journal) {}

    void SetCollectionEnabled(bool enabled) override { m_Enabled = enabled; }
    void SetUserId(const std::string& id) override;
    void LogMessage(const std::string& message) override { Report("message", message); }
    void LogException(const std::exception& error) override { Report("exception", error.what()); }

private:
    void Report(const std::string& name, const std::string& text);

    Journal& m_Journal;
    std::atomic<bool> m_Enabled = true;
};

// Attribution in the journal. Its own events are "start", "ad_revenue", "cross_promotion_click" and
// "cross_promotion_impression"; its properties "customer_user_id" and "consent". Every installation is organic.
class LocalAttribution final : public AttributionService {
public:
    LocalAttribution(Dispatcher& dispatcher, Journal& journal) : m_Dispatcher(dispatcher), m_Journal(journal) {}

    // What `Start` answers: the error when there is one, else the data.
    std::string conversionData = R"({"af_status":"Organic"})";
    std::string conversionError;
    // What the game last passed in.
    std::string devKey;
    std::string appId;
    bool debug = false;
    ConversionListener listener;

    void Initialize(const std::string& key, const std::string& app, ConversionListener receiver) override;
    void SetCustomerUserId(const std::string& id) override;
    void SetDebug(bool on) override { debug = on; }
    void SetConsent(const AttributionConsent& consent) override;
    void Start() override;
    void Stop(bool stopped) override { m_Stopped = stopped; }
    std::string DeviceId() override;
    void SendEvent(const std::string& name, const AttributionValues& values = {}) override { Report(name, {}, values); }
    void LogAdRevenue(const AttributionAdRevenue& revenue, const AttributionValues& extra = {}) override;
    void AttributeAndOpenStore(const std::string& app, const std::string& campaign,
                               const AttributionValues& values) override;
    void RecordCrossPromotionImpression(const std::string& app, const std::string& campaign,
                                        const AttributionValues& values) override;
    void LogLine(const std::string& tag, const std::string& text) override;

private:
    void Report(const std::string& name, AnalyticsParameters parameters, const AttributionValues& values);

    Dispatcher& m_Dispatcher;
    Journal& m_Journal;
    std::atomic<bool> m_Stopped = false;
};

}  // namespace scoop::platform
