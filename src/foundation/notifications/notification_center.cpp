/*
 * Applies this hub's rules at registration, where a handler is wrapped in RunCallback, so that a
 * post is a bare delivery.
 */
#include "foundation/notifications/notification_center.hpp"

namespace scoop {

NotificationCenter& NotificationCenter::DefaultCenter() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::Register(const std::string& name, const Object& owner, NotificationHandler handler) {
    // A second registration is dropped even when it brings a different handler; the first stays
    // until it is removed.
    if (m_Observers.IsObservedBy(name, owner)) return;
    m_Observers.Add(name, owner, [name, handler = std::move(handler)](const NotificationData& data) {
        RunCallback(name.c_str(), [&] { handler(data); });
    });
}

void NotificationCenter::RemoveObserver(const std::string& name, const Object* owner) {
    if (owner) m_Observers.Remove(name, *owner);
}

void NotificationCenter::PostNotification(const std::string& name, const NotificationData& data) {
    m_Observers.Deliver(name, data);
}

}  // namespace scoop
