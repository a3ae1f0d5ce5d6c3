/*
 * Stores a sphere's centre and radius, calls ShapeChanged after each write, and hands both values
 * over unscaled in a fresh Geometry.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

Collider::Geometry SphereCollider::geometry() const {
    Geometry geometry;
    geometry.kind = Geometry::Kind::Sphere;
    geometry.center = center_;
    geometry.radius = radius_;
    return geometry;
}

}  // namespace engine
