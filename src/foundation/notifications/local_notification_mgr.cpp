/*
 * Plans reminders in three steps: a day number picks an English default, the localised text is
 * looked up with that default, and a delay in minutes becomes a point in time. Daily reminders and
 * pushes go through SendNotification under fixed identifiers, so planning one again replaces it,
 * while the welcome is sent directly. The reminders of Day2 to Day7 use 1002 to 1007 and the
 * pushes use 1 to 7, so neither group replaces the other.
 */
#include "foundation/notifications/local_notification_mgr.hpp"

#include <array>

#include "engine/core/log.hpp"
#include "foundation/text/language_utils.hpp"
#include "platform/settings.hpp"

namespace scoop {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

struct Reminder {
    std::string title;
    std::string text;
};

// In English, for a day of the first week.
Reminder DefaultReminder(int day) {
    static const std::array<Reminder, 6> kFromDayTwo = {{
        {"Open the game to claim your daily rewards!", "Your daily rewards are available! get in and pick it up!"},
        {"Oops! You have an unclaimed daily reward!", "Let's find out what it is!"},
        {"Uh-oh, your daily rewards will expire soon!", "Come and get it before it expires."},
        {"Check your daily rewards at once!", "Quickly now! your presence is required!"},
        {"From: Daily Rewards Inc.", "Dear friend, you have an unclaimed rewards!"},
        {"Rewards accumulated.", "Come check them out now!"},
    }};
    // Day 2 takes the first entry and day 7 the last. Day 1 shares the text of day 2, and a day
    // above 7 makes at() throw.
    return kFromDayTwo.at(std::max(day, 2) - 2);
}

// The term is the stem of two keys: noti_daily_3 looks up noti_daily_3_title and noti_daily_3_msg.
Reminder Localized(const std::string& term, const Reminder& defaults) {
    return {LanguageUtils::GetLocalizeString(term + "_title", defaults.title, LanguageCategory::Notification),
            LanguageUtils::GetLocalizeString(term + "_msg", defaults.text, LanguageCategory::Notification)};
}

}  // namespace

LocalNotificationMgr& LocalNotificationMgr::getInstance() {
    return SingletonObject::getInstance("LocalNotificationMgr");
}

std::string LocalNotificationMgr::GetNotificationChannelIDDefault() { return platform::Settings().appId; }

void LocalNotificationMgr::SendFirstSessionNotifications() {
    LocalNotificationMgr& manager = getInstance();
    manager.SendNoti_WelcomeMsg();
    manager.SendNoti_DailyReward(false);
    manager.SendNoti_DailyPush();
}

void LocalNotificationMgr::SendNotiSessionStart(bool test) { getInstance().SendNoti_DailyReward(test); }

void LocalNotificationMgr::Awake() {
    if (ClaimInstance()) InitLocalNotification();
}

void LocalNotificationMgr::InitLocalNotification() {
    const std::string& name = platform::Settings().appName;
    // The channel is registered under the same identifier that the sending methods pass, so all of
    // them must keep taking it from GetNotificationChannelIDDefault.
    platform::Notifications().RegisterChannel(
        {GetNotificationChannelIDDefault(), name, "Notification Channel " + name});
}

platform::Notification LocalNotificationMgr::CreateNotification(const std::string& title, const std::string& msg,
                                                                int minuteNext) const {
    return {title, msg, DateTime::Now().AddMinutes(minuteNext)};
}

void LocalNotificationMgr::SendNoti_WelcomeMsg() {
    const auto [title, text] = Localized(
        "noti_welcome", {"Thank you for playing the game!", "Check the mailbox for some gifts to start your journey!"});
    Log::Info("Send welcome noti:{} - {}", title, text);
    // Send takes no identifier, unlike Schedule, so NotiType::Welcome plays no part here.
    platform::Notifications().Send(CreateNotification(title, text, 0), GetNotificationChannelIDDefault());
}

void LocalNotificationMgr::SendNoti_DailyReward(bool test) {
    using enum NotiType;
    for (const NotiType type : {Day2, Day3, Day4, Day5, Day6, Day7}) SendNoti_DailyReward(type, test);
}

void LocalNotificationMgr::SendNoti_DailyReward(NotiType notiType, bool test) {
    const int id = static_cast<int>(notiType);
    const bool isDaily = notiType >= NotiType::Day2 && notiType <= NotiType::Day7;
    // The day is read off the enum's value: Day5 is 1005 and Default is 1000, which gives 5. An
    // entry inserted before Day7 would shift the days, and with them the texts and delays.
    const int day = isDaily ? id - static_cast<int>(NotiType::Default) : 2;
    const auto [title, text] = Localized(fmt::format("noti_daily_{}", day), DefaultReminder(day));
    // Day 2 is one day ahead, 1440 minutes, and day 7 is six days ahead, 8640 minutes.
    SendNotification(id, title, text, isDaily && !test ? (day - 1) * kMinutesPerDay : 0);
}

void LocalNotificationMgr::SendNoti_DailyPush() {
    // The days must stay in rising order, because a later call replaces an earlier one with the
    // same identifier. Days 8, 15 and 22 share 2, and days 12 and 26 share 6.
    for (const int day : {8, 10, 12, 15, 18, 22, 26, 30}) SendNoti_DailyPush(day);
}

void LocalNotificationMgr::SendNoti_DailyPush(int day) {
    // The result runs from 1 to 7, which keeps it within the range of DefaultReminder: day 10
    // gives 4 and day 18 gives 5.
    const int id = day % 7 + 1;
    Reminder defaults = DefaultReminder(id);
    // Of the days planned above, only day 18 gets this greeting, and it goes into the English
    // default alone.
    if (id == 5) defaults.title = "Hey you! " + defaults.title;
    const auto [title, text] = Localized(fmt::format("noti_daily_reward_{}", id), defaults);
    SendNotification(id, title, text, (day - 1) * kMinutesPerDay);
}

void LocalNotificationMgr::SendNotification(int noti_id, const std::string& title, const std::string& msg,
                                            int delayMinutes, const std::string& customLayout) {
    Log::Info("Send noti: title: {}-msg:{}-delayMinutes:{}-layout:{}", title, msg, delayMinutes, customLayout);
    platform::Notifications().Schedule(noti_id, CreateNotification(title, msg, delayMinutes),
                                       GetNotificationChannelIDDefault());
}

}  // namespace scoop
