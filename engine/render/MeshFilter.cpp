/*
 * Keeps one mesh pointer and a flag saying whether it is this object's own, so that mesh() copies
 * a shared mesh once and later calls return the same copy.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    instanced_ = false;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    instanced_ = true;
}

Mesh& MeshFilter::mesh() {
    if (!instanced_) {
        auto copy = sharedMesh_ ? std::make_shared<Mesh>(*sharedMesh_) : std::make_shared<Mesh>();
        if (sharedMesh_) {
            copy->SetName(sharedMesh_->name() + " Instance");
        }
        sharedMesh_ = std::move(copy);
        instanced_ = true;
    }
    return *sharedMesh_;
}

}  // namespace engine
