/*
 * Answers queries on a finished road mesh by walking its arrays on each call; nothing is cached,
 * so results follow the arrays as they stand.
 */
#include "game/Scenes/LevelBuilder/RoadMesh.h"

engine::Bounds RoadSurfaceMesh::bounds() const {
    if (vertices.empty()) {
        return {};
    }
    // Starting from a real vertex keeps the origin out of the box.
    engine::Vector3 low = vertices.front();
    engine::Vector3 high = vertices.front();
    for (const engine::Vector3& vertex : vertices) {
        low = engine::Vec3::Min(low, vertex);
        high = engine::Vec3::Max(high, vertex);
    }
    return engine::Bounds::FromMinMax(low, high);
}

const RoadSurfaceMesh* RoadMesh::Find(const std::string& name) const {
    for (const RoadSurfaceMesh& surface : surfaces) {
        if (surface.name == name) {
            return &surface;
        }
    }
    return nullptr;
}

std::size_t RoadMesh::triangleCount() const {
    std::size_t count = 0;
    for (const RoadSurfaceMesh& surface : surfaces) {
        count += surface.triangles.size() / 3;
    }
    return count;
}
