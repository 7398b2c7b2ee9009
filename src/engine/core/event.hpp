#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.hpp"

namespace scoop {

using HandlerId = std::uint64_t;

// A multicast callback. It is invoked on a snapshot, so handlers added or removed during a call take effect with the
// next one; a handler whose owner is gone is skipped and dropped. A handler may destroy the event itself.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // With a null owner the handler stays until it is removed by its id.
    HandlerId Add(const Object* owner, Handler handler) {
        DropOrphans();
        if (handler) m_Entries.push_back({++m_LastId, owner ? owner->GetLifetime() : Lifetime(), std::move(handler)});
        return m_LastId;
    }
    template <class Owner, class Class, class Result, class... Parameters>
    HandlerId Add(Owner* owner, Result (Class::*method)(Parameters...)) {
        return Add(owner, [owner, method](Args... arguments) { (owner->*method)(arguments...); });
    }
    // Replaces every handler with this one.
    template <class Owner, class Function>
    HandlerId Set(Owner owner, Function function) {
        Clear();
        return Add(owner, std::move(function));
    }

    void Remove(HandlerId id) {
        std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAll(const Object* owner) {
        std::erase_if(m_Entries, [owner](const Entry& entry) { return entry.owner == owner->GetLifetime(); });
    }
    void Clear() { m_Entries.clear(); }
    bool Empty() const {
        for (const Entry& entry : m_Entries)
            if (!entry.owner.Ended()) return false;
        return true;
    }

    void operator()(Args... arguments) const {
        const std::vector<Entry> snapshot = m_Entries;
        for (const Entry& entry : snapshot)
            if (!entry.owner.Ended()) RunCallback("event handler", [&] { entry.handler(arguments...); });
    }

private:
    struct Entry {
        HandlerId id;
        Lifetime owner;
        Handler handler;
    };

    void DropOrphans() {
        std::erase_if(m_Entries, [](const Entry& entry) { return entry.owner.Ended(); });
    }

    std::vector<Entry> m_Entries;
    HandlerId m_LastId = 0;
};

}  // namespace scoop
