#pragma once

#include "foundation/notifications/observer_table.hpp"

namespace scoop {

// What the two notification hubs share: handlers added by name for an owner, whose member function or callable they
// are, kept in a table of the hub's own. Each hub has its rules for a double registration, an empty or unobserved
// name, and a handler that throws.
class NotificationHub {
public:
    NotificationHub() = default;
    NotificationHub(const NotificationHub&) = delete;
    NotificationHub& operator=(const NotificationHub&) = delete;
    virtual ~NotificationHub() = default;

    template <class Owner, class Function>
    void AddObserver(const std::string& name, Owner* owner, Function handler) {
        Register(name, *owner, MakeNotificationHandler(owner, std::move(handler)));
    }

protected:
    virtual void Register(const std::string& name, const Object& owner, NotificationHandler handler) = 0;

    ObserverTable m_Observers;
};

}  // namespace scoop
