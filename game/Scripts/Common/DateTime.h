#pragma once
// A calendar date-time to the millisecond, as the game's menus and profile use it: a wall-clock
// reading (milliseconds since 1970-01-01 00:00 on its own clock) and whether that clock is UTC or
// the device's local time. Plain value; no time-zone rules beyond the fixed offset it was made
// with.
#include <compare>
#include <cstdint>

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    DateTime() = default;
    // Milliseconds since 1970-01-01 00:00 of the clock this value is read on.
    static DateTime FromWallMilliseconds(std::int64_t milliseconds,
                                         DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                 int second = 0, int millisecond = 0,
                                 DateTimeKind kind = DateTimeKind::Unspecified);

    std::int64_t wallMilliseconds() const { return milliseconds_; }
    DateTimeKind kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;

    DateTime AddMilliseconds(std::int64_t milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    // Compared on the wall-clock reading only, as a date-time's kind does not take part.
    friend bool operator==(const DateTime& a, const DateTime& b) {
        return a.milliseconds_ == b.milliseconds_;
    }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.milliseconds_ <=> b.milliseconds_;
    }

private:
    std::int64_t milliseconds_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};
