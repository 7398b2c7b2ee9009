#pragma once

#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/observer_table.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// The hub for popups, unlocked features and the part-time kitchen. A post runs the name's handlers at once and in
// order; one that throws ends the post and reaches the poster. It shares nothing with NotificationCenter.
//
//     IngameNotificationCenter::DefaultCenter().AddObserver(GameEvent::POPUP_SHOW, this, &Panel::OnPopupShow);
class IngameNotificationCenter : public SingleInstance<IngameNotificationCenter> {
public:
    static IngameNotificationCenter& DefaultCenter();

    // A handler that is added twice runs twice.
    template <class Owner, class Function>
    void AddObserver(const std::string& name, Owner* owner, Function handler) {
        Register(name, *owner, MakeNotificationHandler(owner, std::move(handler)));
    }
    // Removes the owner's last registration under the name, from the next post on.
    void RemoveObserver(const std::string& name, const Object* owner);
    void PostNotification(const std::string& name, const NotificationData& data = {});

private:
    void Register(const std::string& name, const Object& owner, NotificationHandler handler);
    bool CheckObserved(const std::string& name) const;

    ObserverTable m_Observers;
};

}  // namespace scoop
