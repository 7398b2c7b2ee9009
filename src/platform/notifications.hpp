#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/date_time.hpp"
#include "engine/core/event.hpp"

namespace scoop::platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

// A message pushed from a server. Its notification, when it has one, is what the device shows for it.
struct PushMessage {
    struct Shown {
        std::string title;
        std::string body;
    };

    std::string from;
    std::optional<Shown> notification;
};

// The device's schedule of reminders, which outlives the game's process.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules under an identifier of the service's choice, and returns that.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    // Schedules under `id`, replacing whatever had it.
    virtual void Schedule(int id, const Notification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus Status(int id) const = 0;
};

// Messages pushed from a server. Events and completions come on the main thread in a later frame.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;

    virtual void RequestToken(std::function<void()> done) = 0;
    virtual void DeleteToken(std::function<void()> done) = 0;
    virtual void Subscribe(const std::string& topic, std::function<void()> done) = 0;
    virtual void Unsubscribe(const std::string& topic, std::function<void()> done) = 0;
};

NotificationScheduler& Notifications();
PushMessaging& Messaging();

}  // namespace scoop::platform
