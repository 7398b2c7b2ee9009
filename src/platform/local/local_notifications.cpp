/*
 * Holds scheduled notifications in a map mirrored by a JSON file, and answers messaging requests
 * through the dispatcher. The constructor fills the map from the file. Send and Schedule change
 * only the map and set a flag; Update, which the destructor also calls, writes the whole map back
 * if the flag is set.
 */
#include "platform/local/local_notifications.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "platform/local/json_file.hpp"

namespace scoop::platform {

LocalNotifications::LocalNotifications(std::filesystem::path file) : m_File(std::move(file)) {
    LoadJsonFile(m_File, [this](const nlohmann::json& json) {
        // Built aside and moved in at the end, so an entry that throws midway leaves m_Entries
        // untouched, not half filled.
        std::map<int, Entry> entries;
        for (const auto& [id, entry] : json.items()) {
            const auto fireTime = nlohmann::ordered_json(entry.at("fireTime")).get<DateTime>();
            entries[std::stoi(id)] = {{entry.at("title"), entry.at("text"), fireTime}, entry.at("channel")};
        }
        m_Entries = std::move(entries);
    });
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    // Counts down to the first free identifier: with -1 and -2 taken, the next is -3. Delivered
    // entries stay in the map and keep theirs.
    int id = -1;
    while (m_Entries.contains(id)) --id;
    Schedule(id, notification, channelId);
    return id;
}

void LocalNotifications::Schedule(int id, const Notification& notification, const std::string& channelId) {
    m_Entries[id] = {notification, channelId};
    m_Changed = true;
}

NotificationStatus LocalNotifications::Status(int id) const {
    if (!m_Entries.contains(id)) return NotificationStatus::Unknown;
    // Worked out on each call, with both times in UTC; a fire time equal to the present counts as
    // due.
    const bool due = m_Entries.at(id).fireTime.ToUniversalTime() <= DateTime::UtcNow();
    return due ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

// Writes what is still unwritten. Nothing may be thrown out of a destructor, so a failure is only logged.
LocalNotifications::~LocalNotifications() {
    try {
        Update();
    } catch (const std::exception& error) {
        Log::Error("Cannot keep the notifications: {}", error.what());
    }
}

void LocalNotifications::Update() {
    // Reads and clears the flag in one step, so several changes since the last call cost one
    // write, and none cost nothing.
    if (!std::exchange(m_Changed, false)) return;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [id, entry] : m_Entries) {
        json[std::to_string(id)] = {{"title", entry.title},
                                    {"text", entry.text},
                                    {"fireTime", entry.fireTime.ToIso()},
                                    {"channel", entry.channelId}};
    }
    SaveJsonFile(m_File, json);
}

void LocalMessaging::RequestToken(std::function<void()> done) {
    // The token is taken out when the request is made, not when the post runs, so two requests in
    // a row deliver it once.
    if (!nextToken.empty()) m_Dispatcher.Post([this, token = std::exchange(nextToken, "")] { tokenReceived(token); });
    m_Dispatcher.Post(done);
}

void LocalMessaging::Subscribe(const std::string& topic, std::function<void()> done) {
    topics.insert(topic);
    m_Dispatcher.Post(done);
}

void LocalMessaging::Unsubscribe(const std::string& topic, std::function<void()> done) {
    topics.erase(topic);
    m_Dispatcher.Post(done);
}

}  // namespace scoop::platform
