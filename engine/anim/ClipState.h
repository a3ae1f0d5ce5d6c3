#pragma once
// The playing state of one clip in a ClipPlayer: its time, speed, weight, wrap mode and whether
// it plays. The player owns its states; hold one through the weak handle GetState returns. A
// time written from outside is shown as written at the player's next evaluation, without the
// frame's advance on top (a motion that drives the clip on its own clock).
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class ClipState {
public:
    ClipState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return name_; }
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length() : 0.0f; }

    float time() const { return time_; }
    void SetTime(float seconds);
    // time / length; 1 for a clip of no length that has been played to its end.
    float normalizedTime() const;
    void SetNormalizedTime(float fraction);

    bool enabled = false;
    float speed = 1.0f;
    float weight = 1.0f;
    WrapMode wrapMode;

private:
    friend class ClipPlayer;

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0.0f;
    float lastTime_ = 0.0f;  // time at the last evaluation, where its events stopped
    bool timeWritten_ = false;
    bool fresh_ = true;  // not evaluated since it was played: events at its start time fire
};

}  // namespace engine
