// Calendar arithmetic over 100 ns ticks, ISO and SQL text forms, and the engine's time zone.
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

// Registers a callback that drops a fixed offset, so the zone follows the system again after a
// reset.
const ResetEntry zoneReset("time zone", ResetStage::Settings, [] { TimeZone::UseSystem(); });

// The 1969 years before 1970 hold 1969 * 365 + 477 leap days = 719,162 days. Multiplied by
// TicksPerDay this equals DateTime::UnixEpochTicks.
constexpr int64_t DaysFrom0001To1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from 1 March here, which puts the leap day last; January and February
    // therefore belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Zero-based day within the March year. 1 January has month index 10, so (153 * 10 + 2) / 5 +
    // 1 - 1 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years are 146,097 days, and 719,468 days lie between 0000-03-01 and
    // 1970-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil, with the same eras and March-based years.
void civilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the era's last day, 146,096, this gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would give 400, a year too
    // many.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following civil year, undoing the shift in
    // daysFromCivil.
    year = static_cast<int>(y + (month <= 2));
}

TimeSpan roundedInterval(double value, double scale) {
    // NaN fails the comparison, so it gives the minimum span just as negative infinity does.
    if (!std::isfinite(value)) return TimeSpan(value > 0 ? INT64_MAX : INT64_MIN);
    // Adding half a unit away from zero makes the truncating cast below round to nearest: 2.5 ms
    // becomes 3 ms and -2.5 ms becomes -3 ms.
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    constexpr double limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Checked before the cast, because converting an out-of-range double to int64_t is undefined
    // and the multiplication could overflow.
    if (millis >= limit) return TimeSpan(INT64_MAX);
    if (millis <= -limit) return TimeSpan(INT64_MIN);
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

int64_t clampTicks(int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// A sum can overflow only when both operands have the same sign, so the sign of b tells which end
// was passed. Sums that fit int64_t may still lie outside the calendar; the DateTime constructor
// clamps those.
int64_t addClamped(int64_t a, int64_t b) {
    int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) return b > 0 ? DateTime::MaxTicks : 0;
    return result;
}

std::atomic<bool> fixedZone{false};
std::atomic<int64_t> fixedOffsetTicks{0};

// Reads a field of exactly `digits` digits. pos and out change only on success.
bool readInt(std::string_view text, size_t& pos, size_t digits, int& out) {
    if (pos + digits > text.size()) return false;
    // from_chars would take a sign, letting "+-5" through as an offset.
    if (text[pos] < '0' || text[pos] > '9') return false;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data() + pos, text.data() + pos + digits, value);
    // from_chars stops at the first non-digit, so a short field such as "1:" ends early and is
    // refused here.
    if (ec != std::errc() || end != text.data() + pos + digits) return false;
    pos += digits;
    out = value;
    return true;
}

// Moves past c only when it is there, so a false result can also mean that an optional separator
// is absent.
bool expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

