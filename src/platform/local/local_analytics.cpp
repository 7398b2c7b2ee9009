/*
 * Turns analytics, crash and attribution calls into journal entries, each service writing under
 * its own channel name. Analytics and crash reports are dropped while their collection is
 * disabled. Attribution events pass through Report, which drops them while the service is stopped,
 * whereas its properties are written regardless. Only the dependency check and the conversion
 * answer go back to the game, both through the dispatcher.
 */
#include "platform/local/local_analytics.hpp"

#include "engine/core/log.hpp"
#include "platform/device.hpp"
#include "platform/store.hpp"

namespace scoop::platform {
namespace {

constexpr const char* kAnalytics = "analytics";
constexpr const char* kCrash = "crash";
constexpr const char* kAttribution = "attribution";

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    m_Dispatcher.Post(done, dependencyStatus);
}

std::string LocalAnalytics::ProjectId() const { return Settings().analyticsProjectId; }

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (m_Enabled) m_Journal.AddEvent(kAnalytics, name, parameters);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (m_Enabled) m_Journal.AddProperty(kAnalytics, name, value);
}

void LocalCrashReporter::SetUserId(const std::string& id) {
    if (m_Enabled) m_Journal.AddProperty(kCrash, "user_id", id);
}

void LocalCrashReporter::Report(const std::string& name, const std::string& text) {
    if (m_Enabled) m_Journal.AddEvent(kCrash, name, {{"text", text}});
}

void LocalAttribution::Initialize(const std::string& key, const std::string& app, ConversionListener receiver) {
    devKey = key;
    appId = app;
    // Start posts to this listener, so Initialize has to come first.
    listener = std::move(receiver);
}

void LocalAttribution::SetCustomerUserId(const std::string& id) {
    m_Journal.AddProperty(kAttribution, "customer_user_id", id);
}

void LocalAttribution::SetConsent(const AttributionConsent& consent) {
    // All answers go into one property as a single text, so each call records a complete set.
    m_Journal.AddProperty(kAttribution, "consent",
                          fmt::format("gdpr={} data_usage={} ad_personalisation={}", consent.subjectToGdpr,
                                      consent.dataUsage, consent.adPersonalisation));
}

void LocalAttribution::Start() {
    // Must be cleared before the event is sent, or Report would drop "start" after an earlier
    // Stop(true).
    m_Stopped = false;
    SendEvent("start");
    // One of the two callbacks is posted on every Start, not just on the first. Any text in
    // `conversionError` takes precedence over the data.
    if (conversionError.empty()) {
        m_Dispatcher.Post(listener.onConversionData, conversionData);
    } else {
        m_Dispatcher.Post(listener.onConversionFailed, conversionError);
    }
}

std::string LocalAttribution::DeviceId() { return Device().UniqueId(); }

void LocalAttribution::LogAdRevenue(const AttributionAdRevenue& revenue, const AttributionValues& extra) {
    Report("ad_revenue",
           {{"monetization_network", revenue.monetizationNetwork},
            {"mediation_network", int64_t{revenue.mediationNetwork}},
            {"currency", revenue.currency},
            {"revenue", revenue.revenue}},
           extra);
}

void LocalAttribution::AttributeAndOpenStore(const std::string& app, const std::string& campaign,
                                             const AttributionValues& values) {
    Report("cross_promotion_click", {{"app_id", app}, {"campaign", campaign}}, values);
    // Stopping the service silences only the event above; the store page is opened all the same.
    Device().OpenUrl(StorePageUrl(app));
}

void LocalAttribution::RecordCrossPromotionImpression(const std::string& app, const std::string& campaign,
                                                      const AttributionValues& values) {
    Report("cross_promotion_impression", {{"app_id", app}, {"campaign", campaign}}, values);
}

void LocalAttribution::LogLine(const std::string& tag, const std::string& text) {
    if (debug) Log::Info("Attribution {}: {}", tag, text);
}

void LocalAttribution::Report(const std::string& name, AnalyticsParameters parameters,
                              const AttributionValues& values) {
    if (m_Stopped) return;
    // The caller's values follow the event's own parameters. They are appended without a check for
    // equal names, so a caller's "campaign" would stand beside the built-in one rather than
    // replace it.
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    m_Journal.AddEvent(kAttribution, name, parameters);
}

}  // namespace scoop::platform
