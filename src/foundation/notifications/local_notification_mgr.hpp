#pragma once

#include <string>

#include "foundation/singleton_object.hpp"
#include "platform/notifications.hpp"

namespace scoop {

// The identifiers of the device's reminders.
enum class NotiType {
    Default = 1000,
    Welcome,
    Day2,
    Day3,
    Day4,
    Day5,
    Day6,
    Day7,
    Day8,
    Patrol,
    SilverChest,
    GoldenChest,
    Stamina1,
    Stamina2,
    Stamina3,
    FreeRuby1,
    FreeRuby2,
    FreeRuby3
};

// Plans the reminders that the device shows while the game is closed. Nothing is ever cancelled: every start moves the
// next six days' reminders on, so a daily player never sees one.
class LocalNotificationMgr : public SingletonObject<LocalNotificationMgr> {
public:
    static LocalNotificationMgr& getInstance();
    static std::string GetNotificationChannelIDDefault();
    // The welcome, the daily reminders and the first month's pushes.
    static void SendFirstSessionNotifications();
    // With test, the reminders fire at once.
    static void SendNotiSessionStart(bool test);

    void Awake() override;
    void InitLocalNotification();
    platform::Notification CreateNotification(const std::string& title, const std::string& msg, int minuteNext) const;

    void SendNoti_WelcomeMsg();
    void SendNoti_DailyReward(bool test);
    // A type other than Day2 to Day7 sends the texts of Day2 at once.
    void SendNoti_DailyReward(NotiType notiType, bool test);
    void SendNoti_DailyPush();
    // Days a whole number of weeks apart share an identifier, so the later one replaces the earlier.
    void SendNoti_DailyPush(int day);
    // The layout is only logged.
    void SendNotification(int noti_id, const std::string& title, const std::string& msg, int delayMinutes,
                          const std::string& customLayout = "");
};

}  // namespace scoop
