/*
 * Plain records for local notifications, without behaviour of their own: a full item with texts,
 * icons and timing, and a short one with a title and a single text.
 */
#pragma once

// The form in which a publisher describes local notifications. The SDK itself schedules none.

#include <string>
#include <vector>

#include "engine/core/named_enum.hpp"
#include "engine/core/record.hpp"

namespace scoop::sdk {

NAMED_ENUM(NotificationType, Once, Repeat);
NAMED_ENUM(NotificationTimeType, DelayTime, DelayDate, DelayDateInWeek, SpecificDate);

// The members are named twice, in the declarations and in RECORD_FIELDS, whose order differs. A
// new member has to be added to both to belong to the record.
struct NotificationItem {
    int id = 0;
    std::string title, small_icon, big_icon, exactDate;
    std::vector<std::string> content;
    bool hasSound = false, hasVibrate = false;
    NotificationType notificationType{};
    NotificationTimeType notificationTimeType{};
    int delayTime = 0, delayDate = 0, dateInWeek = 0, exactHour = 0, exactMinute = 0, exactSecond = 0, repeatTimes = 0;
    RECORD_FIELDS(id, title, content, small_icon, big_icon, hasSound, hasVibrate, notificationType,
                  notificationTimeType, delayTime, delayDate, dateInWeek, exactHour, exactMinute, exactSecond,
                  exactDate, repeatTimes)
};

struct NotifyItemInfo {
    std::string title, content;
    RECORD_FIELDS(title, content)
};

}  // namespace scoop::sdk
