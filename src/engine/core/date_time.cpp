/*
 * Converts points and lengths of time between tick counts, calendar fields and text. A DateTime is
 * a count of ticks since the start of year 1 plus a kind; the calendar arithmetic is left to
 * std::chrono and the local offset to the C library. Tokens splits a pattern into runs of letters,
 * which Write turns into text for ToString and DateReader matches against text for the parsers.
 * The reader only collects fields and remembers a mismatch, so nothing is decided until its Result
 * is asked for.
 */
#include "engine/core/date_time.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/time.hpp"

namespace scoop {
namespace {

// Days from 0001-01-01, where ticks begin, to 1970-01-01, where Unix time and std::chrono's system
// clock begin.
constexpr int64_t kEpochDays = 719'162;
constexpr int64_t kEpochTicks = kEpochDays * TimeSpan::kTicksPerDay;
// The last tick of 9999-12-31: the years 1 to 9999 have 3,652,059 days, and counting starts at 0.
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr size_t kFractionDigits = 7;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> kHalvesOfDay = {"AM", "PM"};

TimeSpan Scaled(double count, int64_t unit) {
    const double ticks = count * static_cast<double>(unit);
    // Written as a negated "less than" so that NaN is refused too. The bound lies just under the
    // largest int64_t, which keeps the conversions below from overflowing.
    if (!(std::abs(ticks) < 9e18)) throw std::out_of_range("The length of time is out of range");
    // The whole part is multiplied exactly: a double cannot hold today's Unix time to the tick.
    const double whole = std::trunc(count);
    // 1.5 seconds is one whole unit, multiplied as an integer, plus half a unit that is rounded to
    // the nearest tick.
    return TimeSpan::FromTicks(static_cast<int64_t>(whole) * unit +
                               std::llround((count - whole) * static_cast<double>(unit)));
}

std::chrono::year_month_day Calendar(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kEpochDays));
}

// The month is checked before DaysInMonth is asked about it. A leap second, written as 60, is
// refused.
bool IsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

// How far the local clock is ahead of UTC at an instant, in the whole minutes that ISO 8601 can write.
int64_t OffsetAtUtc(int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - kEpochTicks) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    // localtime_r need not look at the time zone setting by itself, so it is loaded first.
    tzset();
    localtime_r(&seconds, &local);
    return local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute;
}

// The second look corrects the first near a change to or from summer time.
int64_t OffsetAtLocal(int64_t localTicks) { return OffsetAtUtc(localTicks - OffsetAtUtc(localTicks)); }

// Keeps a time zone shift at either end of the calendar from throwing: the result stops at the
// first or last tick.
DateTime Clamped(int64_t ticks, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<int64_t>(ticks, 0, kMaxTicks), kind);
}

