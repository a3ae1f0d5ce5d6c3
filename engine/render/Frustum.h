#pragma once
// The six planes of a view volume, taken from a world-to-clip matrix (OpenGL clip space), for
// culling boxes. A box counts as inside when it might be seen: the test is conservative.
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine {

class Frustum {
public:
    // Planes face inwards: a point p is inside a plane when dot(normal, p) + distance >= 0.
    struct Plane {
        Vector3 normal{0.0f};
        float distance = 0.0f;
    };

    explicit Frustum(const Matrix4x4& worldToClip);

    bool Intersects(const Bounds& box) const;
    bool Contains(const Vector3& point) const;

private:
    std::array<Plane, 6> planes_;
};

}  // namespace engine
