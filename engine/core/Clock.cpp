/*
 * Supplies elapsed seconds, UTC time and the local offset, either from the system or from a time
 * moved by hand.
 */
#include "engine/core/Clock.h"

#include <cmath>
#include <ctime>

namespace engine {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t RealClock::UtcNowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int RealClock::LocalOffsetMinutes() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
#if defined(_WIN32)
    localtime_s(&local, &now);
    gmtime_s(&utc, &now);
#else
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
#endif
    // mktime reads both values as local time, so their difference is the offset; clearing the
    // daylight flag on both keeps it from shifting only one. With 14:00 local and 12:00 UTC: 7200
    // s / 60 = 120.
    local.tm_isdst = 0;
    utc.tm_isdst = 0;
    return static_cast<int>(std::difftime(std::mktime(&local), std::mktime(&utc)) / 60.0);
}

VirtualClock::VirtualClock() : utcBaseMilliseconds_(1767225600000LL) {}

std::int64_t VirtualClock::UtcNowMilliseconds() const {
    // Counts from the last set point: with the base set at 2.0 s and the clock at 3.5 s, the
    // result is base + 1500.
    return utcBaseMilliseconds_ +
           static_cast<std::int64_t>(std::llround((seconds_ - utcBaseSeconds_) * 1000.0));
}

void VirtualClock::Advance(double seconds) {
    // Zero, negative and NaN steps are ignored, so Seconds() never goes back.
    if (seconds > 0.0) {
        seconds_ += seconds;
    }
}

void VirtualClock::SetUtcNowMilliseconds(std::int64_t millisecondsSinceEpoch) {
    // Seconds() is left alone, so setting the date makes no jump in frame times.
    utcBaseMilliseconds_ = millisecondsSinceEpoch;
    utcBaseSeconds_ = seconds_;
}

}  // namespace engine
