#pragma once

#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_hub.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// The hub for popups, unlocked features and the part-time kitchen. A post runs the name's handlers at once and in
// order; one that throws ends the post and reaches the poster. A handler that is added twice runs twice. It shares
// nothing with NotificationCenter.
//
//     IngameNotificationCenter::DefaultCenter().AddObserver(GameEvent::POPUP_SHOW, this, &Panel::OnPopupShow);
class IngameNotificationCenter : public SingleInstance<IngameNotificationCenter>, public NotificationHub {
public:
    static IngameNotificationCenter& DefaultCenter();

    // Removes the owner's last registration under the name, from the next post on.
    void RemoveObserver(const std::string& name, const Object* owner);
    void PostNotification(const std::string& name, const NotificationData& data = {});

private:
    void Register(const std::string& name, const Object& owner, NotificationHandler handler) override;
    bool CheckObserved(const std::string& name) const;
};

}  // namespace scoop
