/*
 * Checks the texts for durations, the parsing of such texts, and the cutting of dates into
 * numbered frames whose keys can be compared. Formatting and parsing are tested with tables around
 * unit boundaries. The frame functions take a length and a date, and give a key along with a start
 * and an end.
 */
#include "foundation/utils/time_utils.hpp"

#include "support/engine_test.hpp"

namespace scoop {
namespace {

using namespace MyUtils;
using TimeFrames = EngineTest;

TEST(DurationTexts, SwitchUnitsAtTheirBoundaries) {
    // The functions change unit at different points. FormatTimeSecondsSimple keeps hours up to
    // 24h59m and starts on days at 25 hours (90000 seconds), while FormatTimeDayOrHour, which
    // takes minutes, does so at 24. ConvertSecondsToTime has no hours, so 4503 seconds read 75:03.
    const std::pair<std::string, const char*> cases[] = {{FormatTimeHours(23), "23h"},
                                                         {FormatTimeHours(24), "1d 0h"},
                                                         {FormatTimeMinutes(59), "59m"},
                                                         {FormatTimeMinutes(61), "1h1m"},
                                                         {FormatTimeSeconds(59), "0m59s"},
                                                         {FormatTimeSeconds(3661), "1h1m1s"},
                                                         {FormatTimeSecondsSimple(3599), "59m59s"},
                                                         {FormatTimeSecondsSimple(89999), "24h59m"},
                                                         {FormatTimeSecondsSimple(90000), "1d 1h"},
                                                         {FormatTimeDayOrHour(1439), "23h59m"},
                                                         {FormatTimeDayOrHour(1440), "1d 0h"},
                                                         {ConvertSecondsToTime(65.9f), "01:05"},
                                                         {ConvertSecondsToTime(4503), "75:03"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(DurationTexts, ParseToMinutesAndSeconds) {
    // A number without a unit, or a unit without a number, gives 0. Minutes are cut, so 45 seconds
    // make 0, and results too large for an int stop at its maximum.
    const struct {
        const char* text;
        int minutes;
        int seconds;
    } cases[] = {{"3d", 4320, 259200}, {"0.5d", 720, 43200}, {"1.5h", 90, 5400},
                 {"30m", 30, 1800},    {"45s", 0, 45},       {"h", 0, 0},
                 {"2.5", 0, 0},        {"", 0, 0},           {"1e30d", INT32_MAX, INT32_MAX}};
    for (const auto& [text, minutes, seconds] : cases) {
        EXPECT_EQ(ParseTime(text), minutes) << text;
        EXPECT_EQ(ParseTimeToSecond(text), seconds) << text;
    }
}

TEST_F(TimeFrames, CutDaysYearsAndHours) {
    // The end of a frame belongs to it: six o'clock sharp is still in frame 0, and one second
    // later begins frame 1.
    EXPECT_EQ(GetTimeFrameStr(6, {2024, 3, 5, 6, 0, 0}), "2024_3_5_0");
    EXPECT_EQ(GetTimeFrameStr(6, {2024, 3, 5, 6, 0, 1}), "2024_3_5_1");
    // Three frames of 7 hours cover 21 hours of the day. Hour 22 lies beyond them and gets the key
    // of frame 0, with an end at the last second of the day.
    const TimeFrame uncovered = GetTimeFrame(7, {2024, 3, 5, 22});
    EXPECT_EQ(uncovered.key, "2024_3_5_0");
    EXPECT_EQ(uncovered.end, DateTime(2024, 3, 5, 23, 59, 59));
    // Frames of 7 days count from 1 January, so the 14th is the last day of the second one, which
    // starts on the 8th.
    EXPECT_EQ(GetTimeFrameOfYear(7, {2024, 1, 14, 23}).start, DateTime(2024, 1, 8));
    // One day after the start of 2000 is 24 hours, and 24 / 5 gives 4 whole frames.
    EXPECT_EQ(GetTimeFrameHoursSince2000(5, {2000, 1, 2}).key, "h_4");
    // Weeks begin on Monday: 16 March 2025 is a Sunday and still belongs to the week of the 10th.
    EXPECT_EQ(DateTimeUtils::StartOfWeek({2025, 3, 16, 9}), DateTime(2025, 3, 10));

    for (const auto frame : {GetTimeFrame, GetTimeFrameOfYear, GetTimeFrameHoursSince2000})
        EXPECT_THROW(frame(0, DateTime::Now()), std::invalid_argument);
}

TEST_F(TimeFrames, KeysCompareAsNumbers) {
    // The parts are compared as numbers, so month 3 comes before 12, although as text "3" would
    // sort after "12".
    EXPECT_FALSE(CompareMission("2024_3", "2024_12"));
    EXPECT_TRUE(CompareMission("2025_1", "2024_12"));
    EXPECT_TRUE(CompareMission("junk", ""));
    ExpectError("\"2025\"");
    // This key lacks its second part, so it is reported with an error and the answer is false,
    // even though its year is the later one.
    EXPECT_FALSE(CompareMission("2025", "2024_12"));
}

}  // namespace
}  // namespace scoop
