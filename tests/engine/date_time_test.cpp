/*
 * Checks DateTime's tick arithmetic, calendar rules, text formats and local time. Tests that
 * depend on the time zone call UseEasternTime first, which sets TZ for the whole process and does
 * not put it back. The last test runs on the engine's simulated clock, so it can skip to just
 * before midnight.
 */
#include "engine/core/date_time.hpp"

#include <nlohmann/json.hpp>

#include "support/engine_test.hpp"

namespace scoop {
namespace {

// Five hours behind UTC, four in summer.
void UseEasternTime() { setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1); }

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1), DateTime::MinValue());
    // A tick is 100 ns, and 719,162 days of 864,000,000,000 ticks lie between the year 1 and 1970.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToIso(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'700'000'000'123).ToIso(), "2023-11-14T22:13:20.123Z");
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddDays(1e7), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime time(2024, 1, 31, 13, 5, 9);
    EXPECT_EQ(time.DayOfWeek(), DayOfWeek::Wednesday);
    // February has no 31st, so the day is cut to the last of the month, the 29th in a leap year.
    EXPECT_EQ(time.AddMonths(1), DateTime(2024, 2, 29, 13, 5, 9));
    EXPECT_EQ(time.AddMonths(11).DayOfYear(), 366);
    // From 31 January 13:05:09 back to 30 January 00:00 is one day and 13:05:09, and the sign
    // covers the whole span.
    EXPECT_EQ((time.Date().AddDays(-1) - time).ToString(), "-1.13:05:09");
}

TEST(DateTime, IsoTextSurvivesARoundTripInEveryKind) {
    UseEasternTime();
    // No suffix, Z and an offset are three kinds that must each be written back as they were read.
    // The March time lies just after the clocks went from 2:00 to 3:00, so its offset is already
    // -04:00.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.0000001Z", "2024-01-15T08:00:00.25-05:00",
                             "2024-03-10T03:30:00-04:00", "0001-01-01T00:00:00-05:00"}) {
        EXPECT_EQ(nlohmann::ordered_json(nlohmann::ordered_json(text).get<DateTime>()), text);
    }
    // Another zone's offset is converted to local time: 12:00+02:00 is 10:00 UTC, which is 06:00
    // in summer.
    EXPECT_EQ(DateTime::ParseIso("2024-07-01T12:00:00+02:00")->ToIso(), "2024-07-01T06:00:00-04:00");
    for (const char* bad : {"", "2024-13-01", "2024-01-01T24:00", "2024-01-01T10:00:00.", "2024-01-01x", "soon"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(DateTime, ReadsWhatAPatternWrites) {
    // Seven minutes past midnight, which the 12-hour pattern has to write as 12 AM and read back
    // as hour 0.
    const DateTime time(2025, 3, 2, 0, 7, 9);
    for (const auto& [pattern, text] : {std::pair{"M/d/yyyy h:mm:ss tt", "3/2/2025 12:07:09 AM"},
                                        {"yyMMddHHmmss", "250302000709"},
                                        {"ddd d MMMM yyyy 'at' H:m:s.fff", "Sun 2 March 2025 at 0:7:9.000"}}) {
        EXPECT_EQ(time.ToString(pattern), text);
        EXPECT_EQ(DateTime::ParseExact(text, pattern), time);
    }
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_EQ(DateTime::Parse(time.ToShortDateString()), time.Date());
}

using DateTimeClock = EngineTest;

TEST_F(DateTimeClock, TodayChangesAtLocalMidnight) {
    UseEasternTime();
    // Summer time began on 9 March 2025, so local midnight is 04:00 UTC. The clock now stands just
    // before that, with UTC already on the 13th and the local date still the 12th.
    Skip(15h + 59min);
    EXPECT_EQ(DateTime::UtcNow().Day(), 13);
    EXPECT_EQ(DateTime::Today(), DateTime(2025, 3, 12));
    EXPECT_EQ(DateTime::Now().ToUnixSeconds(), DateTime::UtcNow().ToUnixSeconds());
    Skip(2min);
    EXPECT_EQ(DateTime::Today(), DateTime(2025, 3, 13));
}

}  // namespace
}  // namespace scoop
