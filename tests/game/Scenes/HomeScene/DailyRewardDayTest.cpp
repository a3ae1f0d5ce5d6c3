/*
 * Checks that the daily reward's day number counts calendar dates on the player's local clock, not
 * spans of 24 hours. Each row gives two UTC instants and an offset in minutes that moves both to
 * local time.
 */
#include "game/Scenes/HomeScene/DailyRewardDay.h"

#include <gtest/gtest.h>

#include "game/Scripts/Common/DateTime.h"
#include "game/Scripts/Common/GlobalFunction.h"

namespace {

double Utc(int year, int month, int day, int hour, int minute = 0) {
    // The kind is given as UTC so that the time zone of the machine running the tests cannot shift
    // the instants.
    return GlobalFunction::GetTimeStampFromDateTime(
        DateTime::FromCalendar(year, month, day, hour, minute, 0, 0, DateTimeKind::Utc));
}

TEST(DailyRewardDayTest, CountsWholeLocalDatesAcrossMonthsYearsAndTimeZones) {
    struct Case {
        const char* what;
        double start;
        double now;
        int offsetMinutes;
        int day;
    };
    // Two minutes across midnight count as day 1, although no full day has passed. A clock earlier
    // than the start gives 0, never a negative day.
    const Case cases[] = {
        {"same day", Utc(2026, 6, 1, 9), Utc(2026, 6, 1, 23, 59), 0, 0},
        {"next day", Utc(2026, 6, 1, 23, 59), Utc(2026, 6, 2, 0, 1), 0, 1},
        {"a month on", Utc(2026, 1, 31, 12), Utc(2026, 3, 2, 12), 0, 30},
        {"New Year's Eve to New Year's Day", Utc(2026, 12, 31, 20), Utc(2027, 1, 1, 8), 0, 1},
        {"across New Year, a week", Utc(2026, 12, 28, 10), Utc(2027, 1, 4, 10), 0, 7},
        {"leap day year", Utc(2027, 12, 31, 10), Utc(2028, 12, 31, 10), 0, 366},
        // 23:30 UTC is already the next day at UTC+1, so both instants fall on 1 January.
        {"local clock ahead of UTC", Utc(2026, 12, 31, 23, 30), Utc(2027, 1, 1, 10), 60, 0},
        // 01:00 UTC on 1 January is still 31 December at UTC-5.
        {"local clock behind UTC", Utc(2026, 12, 31, 10), Utc(2027, 1, 1, 1), -300, 0},
        {"clock set back before the start", Utc(2027, 1, 3, 10), Utc(2026, 12, 30, 10), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyRewardDay::DayIndex(c.start, c.now, c.offsetMinutes), c.day) << c.what;
    }
}

}  // namespace
