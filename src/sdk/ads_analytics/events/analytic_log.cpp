/*
 * Takes an event from Post to the services. When analytics is ready, Send builds the parameter
 * list and passes it to analytics, to attribution if asked, and to the on-screen line; otherwise a
 * clone goes into the queue of KelvoTrackingHelper, which posts it again later. Attribution-only
 * events take a separate, shorter path that does not look at FirebaseReady.
 */
#include "sdk/ads_analytics/events/analytic_log.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "platform/device.hpp"
#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

std::string Join(const Kelvo::LogParameters& list, std::string (Kelvo::LogParameter::*form)() const,
                 const char* separator) {
    std::vector<std::string> texts;
    for (const Kelvo::LogParameter& parameter : list) texts.push_back((parameter.*form)());
    return fmt::format("{}", fmt::join(texts, separator));
}

}  // namespace

void BaseKelvoAnalyticLog::Post(bool logAf, int debugLog) {
    if (KelvoAnalyticTracker::FirebaseReady) {
        Send(logAf);
    } else {
        OnScreenLog("firebase_not_ready",
                    {{"message", "Firebase not ready : KelvoAnalyticTracker.FirebaseReady, push to queued"}});
        // Set before Clone, so that the queued copy carries the choice and the flush can hand it
        // back to Post.
        m_PostAf = logAf;
        auto& queue = KelvoTrackingHelper::NotReadyQueues;
        if (queue.size() < KelvoTrackingHelper::kQueueLimit) queue.push_back(Clone());
    }
    if (debugLog < 1) return;
    const std::string text =
        "Log: " + EventName() + "\n" + Join(GetParameters(), &Kelvo::LogParameter::GetDisplay, "\n");
    Log::Info("Kelvo {}", text);
    // Levels 1 and 2 also reach the debug log, with the flag true for 2; from 3 up the text goes
    // to the engine log alone.
    if (debugLog <= 2) UIDebugLog::LogError(text, debugLog == 2);
}

void BaseKelvoAnalyticLog::Send(bool logAf) {
    // Built once and shared by all the receivers below, since GetParameters may count or store
    // something at each call.
    Kelvo::LogParameters list = GetParameters();
    list.emplace_back("network_connect_type", EnumName(GetConnectionType()));
    list.insert(list.end(), m_Extra.begin(), m_Extra.end());
    platform::Analytics().LogEvent(EventName(), ToAnalytics(list));
    if (logAf) LogAf(list);
    OnScreenLog(EventName(), list);
}

void BaseKelvoAnalyticLog::LogAf(const Kelvo::LogParameters& list) const {
    platform::Attribution().SendEvent(EventName(), ToAttribution(list));
}

BaseKelvoAnalyticLog& BaseKelvoAnalyticLog::SetExtraParameter(Kelvo::LogParameters extra) {
    m_Extra = std::move(extra);
    return *this;
}

void BaseKelvoAnalyticLog::OnScreenLog(const std::string& eventName, const Kelvo::LogParameters& list) {
    // Leaves before Join, so that no text is built when nobody listens.
    if (KelvoAnalyticTracker::OnScreenLine.Empty()) return;
    KelvoAnalyticTracker::OnScreenLine("LogEvent: " + eventName + "\t " +
                                       Join(list, &Kelvo::LogParameter::GetDisplayMinify, "-"));
}

network_connect_type BaseKelvoAnalyticLog::GetConnectionType() {
    switch (platform::Device().NetworkReachability()) {
        case platform::Reachability::NotReachable: return network_connect_type::none;
        case platform::Reachability::Carrier: return network_connect_type::mobile;
        case platform::Reachability::LocalNetwork: return network_connect_type::wifi;
    }
    // Reached by a value outside the three cases, as the switch has no default.
    return network_connect_type::other;
}

bool BaseKelvoAnalyticLog::IsInternetConnection() { return platform::Device().IsOnline(); }

void BaseKelvoAnalyticLogAppflyer::Post() {
    platform::Attribution().SendEvent(EventName(), GetParameters());
    Kelvo::LogParameters list;
    for (const auto& [key, value] : GetParameters()) list.emplace_back(key, value);
    const std::string text = Join(list, &Kelvo::LogParameter::GetDisplayMinify, "-");
    KelvoAnalyticTracker::OnScreenLine("LogEvent:" + EventName() + "\t " + text);
    UIDebugLog::Log(EventName());
    UIDebugLog::Log(text);
}

}  // namespace scoop::sdk
