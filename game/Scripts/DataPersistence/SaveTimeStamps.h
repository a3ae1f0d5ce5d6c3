#pragma once
// The save moment a profile record carries as LastUpdated: a local binary date, bit 63 set (a
// local time), bit 62 clear, bits 0-61 the moment in UTC as 100-ns ticks since
// 0001-01-01T00:00:00. (LastSaveTime is GlobalFunction::GetTimeStamp.)
#include <cstdint>

namespace SaveTimeStamps {

std::int64_t ToLocalBinary(std::int64_t utcMilliseconds);
// The UTC tick count of a binary date of any kind, for ordering saves.
std::int64_t UtcTicksOf(std::int64_t binaryDate);

// UTC now from the running engine's clock (virtual in tests), else the system clock.
std::int64_t NowUtcMilliseconds();

}  // namespace SaveTimeStamps
