#pragma once
// One recorded physics step of one recorded object: its pose, its body's velocities and its
// vehicle's inputs and dashboard state. A plain record; groups whose source the object lacks stay
// zero. Recorders keep thousands of these per racer, so it holds nothing that allocates.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace VOXA {

struct FrameData {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation = engine::Quat::Identity;
    // m/s and rad/s.
    engine::Vector3 velocity{0.0f};
    engine::Vector3 angularVelocity{0.0f};
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float handbrakeInput = 0.0f;
    float nitrousInput = 0.0f;
    float engineRPM = 0.0f;
    float nitrousCapacity = 0.0f;
    bool engineOn = false;
    bool headlightsOn = false;
    bool hornOn = false;

    bool operator==(const FrameData&) const = default;
};

}  // namespace VOXA
