#include "game/Scripts/Common/TimeUtils.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

const DateTime TimeUtils::epoch = DateTime::FromWallMilliseconds(0, DateTimeKind::Utc);

namespace {

std::int64_t UtcNowMilliseconds() {
    if (engine::Engine::Exists()) {
        return engine::Engine::Instance().clock().UtcNowMilliseconds();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

DateTime TimeUtils::CurrentUtcTime() {
    return DateTime::FromWallMilliseconds(UtcNowMilliseconds(), DateTimeKind::Utc);
}

std::int32_t TimeUtils::CurrentUtcTimeInSecond() {
    return static_cast<std::int32_t>(
        FloorDiv(CurrentUtcTime().wallMilliseconds() - epoch.wallMilliseconds(), 1000));
}

int TimeUtils::LocalOffsetMinutes() {
    if (engine::Engine::Exists()) {
        return engine::Engine::Instance().clock().LocalOffsetMinutes();
    }
    return engine::RealClock().LocalOffsetMinutes();
}
