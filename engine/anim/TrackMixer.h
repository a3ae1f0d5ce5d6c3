#pragma once
// The per-frame mix step of a timeline track. A track makes one mixer when its director builds
// the graph (Play or Evaluate); each evaluated frame the mixer gets one input per clip of the
// track, in clip order, with its weight (0 outside the clip) and the time inside the clip, and
// the object the track is bound to (none when unbound or destroyed). When the graph stops the
// mixer may put its object back.
#include <vector>

#include "engine/anim/TimelineClip.h"

namespace engine {

class Object;
class PlayableDirector;

struct MixerInput {
    const TimelineClip* clip = nullptr;
    float weight = 0.0f;
    double localTime = 0.0;

    template <class T>
    const T* As() const {
        return clip ? clip->As<T>() : nullptr;
    }
};

struct MixerFrame {
    const std::vector<MixerInput>& inputs;
    double time;      // the director's time
    float deltaTime;  // what the director advanced by this frame
    PlayableDirector& director;
};

class TrackMixer {
public:
    virtual ~TrackMixer() = default;
    virtual void ProcessFrame(const MixerFrame& frame, Object* binding) = 0;
    virtual void OnGraphStop(Object* /*binding*/) {}
};

}  // namespace engine
