#pragma once
// The road as plain mesh arrays, one surface per ground kind (asphalt, kerbs, verges,
// barriers), so that the renderer and the physics' static triangle mesh can both take them.
// Built from a road's sections by RoadMeshBuilder; shared read-only once built.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

// Surface kinds as the wheels' ground detection numbers them.
enum class RoadGroundType : int {
    Default = 0,
    Asphalt = 1,
    Ground = 2,
    Sand = 3,
    Gravel = 4,
    Dirt = 5,
    Desert = 6
};

struct RoadSurfaceMesh {
    std::string name;  // "Road", "Kerbs", "Verges", "Barriers"
    RoadGroundType groundType = RoadGroundType::Asphalt;
    bool collides = true;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color32> colors;
    // Three indices per triangle; front faces wind clockwise seen from the side they face.
    std::vector<std::uint32_t> triangles;

    bool empty() const { return triangles.empty(); }
    engine::Bounds bounds() const;
};

struct RoadMesh {
    std::vector<RoadSurfaceMesh> surfaces;

    const RoadSurfaceMesh* Find(const std::string& name) const;
    std::size_t triangleCount() const;
};
