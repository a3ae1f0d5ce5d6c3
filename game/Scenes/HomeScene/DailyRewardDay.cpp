/*
 * Counts local calendar days between two UTC times by cutting each to its local midnight and
 * dividing the difference by one day.
 */
#include "game/Scenes/HomeScene/DailyRewardDay.h"

#include <cmath>
#include <cstdint>

#include "game/Scripts/Common/DateTime.h"
#include "game/Scripts/Common/TimeUtils.h"

namespace DailyRewardDay {
namespace {

constexpr std::int64_t kDayMilliseconds = 86'400'000LL;

// Midnight of the local date of a UTC second count, as milliseconds on the local clock.
std::int64_t LocalMidnight(double seconds, int localOffsetMinutes) {
    // The offset goes in before the date is cut: 23:30 UTC at +60 minutes already belongs to the
    // next local date.
    const DateTime local = TimeUtils::epoch.AddSeconds(seconds).AddMilliseconds(
        static_cast<std::int64_t>(localOffsetMinutes) * 60'000LL);
    return local.Date().wallMilliseconds();
}

}  // namespace

int DayIndex(double startSeconds, double nowSeconds, int localOffsetMinutes) {
    if (!std::isfinite(startSeconds) || !std::isfinite(nowSeconds)) {
        return 0;
    }
    // Only dates count, not hours: 23:59 to 00:01 the next day is 1, though two minutes passed.
    const std::int64_t days = (LocalMidnight(nowSeconds, localOffsetMinutes) -
                               LocalMidnight(startSeconds, localOffsetMinutes)) /
                              kDayMilliseconds;
    return days < 0 ? 0 : static_cast<int>(days);
}

int DayIndexNow(double startSeconds) {
    const double now = static_cast<double>(TimeUtils::CurrentUtcTime().wallMilliseconds()) / 1000.0;
    return DayIndex(startSeconds, now, TimeUtils::LocalOffsetMinutes());
}

}  // namespace DailyRewardDay
