#pragma once

#include <string>
#include <vector>

#include "services/analytics/event_data.hpp"

namespace scoop {

// Events on their way to the analytics service. One worker at a time sends them, in the order of their posting, and
// keeps the "last_event" user property up to date. What is left when the engine stops is sent then.
class EventOutbox {
public:
    static void Post(std::string name, EventData data);
    // Sends on the caller's thread whatever no worker has sent yet.
    static void Drain();
    static std::vector<std::string> LastEvents();
};

}  // namespace scoop
