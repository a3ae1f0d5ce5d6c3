/*
 * Holds one clip's play position and converts between seconds and a fraction of the clip's length.
 */
#include "engine/anim/ClipState.h"

#include <cmath>

namespace engine {

ClipState::ClipState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip ? clip->wrapMode() : WrapMode::Once),
      name_(std::move(name)),
      clip_(std::move(clip)) {}

void ClipState::SetTime(float seconds) {
    // A NaN or infinite time would survive later advances, so it becomes 0.
    time_ = std::isfinite(seconds) ? seconds : 0.0f;
    timeWritten_ = true;
}

float ClipState::normalizedTime() const {
    const float len = length();
    if (len <= 0.0f) {
        return time_ > 0.0f ? 1.0f : 0.0f;
    }
    return time_ / len;
}

void ClipState::SetNormalizedTime(float fraction) {
    SetTime(fraction * length());
}

}  // namespace engine
