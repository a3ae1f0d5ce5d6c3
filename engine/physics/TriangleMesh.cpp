/*
 * Computes a mesh's bounding box and checks that its indices and positions can be used; both scan
 * the arrays on each call.
 */
#include "engine/physics/TriangleMesh.h"

#include <cmath>

namespace engine {

Bounds TriangleMesh::bounds() const {
    if (vertices.empty()) {
        return {};
    }
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    Vector3 low = vertices.front();
    Vector3 high = vertices.front();
    for (const Vector3& vertex : vertices) {
        low = Vec3::Min(low, vertex);
        high = Vec3::Max(high, vertex);
    }
    return Bounds::FromMinMax(low, high);
}

std::string TriangleMesh::Problem() const {
    if (triangles.size() % 3 != 0) {
        return "the index count " + std::to_string(triangles.size()) + " is not a multiple of 3";
    }
    for (const Vector3& vertex : vertices) {
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z)) {
            return "a vertex is not finite";
        }
    }
    for (const std::uint32_t index : triangles) {
        // Indices are unsigned, so one upper check is enough: with 3 vertices, index 3 is refused.
        if (index >= vertices.size()) {
            return "index " + std::to_string(index) + " is out of range (" +
                   std::to_string(vertices.size()) + " vertices)";
        }
    }
    return {};
}

}  // namespace engine