// The scale passed on is the unit's length in milliseconds: 1.5 days become 129,600,000 ms.
TimeSpan TimeSpan::FromDays(double days) {
    return roundedInterval(days, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return roundedInterval(hours, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return roundedInterval(minutes, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return roundedInterval(seconds, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return roundedInterval(milliseconds, 1.0);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(clampTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    // When the components are refused, the member defaults stay: zero ticks and kind Unspecified,
    // whatever kind was passed.
    if (auto value = TryCreate(year, month, day, hour, minute, second, millisecond, kind)) *this = *value;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // These checks also make the casts to unsigned below valid, since month and day are at least 1
    // by then.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    int64_t days =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysFrom0001To1970;
    int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                    millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Limiting the seconds first keeps the multiplication within int64_t. Instants before year 1
    // are then clamped to zero by the constructor.
    constexpr int64_t limit = MaxTicks / TimeSpan::TicksPerSecond;
    if (seconds > limit) seconds = limit;
    if (seconds < -limit) seconds = -limit;
    return DateTime(addClamped(UnixEpochTicks, seconds * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t limit = MaxTicks / TimeSpan::TicksPerMillisecond;
    if (milliseconds > limit) milliseconds = limit;
    if (milliseconds < -limit) milliseconds = -limit;
    return DateTime(addClamped(UnixEpochTicks, milliseconds * TimeSpan::TicksPerMillisecond),
                    DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
    const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
    int64_t delta = utc.ticks_ - UnixEpochTicks;
    // Floor division so instants before 1970 round down, as Unix time does.
    int64_t seconds = delta / TimeSpan::TicksPerSecond;
    if (delta % TimeSpan::TicksPerSecond < 0) --seconds;
    return seconds;
}

int64_t DateTime::ToUnixMilliseconds() const {
    const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
    int64_t delta = utc.ticks_ - UnixEpochTicks;
    int64_t millis = delta / TimeSpan::TicksPerMillisecond;
    // Floor division again: 15,000 ticks before the epoch divide to -1 with remainder -5,000,
    // which gives -2.
    if (delta % TimeSpan::TicksPerMillisecond < 0) --millis;
    return millis;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(addClamped(ticks_, ticks), kind_);
}

DateTime DateTime::operator-(TimeSpan span) const {
    int64_t result = 0;
    // ticks_ is never negative, so only a hugely negative span can overflow, and that always means
    // past the upper end. Subtracting directly also avoids negating INT64_MIN, which has no
    // positive counterpart.
    if (__builtin_sub_overflow(ticks_, span.Ticks(), &result)) return DateTime(MaxTicks, kind_);
    return DateTime(result, kind_);
}

void DateTime::components(int& year, int& month, int& day) const {
    // ticks_ counts from 0001-01-01 while civilFromDays counts from 1970-01-01, hence the shift.
    civilFromDays(ticks_ / TimeSpan::TicksPerDay - DaysFrom0001To1970, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    components(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    components(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    components(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d;
    components(y, m, d);
    return static_cast<int>(daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) -
                            daysFromCivil(y, 1, 1)) +
           1;
}

// The enum starts with Sunday as 0, so one is added: day 0 gives 1, Monday, and day 719,162
// (1970-01-01) gives 4, Thursday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    components(y, m, d);
    // Counts months from year 0 with January as 0. 2024-01-31 plus one month is 24,289, which
    // splits into year 2024 and month 2; the day then drops to 29.
    int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    // 12 stands for January of year 1, the earliest month. Stopping here also keeps the division
    // and remainder below non-negative.
    if (total < 12) return DateTime(0, kind_);
    if (total > 9999LL * 12 + 11) return DateTime(MaxTicks, kind_);
    int year = static_cast<int>(total / 12);
    int month = static_cast<int>(total % 12) + 1;
    int day = std::min(d, DaysInMonth(year, month));
    int64_t days =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysFrom0001To1970;
    return DateTime(days * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

// Both zone lookups are tagged Utc on purpose. Given a Local value, UtcOffsetAt would reach
// ToUnixSeconds, which calls this method again without end.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Local clock reading to UTC: the offset at the instant that reading stands for.
    TimeSpan guess = TimeZone::UtcOffsetAt(DateTime(ticks_, DateTimeKind::Utc));
    // The guess can fall on the wrong side of an offset change. If a zone goes from +1 to +2 at
    // 01:00 UTC, the local reading 01:30 first finds +2; looking again at 23:30 UTC finds +1, and
    // the result is 00:30 UTC.
    TimeSpan offset = TimeZone::UtcOffsetAt(DateTime(addClamped(ticks_, -guess.Ticks()), DateTimeKind::Utc));
    return DateTime(addClamped(ticks_, -offset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    TimeSpan offset = TimeZone::UtcOffsetAt(*this);
    return DateTime(addClamped(ticks_, offset.Ticks()), DateTimeKind::Local);
}

std::string DateTime::ToSqlText() const {
    int y, m, d;
    components(y, m, d);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
}

std::string DateTime::ToIsoText() const {
    int y, m, d;
    components(y, m, d);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
    int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        // A tick is the seventh decimal of a second, so the leading zeros matter: 500,000 ticks
        // print as "0500000" and are trimmed to ".05".
        std::string digits = fmt::format("{:07}", fraction);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        text += '.';
        text += digits;
    }
    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        TimeSpan offset = TimeZone::UtcOffsetAt(ToUniversalTime());
        int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
        // The sign is taken off before splitting, so that hours and minutes do not each carry one:
        // -330 minutes become "-05:30".
        char sign = minutes < 0 ? '-' : '+';
        if (minutes < 0) minutes = -minutes;
        text += fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The helpers share pos and move it along the text, so the order of these calls is the order
    // of the format, and the first failure ends the parse.
    if (!readInt(text, pos, 4, year) || !expect(text, pos, '-') || !readInt(text, pos, 2, month) ||
        !expect(text, pos, '-') || !readInt(text, pos, 2, day))
        return std::nullopt;
    int64_t fractionTicks = 0;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        if (!readInt(text, pos, 2, hour) || !expect(text, pos, ':') || !readInt(text, pos, 2, minute))
            return std::nullopt;
        if (expect(text, pos, ':')) {
            if (!readInt(text, pos, 2, second)) return std::nullopt;
            if (expect(text, pos, '.')) {
                size_t start = pos;
                int64_t scale = TimeSpan::TicksPerSecond;
                // The first digit is worth 1,000,000 ticks and each further one a tenth of that:
                // ".25" gives 2,500,000. After seven digits scale is 0, so extra digits are
                // accepted but add nothing.
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    scale /= 10;
                    fractionTicks += (text[pos] - '0') * scale;
                    ++pos;
                }
                if (pos == start) return std::nullopt;
            }
        }
    }
    // The digits are only known to be numbers so far; TryCreate refuses impossible dates and times
    // such as month 13 or hour 24.
    auto base = TryCreate(year, month, day, hour, minute, second, 0);
    if (!base) return std::nullopt;
    DateTime value = base->AddTicks(fractionTicks);
    if (pos == text.size()) return value;
    if (text[pos] == 'Z' && pos + 1 == text.size()) return value.WithKind(DateTimeKind::Utc);
    if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
    bool negative = text[pos] == '-';
    ++pos;
    int offsetHours = 0, offsetMinutes = 0;
    if (!readInt(text, pos, 2, offsetHours)) return std::nullopt;
    // Minutes may be left out, but once a colon or anything else follows the hours, two digits are
    // required: "+05", "+0530" and "+05:30" pass, "+05:" does not.
    if (expect(text, pos, ':') || (pos < text.size())) {
        if (!readInt(text, pos, 2, offsetMinutes)) return std::nullopt;
    }
    if (pos != text.size() || offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
    int64_t offsetTicks = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
    if (negative) offsetTicks = -offsetTicks;
    // The text holds the reading at that offset, so UTC is the reading minus the offset:
    // 12:00+02:00 is 10:00 UTC.
    DateTime utc(value.Ticks() - offsetTicks, DateTimeKind::Utc);
    return utc.ToLocalTime();
}

TimeSpan TimeZone::UtcOffsetAt(const DateTime& utc) {
    if (fixedZone.load()) return TimeSpan(fixedOffsetTicks.load());
    std::time_t seconds = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    // An instant the system cannot convert counts as having no offset.
    if (localtime_r(&seconds, &local) == nullptr) return TimeSpan();
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time in force at that
    // instant.
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

void TimeZone::SetFixedOffset(TimeSpan offset) {
    // The offset is stored before the flag, so a thread that sees the zone newly fixed does not
    // read the offset from before this call.
    fixedOffsetTicks.store(offset.Ticks());
    fixedZone.store(true);
}

void TimeZone::UseSystem() {
    fixedZone.store(false);
}

}  // namespace engine
