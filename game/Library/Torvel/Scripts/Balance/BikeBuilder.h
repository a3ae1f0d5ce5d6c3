#pragma once
// Builds a bike's object tree from its set-up: the root with its body and BikeController, the
// centre-of-mass markers, two wheels (BikeWheel over a wheel collider) with their views, the
// handlebar, forks, the camera anchor "Chase", the rider, and the bike's sound, effects and lamps.
// The physics parts come from the caller, so the same tree stands on the physics engine in the
// game and on scripted parts in tests.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Balance/BikeSetup.h"

namespace Mek {

struct BikePhysicsParts {
    // Adds the component implementing IVehicleBody (and the body's collider) to the root.
    std::function<void(engine::GameObject& root, const BikeSetup& setup)> addBody;
    // Adds the component implementing IWheelCollider to a wheel's object.
    std::function<void(engine::GameObject& wheel, const WheelSetup& setup)> addWheelCollider;
    // Adds the rider (its bones and animator) to the root and returns its animator; none
    // leaves the bike riderless.
    std::function<engine::Animator*(engine::GameObject& root, const BikeSetup& setup)> addRider;
};

class BikeBuilder {
public:
    // Builds under `root`, which must be inactive or a template so that the parts wake together
    // and in order when it becomes active (or is instantiated).
    static BikeController& Build(engine::GameObject& root, const BikeSetup& setup,
                                 const BikePhysicsParts& parts);
    // A live bike at a pose, awake and standing on its wheels.
    static BikeController& Spawn(const BikeSetup& setup, const BikePhysicsParts& parts,
                                 const engine::Vector3& position,
                                 const engine::Quaternion& rotation);
};

}  // namespace Mek
