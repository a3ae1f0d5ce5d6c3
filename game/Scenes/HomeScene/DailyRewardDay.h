#pragma once
// Which day of the daily-reward calendar it is: whole calendar days from the day the calendar
// started to today, both read on the device's local clock. Counting whole dates (not the
// day-of-year numbers of two different calendars) carries across New Year; a clock set back
// before the start reads as day 0, never a negative day.
namespace DailyRewardDay {

// startSeconds and nowSeconds are seconds since 1970-01-01 UTC; localOffsetMinutes is the
// device's local time minus UTC.
int DayIndex(double startSeconds, double nowSeconds, int localOffsetMinutes);
// The same on the game's clock and the device's offset.
int DayIndexNow(double startSeconds);

}  // namespace DailyRewardDay
