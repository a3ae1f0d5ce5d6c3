#pragma once
// What a collision callback receives, seen from the object it is delivered to ("this" side):
// the other collider, its object and body, the relative velocity (other minus this, before the
// step that found the contact), the impulse the solver applied to this side, and the contact
// points with normals pointing from the other body into this one. Made by the physics world only.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

namespace physics_detail {
class ContactReporter;
}

struct ContactPoint {
    Vector3 point{};
    Vector3 normal{};         // from the other collider into this one
    float separation = 0.0f;  // negative while penetrating
    Vector3 impulse{};        // applied to this side at this point in the step
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

class Collision {
public:
    Collider* collider() const { return collider_.get(); }
    Rigidbody* rigidbody() const { return rigidbody_.get(); }
    // The other body's object when it has a body, else the other collider's object.
    GameObject* gameObject() const;
    Transform* transform() const;
    const Vector3& relativeVelocity() const { return relativeVelocity_; }
    const Vector3& impulse() const { return impulse_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const ContactPoint& GetContact(int index) const { return contacts_.at(index); }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }

private:
    friend class physics_detail::ContactReporter;
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    Vector3 relativeVelocity_{};
    Vector3 impulse_{};
    std::vector<ContactPoint> contacts_;
};

}  // namespace engine
