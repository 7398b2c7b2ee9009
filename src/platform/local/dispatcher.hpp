#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.hpp"

namespace scoop::platform {

// Gives the local services the manners of real ones: their answers arrive at the start of a later frame, in the order
// in which they were posted, whatever the time scale. Main thread only.
class Dispatcher {
public:
    // Calls back with copies of the arguments. An empty callback is skipped.
    template <class Callback, class... Args>
    void Post(Callback callback, Args... arguments) {
        const std::function<void(Args...)> function = std::move(callback);
        if (function) m_Posted.push_back([function, arguments...] { function(arguments...); });
    }

    void Update() {
        for (const Action& action : std::exchange(m_Posted, {})) RunCallback("service completion", action);
    }

private:
    std::vector<Action> m_Posted;
};

}  // namespace scoop::platform
