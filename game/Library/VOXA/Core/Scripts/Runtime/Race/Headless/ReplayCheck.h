#pragma once
// The headless proof that a replayed race is the race that was ridden: while the replay recorder
// records, Trace (called after every frame) keeps each recorded racer's pose as the frame
// leaves it; after the race, Verify plays the whole replay through once, a frame per physics
// step, and compares every racer's pose after each played frame with the pose traced when that
// frame was recorded. The poses are compared bit for bit.
#include <map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace VOXA {

class RecordableObject;
class ReplayRecorder;

class ReplayCheck {
public:
    struct Result {
        // Frames played back, and racers compared at each.
        int frames = 0;
        int racers = 0;
        // Racer poses compared, and those that differed from the ridden ones.
        int compared = 0;
        int mismatches = 0;
        engine::Json ToJson() const;
    };

    // After every frame of the race.
    void Trace(const ReplayRecorder& recorder);
    // Plays the replay once on the running engine and stops it again.
    Result Verify(ReplayRecorder& recorder, float frameSeconds);

private:
    struct Pose {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation = engine::Quat::Identity;
    };
    // Per recorded racer: the pose at the end of the frame in which it held n frames, at n.
    std::map<const RecordableObject*, std::vector<Pose>> _traced;
};

}  // namespace VOXA
