#pragma once

#include <vector>

#include "engine/core/object.hpp"
#include "foundation/notifications/notification_data.hpp"

namespace scoop {

// The handlers of a notification hub, by name and in the order of their registration. A handler is known by its owner,
// and goes when its owner does.
class ObserverTable {
public:
    void Add(const std::string& name, const Object& owner, NotificationHandler handler);
    // Takes out the owner's last registration under the name.
    void Remove(const std::string& name, const Object& owner);
    bool IsObserved(const std::string& name) const;
    bool IsObservedBy(const std::string& name, const Object& owner) const;
    // Calls the handlers that are registered at this moment, except those whose owner goes in the meantime.
    void Deliver(const std::string& name, const NotificationData& data);

private:
    struct Observer {
        Lifetime owner;
        NotificationHandler handler;
    };

    std::vector<Observer>& LiveObservers(const std::string& name) const;

    mutable std::map<std::string, std::vector<Observer>> m_Observers;
};

}  // namespace scoop
