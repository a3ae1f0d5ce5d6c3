#pragma once
// The two time stamps a profile save carries. LastUpdated is the save moment as a local binary
// date: bit 63 set (a local time), bit 62 clear, bits 0-61 the moment in UTC as 100-ns ticks
// since 0001-01-01T00:00:00. LastSaveTime is seconds since 1970 on a clock fixed at UTC minus
// six hours. Both are computed from UTC milliseconds since 1970.
#include <cstdint>

namespace SaveTimeStamps {

std::int64_t ToLocalBinary(std::int64_t utcMilliseconds);
// The UTC tick count of a binary date of any kind, for ordering saves.
std::int64_t UtcTicksOf(std::int64_t binaryDate);
double ToFixedOffsetTimeStamp(std::int64_t utcMilliseconds);

// UTC now from the running engine's clock (virtual in tests), else the system clock.
std::int64_t NowUtcMilliseconds();

}  // namespace SaveTimeStamps
