#pragma once
// A collider from a run-time triangle mesh. Non-convex it is exact triangle geometry for static
// and kinematic use; convex it is the mesh's convex hull, which dynamic bodies need (a non-convex
// mesh on a dynamic body is used as its hull, with a warning). Assign a new mesh to re-cook.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;

    const std::shared_ptr<const TriangleMesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    Geometry geometry() const override;

private:
    std::shared_ptr<const TriangleMesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
