/*
 * Raises the error of a failed Get, with one message for a missing key and a wrong type, which
 * Find does not tell apart.
 */
#include "foundation/notifications/notification_data.hpp"

#include <stdexcept>

namespace scoop {

void NotificationData::ThrowMissing(const std::string& key) {
    throw std::out_of_range("the notification has no value of the expected type under \"" + key + "\"");
}

}  // namespace scoop
