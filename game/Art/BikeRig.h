#pragma once
// Poses a generated bike's moving parts: wheels roll with the distance travelled, the fork
// steers, the rider hangs into a lean and tucks on the straights. Finds its parts by name
// (see BikeModel.h) when it wakes, so copies of a bike pose themselves.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace game {

class BikeRig final : public engine::Behaviour {
public:
    // Off when the rider's parts are posed from elsewhere (a RiderPuppet on the physical bones).
    bool poseRider = true;

    void Awake() override;

    // Turns both wheels as far as rolling this many metres turns them.
    void Roll(float metres);
    // Degrees about the steering axis; positive steers right.
    void SetSteer(float degrees);
    // The bike's lean (positive: to the right); the rider hangs off the inside of it.
    void SetLean(float degrees);
    // 0 sitting up, 1 flat on the tank.
    void SetTuck(float amount);

    float wheelAngle() const { return wheelAngle_; }
    float steer() const { return steer_; }
    bool complete() const;

private:
    engine::Ref<engine::Transform> rearWheel_, frontWheel_, fork_, rider_, torso_;
    engine::Quaternion rearRest_, frontRest_, forkRest_, torsoRest_;
    engine::Vector3 riderRest_{0.0f};
    float wheelAngle_ = 0.0f;
    float steer_ = 0.0f;
    float lean_ = 0.0f;
    float tuck_ = 0.0f;
    void PoseRider();
};

}  // namespace game
