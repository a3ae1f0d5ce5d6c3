/*
 * Keeps a date-time as one signed count of milliseconds and works out each calendar or clock part
 * from it on demand. The day comes from a division by the day length and the time from its
 * remainder, both rounded down so that moments before 1970 work too. Operations return new values
 * and pass the kind on unchanged.
 */
#include "game/Scripts/Common/DateTime.h"

#include <chrono>
#include <cmath>

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Division rounded towards minus infinity, where the built-in one rounds towards zero. For -1 ms,
// -1 / 86,400,000 gives 0 but this gives -1, so the day is 1969-12-31 and the millisecond of the
// day is 86,399,999, read as 23:59:59.999.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::chrono::year_month_day CalendarOf(std::int64_t milliseconds) {
    const std::chrono::sys_days day{std::chrono::days{FloorDiv(milliseconds, kMsPerDay)}};
    return std::chrono::year_month_day{day};
}

std::int64_t MillisecondOfDay(std::int64_t milliseconds) {
    return milliseconds - FloorDiv(milliseconds, kMsPerDay) * kMsPerDay;
}

}  // namespace

DateTime DateTime::FromWallMilliseconds(std::int64_t milliseconds, DateTimeKind kind) {
    DateTime value;
    value.milliseconds_ = milliseconds;
    value.kind_ = kind;
    return value;
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                int millisecond, DateTimeKind kind) {
    const std::chrono::sys_days days{std::chrono::year{year} / std::chrono::month(month) /
                                     std::chrono::day(day)};
    // The time parts are simply added to the day, so hour 24 gives the next midnight.
    const std::int64_t ms = static_cast<std::int64_t>(days.time_since_epoch().count()) * kMsPerDay +
                            ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
    return FromWallMilliseconds(ms, kind);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(milliseconds_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(milliseconds_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(milliseconds_).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(MillisecondOfDay(milliseconds_) / 3'600'000);
}
int DateTime::Minute() const {
    return static_cast<int>(MillisecondOfDay(milliseconds_) / 60'000 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(MillisecondOfDay(milliseconds_) / 1000 % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(MillisecondOfDay(milliseconds_) % 1000);
}

DateTime DateTime::Date() const {
    return FromWallMilliseconds(FloorDiv(milliseconds_, kMsPerDay) * kMsPerDay, kind_);
}

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const {
    return FromWallMilliseconds(milliseconds_ + milliseconds, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounded to the nearest millisecond, halves away from zero; AddHours and AddDays pass through
    // here as well.
    return AddMilliseconds(static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}
