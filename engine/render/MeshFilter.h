#pragma once
// Gives a game object its mesh, which a MeshRenderer on the same object draws. The shared mesh
// may be used by many objects; mesh() makes this object its own copy on first use (edit that
// one to change only this object).
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : sharedMesh_(std::move(mesh)) {}
    MeshFilter(const MeshFilter& other)
        : Component(other), sharedMesh_(other.sharedMesh_), instanced_(false) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This object's own mesh (a copy of the shared one, or a new empty mesh).
    Mesh& mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool instanced_ = false;
};

}  // namespace engine
