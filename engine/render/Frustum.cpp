/*
 * Extracts six inward-facing planes from a world-to-clip matrix and tests boxes and points against
 * them.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4x4& m) {
    // Rows of the matrix (GLM stores columns): plane = row3 +- row(i).
    auto row = [&m](int r) { return Vector4{m[0][r], m[1][r], m[2][r], m[3][r]}; };
    // Clip space keeps -w <= x <= w, so x + w >= 0 gives row3 + row0 and w - x >= 0 gives row3 -
    // row0; y and z follow alike.
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const std::array<Vector4, 6> raw{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const Vector3 n{raw[i]};
        const float length = Vec3::Magnitude(n);
        // Dividing normal and distance by the same length keeps the plane; a zero normal is left
        // undivided.
        planes_[i] = length > 0.0f ? Plane{n / length, raw[i].w / length} : Plane{n, raw[i].w};
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& plane : planes_) {
        const float centre = Vec3::Dot(plane.normal, box.center) + plane.distance;
        // The box's half-size along the normal. With normal (1,0,0), distance 5 and half-width 2,
        // a centre at x = -6 gives -1 + 2 and stays; x = -8 gives -3 + 2 and is culled.
        const float reach = box.extents.x * std::abs(plane.normal.x) +
                            box.extents.y * std::abs(plane.normal.y) +
                            box.extents.z * std::abs(plane.normal.z);
        if (centre + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

bool Frustum::Contains(const Vector3& point) const {
    for (const Plane& plane : planes_) {
        if (Vec3::Dot(plane.normal, point) + plane.distance < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
