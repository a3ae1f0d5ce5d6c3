#pragma once
// Internal to engine/physics: the wheel model of WheelCollider.h, run for each body with wheels
// before Bullet steps. It casts each wheel's ray, computes suspension and tyre forces with the
// spin integrated in substeps, and applies the forces to the body (and the ground body).
#include <span>

#include "engine/math/Vector.h"

namespace engine::physics_detail {

class World;
struct BodyRecord;

class WheelSolver {
public:
    static void Step(World& world, BodyRecord& body, float deltaTime);
    // The share of the body's mass each wheel carries, from where the wheels sit (their centres,
    // in the body's wheel order).
    static void UpdateSprungMasses(BodyRecord& body, std::span<const Vector3> tops);
};

}  // namespace engine::physics_detail
