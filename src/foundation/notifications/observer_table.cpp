/*
 * Keeps the handlers of each name in the order in which they were added. Every access goes through
 * LiveObservers, which first drops the entries whose owner has ended, so owners need not remove
 * themselves.
 */
#include "foundation/notifications/observer_table.hpp"

#include <algorithm>

namespace scoop {

void ObserverTable::Add(const std::string& name, const Object& owner, NotificationHandler handler) {
    LiveObservers(name).push_back({owner.GetLifetime(), std::move(handler)});
}

void ObserverTable::Remove(const std::string& name, const Object& owner) {
    std::vector<Observer>& observers = LiveObservers(name);
    const auto last = std::ranges::find(observers.rbegin(), observers.rend(), owner.GetLifetime(), &Observer::owner);
    // The base of a reverse iterator lies one place behind its element, hence the step on before
    // the conversion.
    if (last != observers.rend()) observers.erase(std::next(last).base());
}

bool ObserverTable::IsObserved(const std::string& name) const { return !LiveObservers(name).empty(); }

bool ObserverTable::IsObservedBy(const std::string& name, const Object& owner) const {
    return std::ranges::count(LiveObservers(name), owner.GetLifetime(), &Observer::owner) > 0;
}

void ObserverTable::Deliver(const std::string& name, const NotificationData& data) {
    // The copy lets a handler add or remove observers during the loop. One added now misses this
    // post, and one removed now still gets it unless its owner has ended.
    const std::vector<Observer> snapshot = LiveObservers(name);
    for (const Observer& observer : snapshot)
        if (!observer.owner.Ended()) observer.handler(data);
}

std::vector<ObserverTable::Observer>& ObserverTable::LiveObservers(const std::string& name) const {
    std::vector<Observer>& observers = m_Observers[name];
    std::erase_if(observers, [](const Observer& observer) { return observer.owner.Ended(); });
    return observers;
}

}  // namespace scoop
