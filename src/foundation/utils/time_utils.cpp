/*
 * Formats durations, parses duration texts and cuts time into numbered frames. The formatters
 * build on one another and divide whole numbers, so smaller remainders are dropped. The parsers
 * pick factors by the last letter and leave the arithmetic to ScaledNumber. Each frame function
 * checks its interval, finds the index of the slot and builds a key from it; the year keys have
 * the form that CompareMission reads back.
 */
#include "foundation/utils/time_utils.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/simple_log.hpp"
#include "foundation/text/string_utils.hpp"

namespace scoop {

namespace {

// The factors are applied one after the other in single precision.
int ScaledNumber(std::string_view text, std::initializer_list<float> factors) {
    // The last character is the unit and is cut off, so the text must not be empty; the callers
    // have already matched its ending. A rest that is not a number counts as 0.
    const double number = StringUtils::ParseNumber(text.substr(0, text.size() - 1)).value_or(0);
    float value = static_cast<float>(std::clamp<double>(number, INT32_MIN, INT32_MAX));
    for (const float factor : factors) value *= factor;
    // The factors can carry the value out of range again, and converting such a float to int is
    // undefined, hence the second clamp. The cast drops the fraction: "1.5h" in minutes is 1.5*60
    // = 90.
    return static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

void CheckInterval(int interval) {
    if (interval < 1) throw std::invalid_argument(fmt::format("a time frame's interval is {}, below 1", interval));
}

DateTime UtcMidnight(int year, int month, int day) { return {year, month, day, 0, 0, 0, DateTimeKind::Utc}; }

std::optional<std::pair<int, int>> ReadMissionKey(const std::string& key) {
    std::vector<std::string> parts = StringUtils::Split(key, '_');
    // Both parts can be indexed from here on. A key without "_" gets an empty second part, and
    // parts after the second are dropped.
    parts.resize(2);
    const std::optional<int> first = StringUtils::ParseInt(parts[0]);
    const std::optional<int> second = StringUtils::ParseInt(parts[1]);
    if (first && second) return std::pair(*first, *second);
    Log::Error("The mission key \"{}\" is not two numbers joined by \"_\"", key);
    return std::nullopt;
}

}  // namespace

namespace MyUtils {

std::string FormatTimeHours(int hours) {
    return hours < 24 ? fmt::format("{}h", hours) : fmt::format("{}d {}h", hours / 24, hours % 24);
}

std::string FormatTimeMinutes(int minutes) {
    return minutes < 60 ? fmt::format("{}m", minutes) : fmt::format("{}h{}m", minutes / 60, minutes % 60);
}

std::string FormatTimeSeconds(int seconds) {
    return fmt::format("{}{}s", FormatTimeMinutes(seconds / 60), seconds % 60);
}

std::string FormatTimeSecondsSimple(int seconds) {
    // The limit is 25 hours, so 24 and a half hours still read "24h30m", while 25 hours read "1d
    // 1h".
    if (seconds >= 25 * 3600) return FormatTimeHours(seconds / 3600);
    return seconds >= 3600 ? FormatTimeMinutes(seconds / 60) : FormatTimeSeconds(seconds);
}

std::string FormatTimeDayOrHour(int minutes) {
    return minutes < 24 * 60 ? FormatTimeMinutes(minutes) : FormatTimeHours(minutes / 60);
}

std::string ConvertSecondsToTime(float seconds) {
    // The format would round to the nearest number, so 59.7 seconds would show as "00:60";
    // rounding down first gives "00:59".
    return fmt::format("{:02.0f}:{:02.0f}", std::floor(seconds / 60), std::floor(std::fmod(seconds, 60.0f)));
}

int ParseTime(std::string_view text) {
    if (text.ends_with('d')) return ScaledNumber(text, {24, 60});
    if (text.ends_with('h')) return ScaledNumber(text, {60});
    return text.ends_with('m') ? ScaledNumber(text, {}) : 0;
}

int ParseTimeToSecond(std::string_view text) {
    if (text.ends_with('d')) return ScaledNumber(text, {24, 60, 60});
    if (text.ends_with('h')) return ScaledNumber(text, {60, 60});
    if (text.ends_with('m')) return ScaledNumber(text, {60});
    return text.ends_with('s') ? ScaledNumber(text, {}) : 0;
}

double GetCurrentTimeInSeconds() { return (DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds(); }

double GetCurrentTimeInMilliseconds() { return (DateTime::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds(); }

DateTime UnixTimeStampToDateTime(double milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds).ToLocalTime();
}

TimeFrame GetTimeFrame(int hourInterval, DateTime time) {
    CheckInterval(hourInterval);
    const DateTime dayStart = UtcMidnight(time.Year(), time.Month(), time.Day());
    const DateTime dayEnd = dayStart.AddSeconds(24 * 3600 - 1);
    const auto keyOf = [&](int index) {
        return fmt::format("{}_{}_{}_{}", time.Year(), time.Month(), time.Day(), index);
    };
    // Only whole slots count: an interval of 5 gives four frames up to 20:00, and 21:00 falls
    // through to the whole day. An interval above 24 gives no slots at all.
    for (int index = 0; index < 24 / hourInterval; ++index) {
        const DateTime start = dayStart.AddHours(index * hourInterval);
        // The end is held to 23:59:59, so the last frame does not reach into the next day.
        const DateTime end = std::min(start.AddHours(hourInterval), dayEnd);
        // Each end is also the next start, and the first match wins: with an interval of 6, 06:00
        // gets index 0.
        if (time <= end) return {start, end, index, keyOf(index)};
    }
    return {dayStart, dayEnd, 0, keyOf(0)};
}

std::string GetTimeFrameStr(int hourInterval, DateTime time) { return GetTimeFrame(hourInterval, time).key; }

std::string GetTimeFrameNow(int hourInterval) { return GetTimeFrameStr(hourInterval, DateTime::UtcNow()); }

TimeFrame GetTimeFrameOfYear(int dayInterval, DateTime time) {
    CheckInterval(dayInterval);
    const DateTime yearStart = UtcMidnight(time.Year(), 1, 1);
    // Frames are counted from 1 January: with an interval of 7, 10 January is 9 whole days in and
    // gets index 1, which runs from the 8th to the 15th. The last frame of a year may end in the
    // next one.
    const int index = (time - yearStart).Days() / dayInterval;
    SimpleLog::Log("Day of Year:", dayInterval * index, dayInterval * (index + 1), index);
    const DateTime start = yearStart.AddDays(dayInterval * index);
    return {start, start.AddDays(dayInterval), index, fmt::format("{}_{}", time.Year(), index)};
}

TimeFrame GetTimeFrameHoursSince2000(int hourInterval, DateTime time) {
    CheckInterval(hourInterval);
    const DateTime origin = UtcMidnight(2000, 1, 1);
    // The count does not restart each day, so the interval need not divide 24. With an interval of
    // 6, 13 hours after the origin gives index 2, from 12:00 to 18:00.
    const int index = static_cast<int>((time - origin).TotalHours()) / hourInterval;
    const DateTime start = origin.AddHours(hourInterval * index);
    return {start, start.AddHours(hourInterval), index, fmt::format("h_{}", index)};
}

bool CompareMission(const std::string& m1, const std::string& m2) {
    if (m2.empty()) return true;
    const auto first = ReadMissionKey(m1);
    const auto second = first ? ReadMissionKey(m2) : std::nullopt;
    // The pairs compare as numbers, year first, so "2024_10" is later than "2024_9", which a text
    // comparison would reverse. A key that cannot be read gives false.
    return first && second && *first > *second;
}

}  // namespace MyUtils

DateTime DateTimeUtils::StartOfWeek(DateTime time) {
    // With Sunday as 0, adding 6 modulo 7 turns Monday into 0 and Sunday into 6, so a Sunday goes
    // back to the Monday before it.
    const int daysSinceMonday = (static_cast<int>(time.DayOfWeek()) + 6) % 7;
    return time.Date().AddDays(-daysSinceMonday);
}

}  // namespace scoop
