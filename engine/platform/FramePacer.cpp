#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(int framesPerSecond) {
    SetTargetFrameRate(framesPerSecond);
}

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
    fps_ = framesPerSecond > 0 ? framesPerSecond : 60;
    period_ =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps_));
}

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now) {
    if (!started_) {
        started_ = true;
        due_ = now + period_;
        return due_;
    }
    due_ += period_;
    // More than a frame behind: begin again from now rather than run frames back to back.
    if (due_ + period_ < now) {
        due_ = now + period_;
    }
    return due_;
}

void FramePacer::Wait() {
    const auto now = Clock::now();
    const auto due = NextFrame(now);
    if (due > now) {
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
