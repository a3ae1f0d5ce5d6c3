/*
 * Works on an axis-aligned box stored as centre and half-size. Changes to its corners go through
 * SetMinMax, and the queries rebuild the corners with min() and max().
 */
#include "engine/math/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Extents come first because the centre is derived from them: corners (0, 0, 0) and (4, 2, 2)
    // give extents (2, 1, 1) and centre (2, 1, 1).
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

void Bounds::Expand(float amount) {
    // The amount is the growth of the full size, so 2 moves each face out by 1 and the centre
    // stays.
    extents += Vector3{amount * 0.5f};
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    // Points exactly on a face count as inside.
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = other.min();
    const Vector3 otherHi = other.max();
    // Boxes overlap only if their ranges meet on all three axes; touching faces count.
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return glm::clamp(point, min(), max());
}

float Bounds::SqrDistance(const Vector3& point) const {
    // A point inside is its own closest point, so its distance is 0.
    const Vector3 offset = point - ClosestPoint(point);
    return glm::dot(offset, offset);
}

}  // namespace engine
