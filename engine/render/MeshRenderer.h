#pragma once
// Draws the mesh of the MeshFilter on its object, one material per submesh; submeshes without
// a material are skipped.
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material) {
        SetSharedMaterial(std::move(material));
    }
    MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

protected:
    Bounds ComputeWorldBounds() const override;
    const Mesh* PrepareGeometry(const RenderCameraInfo& camera, Matrix4x4& localToWorld) override;

private:
    const Mesh* FilterMesh() const;
    mutable Ref<MeshFilter> filter_;
};

// The world box around a local box under a transform matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

}  // namespace engine
