/*
 * Resolves the other side of a contact to its object: the body's object takes precedence over the
 * collider's, and both lookups return null when neither reference yields anything.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const {
    if (const Rigidbody* body = rigidbody_.get()) {
        return &body->gameObject();
    }
    const Collider* other = collider_.get();
    return other ? &other->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* object = gameObject();
    return object ? &object->transform() : nullptr;
}

}  // namespace engine
