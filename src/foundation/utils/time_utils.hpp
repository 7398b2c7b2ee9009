#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"

namespace scoop {

// One of the equal slots that a day, a year or all time is cut into.
struct TimeFrame {
    DateTime start;
    DateTime end;
    int index = 0;
    std::string key;
};

// Countdown texts, the configuration's duration texts, clocks and time frames.
namespace MyUtils {

// "23h", "1d 0h"
std::string FormatTimeHours(int hours);
// "59m", "1h1m"
std::string FormatTimeMinutes(int minutes);
// "0m59s", "1h1m1s"
std::string FormatTimeSeconds(int seconds);
// The two largest units; days from 25 hours on.
std::string FormatTimeSecondsSimple(int seconds);
// "59m", "23h59m", "1d 0h"
std::string FormatTimeDayOrHour(int minutes);
// "01:05", "75:03"
std::string ConvertSecondsToTime(float seconds);

// "3d", "1.5h" or "30m" as whole minutes. Anything else, "45s" included, gives 0.
int ParseTime(std::string_view text);
// The same as whole seconds, and with the unit "s".
int ParseTimeToSecond(std::string_view text);

// Since the Unix epoch.
double GetCurrentTimeInSeconds();
double GetCurrentTimeInMilliseconds();
// In local time.
DateTime UnixTimeStampToDateTime(double milliseconds);

// These throw std::invalid_argument for an interval below 1. A time on a boundary of GetTimeFrame belongs to the
// earlier frame, and one that no frame covers gets the whole day as frame 0.
TimeFrame GetTimeFrame(int hourInterval, DateTime time);
std::string GetTimeFrameStr(int hourInterval, DateTime time);
std::string GetTimeFrameNow(int hourInterval);
TimeFrame GetTimeFrameOfYear(int dayInterval, DateTime time);
TimeFrame GetTimeFrameHoursSince2000(int hourInterval, DateTime time);
// Whether the key "year_index" m1 is later than m2. Anything is later than an empty key.
bool CompareMission(const std::string& m1, const std::string& m2);

}  // namespace MyUtils

struct DateTimeUtils {
    // The midnight that began the Monday on or before the date.
    static DateTime StartOfWeek(DateTime time);
};

}  // namespace scoop
