/*
 * Both setters store their value and then call ShapeChanged() even when nothing differs;
 * geometry() picks the kind from the convex flag and shares the mesh, null included.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

Collider::Geometry MeshCollider::geometry() const {
    Geometry geometry;
    geometry.kind = convex_ ? Geometry::Kind::ConvexMesh : Geometry::Kind::Mesh;
    geometry.mesh = mesh_;
    return geometry;
}

}  // namespace engine