std::string OffsetText(const DateTime& time) {
    const int64_t minutes =
        time.Kind() == DateTimeKind::Utc ? 0 : OffsetAtLocal(time.Ticks()) / TimeSpan::kTicksPerMinute;
    // The sign comes from the whole count and the parts are made positive, so -30 minutes gives
    // "-00:30" and keeps its sign although the hours are 0.
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::string FractionText(int64_t ticks) { return fmt::format("{:07}", std::abs(ticks % TimeSpan::kTicksPerSecond)); }

// A run of one pattern letter, or one character that stands for itself (`count` 0).
struct Token {
    char letter;
    size_t count;
};

// Quotes switch literal text on and off and leave no token themselves. "yyyy-MM" becomes a run of
// four y, a literal dash and a run of two M.
std::vector<Token> Tokens(std::string_view pattern) {
    std::vector<Token> tokens;
    bool quoted = false;
    for (const char letter : pattern) {
        if (letter == '\'') {
            quoted = !quoted;
        } else if (quoted || std::string_view("yMdHhmsftz").find(letter) == std::string_view::npos) {
            // The T of an ISO pattern lands here even without quotes, since only the lower-case t
            // is a pattern letter.
            tokens.push_back({letter, 0});
        } else if (!tokens.empty() && tokens.back().letter == letter && tokens.back().count > 0) {
            ++tokens.back().count;
        } else {
            tokens.push_back({letter, 1});
        }
    }
    return tokens;
}

// Three letters ask for the short form, "Jan" or "Mon"; any other count gives the name in full.
std::string_view NameFor(Token token, std::string_view name) { return token.count == 3 ? name.substr(0, 3) : name; }

std::string Write(const DateTime& time, Token token) {
    // The number is padded with zeros to the length of the run, so 7 is "7" for one letter and
    // "07" for two. A longer number is not cut.
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, token.count); };
    if (token.count == 0) return std::string(1, token.letter);
    switch (token.letter) {
        case 'y': return number(token.count <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            if (token.count <= 2) return number(time.Month());
            return std::string(NameFor(token, kMonthNames.at(static_cast<size_t>(time.Month() - 1))));
        case 'd':
            if (token.count <= 2) return number(time.Day());
            return std::string(NameFor(token, kDayNames.at(static_cast<size_t>(time.DayOfWeek()))));
        case 'H': return number(time.Hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return number((time.Hour() + 11) % 12 + 1);
        case 'm': return number(time.Minute());
        case 's': return number(time.Second());
        // Cuts rather than rounds: "ff" writes .129 seconds as "12".
        case 'f': return FractionText(time.Ticks()).substr(0, token.count);
        case 't': return std::string(kHalvesOfDay.at(time.Hour() < 12 ? 0 : 1));
        default: return OffsetText(time);
    }
}

// Gathers the fields of a date from the front of a text. One mismatch spoils the result.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_Text(text) {}

    // A miss leaves the text as it was and does not count as a mismatch, so callers can try one
    // alternative after another.
    bool Skip(std::string_view prefix) {
        if (!m_Text.starts_with(prefix)) return false;
        m_Text.remove_prefix(prefix.size());
        return true;
    }

    void Read(std::string_view pattern) {
        for (const Token token : Tokens(pattern)) Read(token);
    }

    void ReadFraction(size_t least, size_t most) {
        std::string digits(Digits(least, most));
        // Pads or cuts to whole ticks: "5" becomes 5000000, and an eighth digit is dropped.
        digits.resize(kFractionDigits, '0');
        m_Fraction = std::stoi(digits);
    }

    void ReadZone() {
        m_IsUtc = Skip("Z");
        const bool behind = Skip("-");
        // Without any sign there is no offset, and the time is UTC after a "Z" or else of no
        // particular kind.
        if (!behind && !Skip("+")) return;
        int minutes = Number(2, 2) * 60;
        // Accepts "+05:30", "+0530" and "+05". Anything left over counts as minutes, so the zone
        // has to end the text.
        if (Skip(":") || !m_Text.empty()) minutes += Number(2, 2);
        m_Offset = (behind ? -minutes : minutes) * TimeSpan::kTicksPerMinute;
    }

    std::optional<DateTime> Result() const {
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        const int hour = m_HalfOfDay ? m_Hour % 12 + 12 * *m_HalfOfDay : m_Hour;
        if (!m_Matches || !m_Text.empty() || (m_HalfOfDay && m_Hour > 12)) return std::nullopt;
        // Checked here because the constructor would throw, while a text that does not parse
        // should give an empty result.
        if (!IsValid(m_Year, m_Month, m_Day, hour, m_Minute, m_Second)) return std::nullopt;
        const int64_t ticks = DateTime(m_Year, m_Month, m_Day, hour, m_Minute, m_Second).Ticks() + m_Fraction;
        if (!m_Offset) return DateTime::FromTicks(ticks, m_IsUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
        // A time with an offset is first taken back to UTC and then moved to this machine's zone:
        // 12:00+05:30 is 06:30 UTC, which is 07:30 where the clock is one hour ahead.
        const int64_t utc = ticks - *m_Offset;
        return Clamped(utc + OffsetAtUtc(utc), DateTimeKind::Local);
    }

private:
    void Read(Token token) {
        // A single letter takes one or two digits, a double one exactly two, so "M/d" reads both
        // "3/4" and "03/04".
        const auto number = [&] { return Number(token.count, std::max<size_t>(token.count, 2)); };
        if (token.count == 0) {
            m_Matches &= Skip({&token.letter, 1});
            return;
        }
        switch (token.letter) {
            // Two-digit years always fall in 2000 to 2099; longer runs need exactly four digits.
            case 'y': m_Year = token.count <= 2 ? 2000 + number() : Number(4, 4); break;
            case 'M': m_Month = token.count <= 2 ? number() : Name(token, kMonthNames) + 1; break;
            case 'd':
                if (token.count <= 2) {
                    m_Day = number();
                } else {
                    // The weekday's name must be a known one, but it is not compared with the
                    // date.
                    Name(token, kDayNames);
                }
                break;
            case 'H':
            case 'h': m_Hour = number(); break;
            case 'm': m_Minute = number(); break;
            case 's': m_Second = number(); break;
            case 'f': ReadFraction(token.count, token.count); break;
            case 't': m_HalfOfDay = Name(token, kHalvesOfDay); break;
            default: ReadZone();
        }
    }

    std::string_view Digits(size_t least, size_t most) {
        // The search gives npos when the text is all digits, and the minimum then falls back on
        // the text's length.
        const size_t count = std::min({m_Text.find_first_not_of("0123456789"), m_Text.size(), most});
        const std::string_view digits = m_Text.substr(0, count);
        m_Matches &= count >= least;
        m_Text.remove_prefix(count);
        return digits;
    }

    // The leading zero gives std::stoi something to read when no digit was found; Digits has
    // already noted the mismatch if one was required.
    int Number(size_t least, size_t most) { return std::stoi("0" + std::string(Digits(least, most))); }

    int Name(Token token, std::span<const std::string_view> names) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (Skip(NameFor(token, names[i]))) return static_cast<int>(i);
        }
        m_Matches = false;
        return 0;
    }

    std::string_view m_Text;
    bool m_Matches = true;
    bool m_IsUtc = false;
    // These defaults stand for what a pattern leaves out: a time read by "HH:mm" alone falls on
    // 0001-01-01.
    int m_Year = 1, m_Month = 1, m_Day = 1, m_Hour = 0, m_Minute = 0, m_Second = 0, m_Fraction = 0;
    std::optional<int> m_HalfOfDay;
    std::optional<int64_t> m_Offset;
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Scaled(milliseconds, kTicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Scaled(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Scaled(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return Scaled(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return Scaled(days, kTicksPerDay); }

// The sign is written once at the front and the parts without it. Days appear only when there are
// any, and a fraction, if present, always has seven digits.
std::string TimeSpan::ToString() const {
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", m_Ticks < 0 ? "-" : "",
                       Days() != 0 ? fmt::format("{}.", std::abs(Days())) : "", std::abs(Hours()), std::abs(Minutes()),
                       std::abs(Seconds()), m_Ticks % kTicksPerSecond != 0 ? "." + FractionText(m_Ticks) : "");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_Kind(kind) {
    if (!IsValid(year, month, day, hour, minute, second)) {
        throw std::out_of_range(
            fmt::format("{}-{}-{} {}:{}:{} is not a date and time", year, month, day, hour, minute, second));
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    // For 1970-01-01 the chrono count is 0, which leaves kEpochDays alone and so exactly
    // kEpochTicks.
    m_Ticks = (date.time_since_epoch().count() + kEpochDays) * TimeSpan::kTicksPerDay +
              ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

// Date arithmetic and zone shifts end here, so this check is what holds their results within the
// years 1 to 9999.
DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range(fmt::format("{} ticks is not a date", ticks));
    DateTime time;
    time.m_Ticks = ticks;
    time.m_Kind = kind;
    return time;
}

DateTime DateTime::MaxValue() { return FromTicks(kMaxTicks); }
DateTime DateTime::UnixEpoch() { return FromTicks(kEpochTicks, DateTimeKind::Utc); }
DateTime DateTime::FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }
DateTime DateTime::FromUnixMilliseconds(double milliseconds) { return UnixEpoch().AddMilliseconds(milliseconds); }

DateTime DateTime::UtcNow() {
    using TickCount = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    // Rounds down to a whole tick whatever finer or earlier time the clock gives.
    return UnixEpoch() + TimeSpan::FromTicks(std::chrono::floor<TickCount>(Time::Wall().time_since_epoch()).count());
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(Calendar(m_Ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(m_Ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(m_Ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

scoop::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, was a Monday, and Sunday counts as 0, hence the added 1.
    return static_cast<scoop::DayOfWeek>((m_Ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

// Counts in whole months and then shortens the day to fit: 31 January 2024 plus one month has the
// total 24289, which is February 2024, and the day becomes 29. The time of day and the kind are
// kept; leaving the calendar throws.
DateTime DateTime::AddMonths(int months) const {
    const int total = Year() * 12 + Month() - 1 + months;
    const DateTime first(total / 12, total % 12 + 1, 1, 0, 0, 0, m_Kind);
    return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Refused before the addition, which could otherwise overflow. A negative span cannot, because
    // a date's ticks are never negative.
    if (span.Ticks() > kMaxTicks) throw std::out_of_range("The date is out of range");
    return FromTicks(m_Ticks + span.Ticks(), m_Kind);
}

// A time of unspecified kind is taken as UTC here, whereas ToUniversalTime takes it as local.
DateTime DateTime::ToLocalTime() const {
    return m_Kind == DateTimeKind::Local ? *this : Clamped(m_Ticks + OffsetAtUtc(m_Ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return m_Kind == DateTimeKind::Utc ? *this : Clamped(m_Ticks - OffsetAtLocal(m_Ticks), DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
    // Dividing before subtracting rounds times before 1970 down as well: half a second before the
    // epoch gives -1, not 0.
    return ToUniversalTime().m_Ticks / TimeSpan::kTicksPerSecond - kEpochTicks / TimeSpan::kTicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ToUniversalTime().m_Ticks / TimeSpan::kTicksPerMillisecond - kEpochTicks / TimeSpan::kTicksPerMillisecond;
}

std::string DateTime::ToIso() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
    if (m_Ticks % TimeSpan::kTicksPerSecond != 0) {
        text += "." + FractionText(m_Ticks);
        // Turns ".5000000" into ".5". The test above ensures a digit other than 0, so the point is
        // never left bare.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (m_Kind == DateTimeKind::Utc) text += 'Z';
    if (m_Kind == DateTimeKind::Local) text += OffsetText(*this);
    return text;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token token : Tokens(pattern)) text += Write(*this, token);
    return text;
}

// The date may stand alone; after it a "T" or a space brings in hours and minutes, with seconds, a
// fraction and a zone each optional.
std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    DateReader reader(text);
    reader.Read("yyyy-MM-dd");
    if (reader.Skip("T") || reader.Skip(" ")) {
        reader.Read("HH:mm");
        if (reader.Skip(":")) reader.Read("ss");
        if (reader.Skip(".")) reader.ReadFraction(1, text.size());
        reader.ReadZone();
    }
    return reader.Result();
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    DateReader reader(text);
    reader.Read(pattern);
    return reader.Result();
}

// Slashed dates are read with the month first, so "3/4/2024" is 4 March. Each pattern has to use
// up the whole text, which is why a shorter one cannot win over a longer one.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    for (const char* pattern :
         {"M/d/yyyy", "M/d/yyyy H:mm", "M/d/yyyy H:mm:ss", "M/d/yyyy h:mm tt", "M/d/yyyy h:mm:ss tt"}) {
        if (const auto time = ParseExact(text, pattern)) return time;
    }
    return ParseIso(text);
}

void to_json(nlohmann::ordered_json& json, const DateTime& time) { json = time.ToIso(); }

// Accepts every form that Parse does, not just the ISO text written above. The target is assigned
// only after success and keeps its value when this throws.
void from_json(const nlohmann::ordered_json& json, DateTime& time) {
    const auto parsed = DateTime::Parse(json.get<std::string>());
    if (!parsed) throw std::invalid_argument(json.dump() + " is not a date and time");
    time = *parsed;
}

}  // namespace scoop
