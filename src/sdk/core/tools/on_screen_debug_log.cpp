/*
 * Two consoles that differ in where their lines come from. OnScreenDebugLog keeps its own static
 * queue, filled through Log by callers and by the analytics tracker, while the other reads what
 * UIDebugLog holds. Each registers itself as Instance in Awake, and the static Show and Clear act
 * through that.
 */
#include "sdk/core/tools/on_screen_debug_log.hpp"

#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "sdk/ads_analytics/events/event_catalogue.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

constexpr std::size_t kOlderLinesKept = 30;

void LogRemoteReady() {
    OnScreenDebugLog::Log(std::string("FireBaseController.FireBaseRemoteReady") +
                          (FireBaseController::FireBaseRemoteReady ? "True" : "False"));
}

}  // namespace

void OnScreenDebugLog::Log(const std::string& message) {
    UIDebugLog::Log(message);
    // Trimming comes before adding: a queue of 31 drops its oldest line to 30, and the new one
    // makes 31 again.
    if (events.size() > kOlderLinesKept) events.pop_back();
    // The line break stored here and the one put between lines on drawing leave a blank line after
    // each entry.
    if (CheckInstance()) events.push_front(message + "\n");
}

void OnScreenDebugLog::Clear() {
    if (CheckInstance()) events.clear();
}

void OnScreenDebugLog::Show() {
    if (CheckInstance()) Instance->IsShow = !Instance->IsShow;
}

bool OnScreenDebugLog::CheckInstance() {
    // The note goes straight to UIDebugLog, since going through Log would come back here without
    // end.
    if (!Instance) UIDebugLog::Log("Please set a Instance");
    return static_cast<bool>(Instance);
}

void OnScreenDebugLog::Awake() {
    // Log is static and writes to the shared queue, so leaving the earlier console subscribed
    // would enter each tracker line twice.
    if (Instance) KelvoAnalyticTracker::OnScreenLine.RemoveAll(Instance.Get());
    Instance = this;
    KelvoAnalyticTracker::OnScreenLine.Add(this, Log);
    OverlayConsole::Awake();
}

OverlayConsole::Row OnScreenDebugLog::OwnRow() {
    return {{"Check", LogRemoteReady}, {"Fire a test log", [] { KelvoLogScreenView().Post(); }}};
}

void OnScreenDebugLogForUIDebugLog::Clear() {
    if (Instance) UIDebugLog::Clear();
}

void OnScreenDebugLogForUIDebugLog::Show() {
    if (Instance) Instance->IsShow = !Instance->IsShow;
}

void OnScreenDebugLogForUIDebugLog::Awake() {
    // No subscription is needed, because Lines asks UIDebugLog afresh whenever the open console
    // updates.
    Instance = this;
    OverlayConsole::Awake();
}

std::vector<std::string> OnScreenDebugLogForUIDebugLog::Lines() const { return UIDebugLog::GetLogs(); }

}  // namespace scoop::sdk
