#pragma once
// Base of everything that draws: mesh, sprite, trail, line renderers and particle systems.
// Holds the materials (one per submesh), property blocks, shadow flags and sorting, and learns
// from the render system whether an enabled camera saw it last frame (isVisible). Enabled
// renderers on active objects are registered with the render system; nothing else draws.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Camera;
class Mesh;
class RenderSystem;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// The camera a renderer is prepared for.
struct RenderCameraInfo {
    const Camera* camera = nullptr;
    Vector3 position{0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    bool orthographic = false;
};

class Renderer : public Component {
public:
    ~Renderer() override;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material (null when there is none).
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copies: the first call copies each shared material (named
    // "<name> (Instance)"); later calls give the same copies. Slot 0 when there is no material
    // makes one with the renderer's default shader.
    Material& material();
    const std::vector<std::shared_ptr<Material>>& materials();

    // A copy of the block is kept: for every slot, or for one material slot (which then wins
    // over the whole-renderer block). An empty block removes it.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
    bool HasPropertyBlock() const;

    ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCasting_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

    // Seen by an enabled camera in the last rendered frame (culling by frustum and layer).
    bool isVisible() const { return isVisible_; }
    // The world-space box around what it draws.
    Bounds bounds() const { return ComputeWorldBounds(); }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer() = default;
    // Materials and settings copied; visibility and registration start afresh.
    Renderer(const Renderer& other);

    friend class RenderSystem;
    virtual Bounds ComputeWorldBounds() const = 0;
    // The mesh to draw for this camera and its pose (null draws nothing). Called only for
    // renderers the camera sees, after their OnWillRenderObject.
    virtual const Mesh* PrepareGeometry(const RenderCameraInfo& camera,
                                        Matrix4x4& localToWorld) = 0;
    // The shader a renderer without materials draws with (null: it draws nothing).
    virtual const char* defaultShaderName() const { return nullptr; }
    // Values applied over the material for a slot: the block of that slot or the whole one.
    virtual const ShaderProperties* OverridesFor(int materialIndex) const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool instanced_ = false;
    MaterialPropertyBlock wholeBlock_;
    std::vector<MaterialPropertyBlock> slotBlocks_;
    ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool isVisible_ = false;
    bool seenThisFrame_ = false;
    int registrySlot_ = -1;
};

}  // namespace engine
