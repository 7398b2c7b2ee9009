#pragma once

#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_key.hpp"
#include "foundation/notifications/observer_table.hpp"

namespace scoop {

// The by-name hub, for money, language, shop, decoration and start-up messages. An object observes a name once however
// often it registers, by custom with its member function of that name. A handler that throws is logged, and the others
// still run. It shares nothing with IngameNotificationCenter.
//
//     NotificationCenter::DefaultCenter().AddObserver(GameEvent::UPDATE_MONEY, this, &UIHeader::OnUpdateMoney);
class NotificationCenter {
public:
    static NotificationCenter& DefaultCenter();

    template <class Owner, class Function>
    void AddObserver(const std::string& name, Owner* owner, Function handler) {
        Register(name, *owner, MakeNotificationHandler(owner, std::move(handler)));
    }
    void RemoveObserver(const std::string& name, const Object* owner);
    void PostNotification(const std::string& name, const NotificationData& data = {});

private:
    void Register(const std::string& name, const Object& owner, NotificationHandler handler);

    ObserverTable m_Observers;
};

}  // namespace scoop
