// Holding the loop at its target rate without vsync.
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = engine::FramePacer::Clock;

// The pacer is handed its times, so nothing here waits. At 50 frames a second the period is 20 ms,
// and each answer builds on the calls before it.
TEST(FramePacer, FramesFallDueOnePeriodApartAndALongStallStartsAfresh) {
    engine::FramePacer pacer(50);
    const Clock::time_point start{};
    EXPECT_EQ(pacer.NextFrame(start), start + 20ms);
    EXPECT_EQ(pacer.NextFrame(start + 25ms), start + 40ms) << "a little late: keep the schedule";
    EXPECT_EQ(pacer.NextFrame(start + 500ms), start + 520ms) << "far behind: no burst of frames";
    // Zero has no period; the rate reads back as 60.
    pacer.SetTargetFrameRate(0);
    EXPECT_EQ(pacer.targetFrameRate(), 60);
}

}  // namespace
