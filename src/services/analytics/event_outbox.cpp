/*
 * Queues events and sends them one after another, together with a short history of their names.
 * Post adds to the queue and, while the engine runs, leaves the sending to a worker; Drain takes
 * events off until the queue is empty. It holds the sending lock throughout, so two drains cannot
 * mix up the order or the history.
 */
#include "services/analytics/event_outbox.hpp"

#include <fmt/format.h>

#include <deque>
#include <mutex>

#include "engine/core/engine.hpp"
#include "engine/core/workers.hpp"
#include "platform/analytics.hpp"
#include "platform/platform.hpp"
#include "services/analytics/travin_tracking.hpp"

namespace scoop {
namespace {

struct PendingEvent {
    std::string name;
    EventData data;
};

// Posting takes only the first lock, so it never waits for the service.
std::mutex queueMutex;
std::deque<PendingEvent> queue;
// Guards lastEvents too. It is not recursive, so nothing that runs while an event is being sent
// may call Drain or LastEvents.
std::mutex sendMutex;
std::deque<std::string> lastEvents;

const RegisterSystem kDrainAtExit(Phase::Shutdown, EventOutbox::Drain);

std::optional<PendingEvent> TakeNext() {
    const std::lock_guard lock(queueMutex);
    if (queue.empty()) return std::nullopt;
    PendingEvent next = std::move(queue.front());
    queue.pop_front();
    return next;
}

void Remember(const std::string& name) {
    namespace Code = TravinTrackingCode;
    if (name != Code::log_time && name != Code::show_ad_network && name != Code::asset_change)
        lastEvents.push_back(name);
    // The limit is read anew for each event, so a lowered one trims the history with the next
    // event. A negative limit counts as 0 and empties it.
    const int limit = std::max(0, TravinTracking::MAX_LAST_EVENT.load());
    while (std::ssize(lastEvents) > limit) lastEvents.pop_front();
}

// As many of the newest names as fit, oldest first.
std::string LastEventText() {
    std::string text;
    for (auto name = lastEvents.rbegin(); name != lastEvents.rend(); ++name) {
        // The separator is counted for the first name too, which keeps the text shorter than
        // MAX_PROPERTY_LENGTH. With a, b and c sent in that order, it grows from c to b|c to
        // a|b|c.
        if (text.size() + name->size() + 1 >= TravinTracking::MAX_PROPERTY_LENGTH) break;
        text = text.empty() ? *name : fmt::format("{}|{}", *name, text);
    }
    return text;
}

platform::AnalyticsParameters ToParameters(const EventData& data) {
    platform::AnalyticsParameters parameters;
    for (const EventData::Entry& entry : data) {
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (!std::is_same_v<T, std::monostate>) parameters.push_back({entry.first, value});
            },
            entry.second.Get());
    }
    return parameters;
}

void Send(const PendingEvent& event) {
    Remember(event.name);
    TravinTracking::SetFirebaseUserProperty(UserProperty::LAST_EVENT, LastEventText());
    if (platform::IsStarted()) platform::Analytics().LogEvent(event.name, ToParameters(event.data));
}

}  // namespace

void EventOutbox::Post(std::string name, EventData data) {
    bool wasEmpty = false;
    {
        const std::lock_guard lock(queueMutex);
        // Only a post that finds the queue empty has to start a worker. Drain stops after seeing
        // it empty under this same lock, so an event posted later finds it empty as well and
        // starts the next worker.
        wasEmpty = queue.empty();
        queue.push_back({std::move(name), std::move(data)});
    }
    if (!Engine::IsRunning())
        Drain();
    else if (wasEmpty)
        Workers::Run(Drain);
}

void EventOutbox::Drain() {
    const std::lock_guard lock(sendMutex);
    while (const std::optional<PendingEvent> event = TakeNext()) RunCallback("analytics event", [&] { Send(*event); });
}

std::vector<std::string> EventOutbox::LastEvents() {
    const std::lock_guard lock(sendMutex);
    return {lastEvents.begin(), lastEvents.end()};
}

}  // namespace scoop
