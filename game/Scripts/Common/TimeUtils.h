#pragma once
// The UTC clock as the game reads it: the running engine's clock (virtual in tests), else the
// system clock.
#include <cstdint>

#include "game/Scripts/Common/DateTime.h"

class TimeUtils {
public:
    static const DateTime epoch;  // 1970-01-01 00:00:00 UTC

    static DateTime CurrentUtcTime();
    // Whole seconds since the epoch, the fraction dropped.
    static std::int32_t CurrentUtcTimeInSecond();
    // The device's local time minus UTC, in minutes.
    static int LocalOffsetMinutes();
};
