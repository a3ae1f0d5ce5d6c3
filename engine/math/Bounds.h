#pragma once
// An axis-aligned box kept as centre and extents (half the size). Used for renderer and mesh
// bounds, vehicle sizes and overlap pre-checks. A default Bounds is an empty box at the origin,
// so encapsulating into it also takes in the origin; start from the first box or point instead.
#include "engine/math/Vector.h"

namespace engine {

struct Bounds {
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 extents{0.0f, 0.0f, 0.0f};

    constexpr Bounds() = default;
    // Note: the second argument is the full size, not the extents.
    constexpr Bounds(const Vector3& center, const Vector3& size)
        : center(center), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Grow the box just enough to take in the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grow the size (not the extents) by amount on every axis, or per axis.
    void Expand(float amount);
    void Expand(const Vector3& amount);

    // Inclusive of the faces: a point on the surface is inside, touching boxes intersect.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to point (point itself when inside) and its squared distance.
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
