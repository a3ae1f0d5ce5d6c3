/*
 * Keeps a collider's presence in the physics world in step with its component life and answers
 * queries against its shape. OnEnable registers with the world and keeps the returned record;
 * disable, destroy and the destructor give it up through Leave. While a record exists, trigger and
 * shape changes only set dirty flags on it, and bounds and Raycast call Flush before they read a
 * pose. Without a record the setters just store their values.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/RayCast.h"
#include "engine/physics/detail/World.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToVec;

// record_ keeps its null default, so a copy starts outside the world and joins through its own
// OnEnable; the material is shared, not cloned.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), material_(other.material_) {}

Collider::~Collider() {
    Leave();
}

void Collider::OnEnable() {
    if (!record_) {
        record_ = PhysicsWorld::Current().detail().Add(*this);
    }
}

void Collider::OnDisable() {
    Leave();
}

void Collider::OnDestroy() {
    Leave();
}

void Collider::Leave() {
    if (!record_) {
        return;
    }
    physics_detail::ColliderRecord* record = record_;
    // Cleared before Remove, so a further Leave, for instance from the destructor after OnDisable,
    // finds nothing to do.
    record_ = nullptr;
    record->world.Remove(record);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) {
        return;
    }
    isTrigger_ = trigger;
    if (record_) {
        record_->attachDirty = true;
        record_->world.MarkDirty();
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    return record_ && record_->attached ? record_->attached->component : nullptr;
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    material_ = std::move(material);
}

void Collider::ShapeChanged() {
    if (record_) {
        record_->shapeDirty = true;
        record_->world.MarkDirty();
    }
}

Bounds Collider::bounds() const {
    if (!record_ || !record_->shape) {
        return {};
    }
    record_->world.Flush();
    btTransform pose;
    if (record_->objectInWorld) {
        pose = record_->object->getWorldTransform();
    } else if (record_->attached && record_->attached->body && record_->childIndex >= 0) {
        // The collider is a child of its body's shape here, so its world pose is the body's pose
        // times the local offset.
        pose = record_->attached->body->getWorldTransform() * record_->local;
    } else {
        return {};
    }
    btVector3 low;
    btVector3 high;
    record_->shape->getAabb(pose, low, high);
    return Bounds::FromMinMax(ToVec(low), ToVec(high));
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                       float maxDistance) const {
    if (!record_) {
        return false;
    }
    record_->world.Flush();
    const Vector3 unit = Vec3::Normalized(direction);
    // Written as a negation so that a NaN distance is rejected along with zero and negative ones.
    if (!record_->shape || unit == Vector3(0.0f) || !(maxDistance > 0.0f)) {
        return false;
    }
    btTransform pose;
    const btCollisionObject* object = nullptr;
    if (record_->objectInWorld) {
        object = record_->object.get();
        pose = object->getWorldTransform();
    } else if (record_->attached && record_->attached->body && record_->childIndex >= 0) {
        object = record_->attached->body.get();
        pose = record_->attached->body->getWorldTransform() * record_->local;
    } else {
        return false;
    }
    const float length = std::min(maxDistance, PhysicsWorld::kMaxQueryDistance);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * length);
    physics_detail::ShapeRayHit found;
    if (!physics_detail::RayAgainstShape(*record_->shape, pose, from, to, 1.0f, *object, found)) {
        return false;
    }
    // hit is written only from here on, so a miss leaves the caller's value alone. With length 10
    // and fraction 0.25 the distance is 2.5.
    hit = RaycastHit{};
    hit.point = ToVec(from.lerp(to, found.fraction));
    hit.normal = ToVec(found.normal);
    hit.distance = length * found.fraction;
    hit.collider.Reset(const_cast<Collider*>(this));
    return true;
}

}  // namespace engine
