/*
 * Adds this hub's rules to the shared observer table: an empty name is refused at registration,
 * and a post or removal under a name that nobody observes ends in a log line.
 */
#include "foundation/notifications/ingame_notification_center.hpp"

#include "foundation/simple_log.hpp"

namespace scoop {

IngameNotificationCenter& IngameNotificationCenter::DefaultCenter() {
    return InstanceOrCreate("Default Ingame Notification Center");
}

void IngameNotificationCenter::Register(const std::string& name, const Object& owner, NotificationHandler handler) {
    if (name.empty())
        SimpleLog::Log("Null name specified for notification in AddObserver.");
    else
        m_Observers.Add(name, owner, std::move(handler));
}

void IngameNotificationCenter::RemoveObserver(const std::string& name, const Object* owner) {
    // The order of the tests matters for the log: an empty name returns silently, while an
    // unobserved name is logged even when the owner is null.
    if (!name.empty() && CheckObserved(name) && owner) m_Observers.Remove(name, *owner);
}

void IngameNotificationCenter::PostNotification(const std::string& name, const NotificationData& data) {
    if (CheckObserved(name)) m_Observers.Deliver(name, data);
}

bool IngameNotificationCenter::CheckObserved(const std::string& name) const {
    if (m_Observers.IsObserved(name)) return true;
    SimpleLog::Log("No observers with name like this.");
    return false;
}

}  // namespace scoop
