#pragma once
// A half-line from an origin along a unit direction: camera picking rays and physics casts.
// The direction is normalised on construction (a zero direction stays zero).
#include "engine/math/Vector.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f, 0.0f, 0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& from, const Vector3& towards)
        : origin(from), direction(Vec3::Normalized(towards)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
