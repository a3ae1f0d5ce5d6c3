/*
 * Takes the mesh from the object's filter and the matrix from its transform, and uses that pair
 * both for drawing and for the world bounds.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 centre = Mat4::MultiplyPoint3x4(m, local.center);
    Vector3 extents{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values keep a turn from cancelling extents: (2, 1, 1) turned 90 degrees about Z
        // becomes (1, 2, 1).
        extents[axis] = std::abs(m[0][axis]) * local.extents.x +
                        std::abs(m[1][axis]) * local.extents.y +
                        std::abs(m[2][axis]) * local.extents.z;
    }
    Bounds world;
    world.center = centre;
    world.extents = extents;
    return world;
}

const Mesh* MeshRenderer::FilterMesh() const {
    // The search repeats while the reference is empty, so a filter added later is still found.
    if (!filter_) {
        filter_ = Ref<MeshFilter>(GetComponent<MeshFilter>());
    }
    return filter_ ? filter_->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::ComputeWorldBounds() const {
    const Mesh* mesh = FilterMesh();
    if (!mesh) {
        return Bounds(transform().position(), Vector3{0.0f});
    }
    return TransformBounds(mesh->bounds(), transform().localToWorldMatrix());
}

const Mesh* MeshRenderer::PrepareGeometry(const RenderCameraInfo&, Matrix4x4& localToWorld) {
    localToWorld = transform().localToWorldMatrix();
    return FilterMesh();
}

}  // namespace engine
