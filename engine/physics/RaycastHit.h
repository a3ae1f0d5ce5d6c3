#pragma once
// What a ray, sphere or box cast reports about the collider it hit. The collider is held by a weak
// handle, so a stored hit reads an empty collider once that collider is destroyed.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{};   // world point of the hit (on the collider's surface)
    Vector3 normal{};  // surface normal there, facing the caster
    float distance = 0.0f;
    // Triangle index for a hit on a mesh collider, else -1.
    int triangleIndex = -1;
    Ref<Collider> collider;

    Rigidbody* rigidbody() const;  // the hit collider's attached body, if any
    Transform* transform() const;  // the body's transform, else the collider's
};

}  // namespace engine
