/*
 * Stores the capsule's settings and hands them out as a Geometry snapshot; each setter ends in
 * ShapeChanged, so a capsule already in the world is marked for re-cooking.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Keeps the axis a valid index: 5 becomes 2 and -1 becomes 0.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

Collider::Geometry CapsuleCollider::geometry() const {
    Geometry geometry;
    geometry.kind = Geometry::Kind::Capsule;
    geometry.center = center_;
    geometry.radius = radius_;
    geometry.height = height_;
    geometry.direction = direction_;
    return geometry;
}

}  // namespace engine
