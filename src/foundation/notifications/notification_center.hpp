#pragma once

#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_hub.hpp"
#include "foundation/notifications/notification_key.hpp"

namespace scoop {

// The by-name hub, for money, language, shop, decoration and start-up messages. An object observes a name once however
// often it registers, by custom with its member function of that name. A handler that throws is logged, and the others
// still run. It shares nothing with IngameNotificationCenter.
//
//     NotificationCenter::DefaultCenter().AddObserver(GameEvent::UPDATE_MONEY, this, &UIHeader::OnUpdateMoney);
class NotificationCenter : public NotificationHub {
public:
    static NotificationCenter& DefaultCenter();

    void RemoveObserver(const std::string& name, const Object* owner);
    void PostNotification(const std::string& name, const NotificationData& data = {});

private:
    void Register(const std::string& name, const Object& owner, NotificationHandler handler) override;
};

}  // namespace scoop
