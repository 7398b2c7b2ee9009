#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "platform/local/dispatcher.hpp"
#include "platform/notifications.hpp"

namespace scoop::platform {

// Keeps the schedule in a file. Nothing is shown; an entry counts as delivered once its time has come.
class LocalNotifications final : public NotificationScheduler {
public:
    struct Entry : Notification {
        std::string channelId;
    };

    explicit LocalNotifications(std::filesystem::path file);
    ~LocalNotifications() override;

    const std::map<int, Entry>& Entries() const { return m_Entries; }
    std::map<std::string, NotificationChannel> channels;

    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    // Picks negative identifiers, which stay clear of the game's own.
    int Send(const Notification& notification, const std::string& channelId) override;
    void Schedule(int id, const Notification& notification, const std::string& channelId) override;
    NotificationStatus Status(int id) const override;

    // Writes the frame's changes, together.
    void Update();

private:
    const std::filesystem::path m_File;
    std::map<int, Entry> m_Entries;
    bool m_Changed = false;
};

// Messaging without a server: every step completes, and a token arrives only when one is scripted.
class LocalMessaging final : public PushMessaging {
public:
    explicit LocalMessaging(Dispatcher& dispatcher) : m_Dispatcher(dispatcher) {}

    // Delivered once, by the next `RequestToken`.
    std::string nextToken;
    std::set<std::string> topics;

    void RequestToken(std::function<void()> done) override;
    void DeleteToken(std::function<void()> done) override { m_Dispatcher.Post(done); }
    void Subscribe(const std::string& topic, std::function<void()> done) override;
    void Unsubscribe(const std::string& topic, std::function<void()> done) override;

private:
    Dispatcher& m_Dispatcher;
};

}  // namespace scoop::platform
