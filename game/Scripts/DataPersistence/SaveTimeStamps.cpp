/*
 * Turns Unix milliseconds into a save's binary date, strips such a date back to ticks for
 * comparing, and supplies the current UTC time.
 */
#include "game/Scripts/DataPersistence/SaveTimeStamps.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace SaveTimeStamps {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;  // 1970-01-01 from 0001-01-01
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

}  // namespace

std::int64_t ToLocalBinary(std::int64_t utcMilliseconds) {
    // For example, 1,000 ms gives 621,355,968,010,000,000 ticks; Unix time 0 gives the epoch
    // constant itself.
    const auto ticks =
        static_cast<std::uint64_t>(utcMilliseconds * kTicksPerMillisecond + kTicksAtUnixEpoch);
    return static_cast<std::int64_t>((ticks & kTicksMask) | kLocalKind);
}

std::int64_t UtcTicksOf(std::int64_t binaryDate) {
    // Bit 63 makes a local date negative as a signed number, so raw values of different kinds
    // would not sort by time.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(binaryDate) & kTicksMask);
}

std::int64_t NowUtcMilliseconds() {
    if (engine::Engine::Exists()) {
        return engine::Time::clock().UtcNowMilliseconds();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace SaveTimeStamps
