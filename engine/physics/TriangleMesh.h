#pragma once
// Collision geometry built at run time: vertex positions and three vertex indices per triangle.
// Share it as std::shared_ptr<const TriangleMesh>; once shared it must not change. To re-cook a
// mesh collider, build a new mesh and assign it again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace engine {

struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;  // three indices per triangle

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    Bounds bounds() const;
    // Empty when the mesh can be cooked; otherwise what is wrong with it (for the log).
    std::string Problem() const;
};

}  // namespace engine
