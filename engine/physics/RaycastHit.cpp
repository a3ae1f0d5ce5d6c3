/*
 * Both lookups resolve the weak collider handle when called, so they return null once the collider
 * is gone and follow a later change of its attached body.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
    const Collider* hit = collider.get();
    return hit ? hit->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    const Collider* hit = collider.get();
    if (!hit) {
        return nullptr;
    }
    Rigidbody* body = hit->attachedRigidbody();
    return body ? &body->transform() : &hit->transform();
}

}  // namespace engine
