#pragma once
// Holds the main loop at a target frame rate without vsync: Wait sleeps until the next frame
// is due. A frame that ran long starts the schedule afresh instead of rushing to catch up.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // 0 or less: 60 frames a second.
    explicit FramePacer(int framesPerSecond = 60);
    void SetTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return fps_; }
    // When the next frame is due, given the time now; Wait sleeps until then.
    Clock::time_point NextFrame(Clock::time_point now);
    void Wait();

private:
    int fps_ = 60;
    Clock::duration period_;
    Clock::time_point due_{};
    bool started_ = false;
};

}  // namespace engine
