#pragma once
// Rolls the virtual camera on its object with the lean of the vehicle: the object three levels
// up (taken when the component is created), or, for a camera that does not hang under a vehicle
// (a perspective copy under the run-time root), the camera's follow target. The camera keeps its
// own pitch and yaw; its roll is a fifth of the lean, to the side of the lean. Runs on the
// physics steps, as the lean does.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace GameSDK {

class UpdateVCamera : public engine::Behaviour {
public:
    static constexpr float kRollShare = 0.2f;

    engine::Ref<engine::Transform> target;

    // The camera's roll in degrees for a roll angle of 0..360 degrees: signed, a fifth of it.
    static float RollFor(float rollDegrees);

    void Awake() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<engine::VirtualCamera> _camera;
};

}  // namespace GameSDK
