#pragma once
// Internal to engine/physics: a ray accelerator for static triangle meshes. Race tracks and
// terrain spread over the ground, so the triangles are bucketed in a grid over the mesh's x-z
// plane; a ray walks the cells its x-z shadow crosses, nearest first, and tests the triangles
// there exactly. A short, nearly vertical ray (a wheel's) touches one or two cells, several
// times cheaper than Bullet's tree walk. Contacts still use Bullet's tree.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace engine::physics_detail {

class MeshRayGrid {
public:
    void Build(const std::vector<Vector3>& vertices, const std::vector<std::uint32_t>& indices);

    // The nearest hit of the segment from -> to (mesh space) at a fraction no more than limit:
    // the fraction, the triangle's normal facing the ray's origin (mesh space, unit length) and
    // the triangle's number in the index list.
    bool Raycast(const btVector3& from, const btVector3& to, float limit, float& fraction,
                 btVector3& normal, int& triangle) const;

private:
    bool TestCell(int column, int row, const btVector3& from, const btVector3& direction,
                  float& best, btVector3& normal, int& triangle) const;

    // Each triangle as a corner and its two edges, laid out for the ray test.
    struct Triangle {
        btVector3 corner;
        btVector3 edge1;
        btVector3 edge2;
    };
    std::vector<Triangle> triangles_;
    float minX_ = 0.0f;
    float minZ_ = 0.0f;
    float cell_ = 1.0f;
    float invCell_ = 1.0f;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint32_t> starts_;   // per cell, into entries_; one more at the end
    std::vector<std::uint32_t> entries_;  // triangle numbers
};

}  // namespace engine::physics_detail
