/*
 * Holds what a renderer draws with, its material slots and property blocks, and ties it to the
 * RenderSystem while enabled. Materials are shared until materials() or material() is called,
 * which swaps in private copies; instanced_ records that this has happened. Property blocks exist
 * for the whole renderer and per slot, and OverridesFor picks the one a draw uses.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// The copy points at the same materials as the source, even ones the source had made private, so
// instanced_ starts false and the copy makes its own on first access.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      materials_(other.materials_),
      instanced_(false),
      wholeBlock_(other.wholeBlock_),
      slotBlocks_(other.slotBlocks_),
      shadowCasting_(other.shadowCasting_),
      receiveShadows_(other.receiveShadows_),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_) {}

Renderer::~Renderer() = default;

void Renderer::OnEnable() {
    Engine::Instance().GetOrAddSystem<RenderSystem>().Register(*this);
}

void Renderer::OnDisable() {
    // Looks the system up without adding it, so disabling during shutdown does not bring a new one
    // to life.
    if (auto* system = Engine::Instance().GetSystem<RenderSystem>()) {
        system->Unregister(*this);
    }
    // OnRender no longer reaches an unregistered renderer, so the flags are cleared here.
    isVisible_ = false;
    seenThisFrame_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_ = false;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

// Replaces slot 0 only and keeps the others.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
    instanced_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (materials_.empty()) {
        const char* shader = defaultShaderName();
        materials_.push_back(std::make_shared<Material>(shader ? shader : "Lit", "Default"));
    }
    // Copying happens once, so later calls return the same instances and edits to them persist.
    // Null slots stay null.
    if (!instanced_) {
        for (auto& material : materials_) {
            if (material) {
                auto copy = std::make_shared<Material>(*material);
                copy->SetName(material->name() + " (Instance)");
                material = std::move(copy);
            }
        }
        instanced_ = true;
    }
    return materials_;
}

// The materials() call guarantees at least one slot, so front() is valid; a null first slot is
// filled here.
Material& Renderer::material() {
    materials();
    if (!materials_.front()) {
        const char* shader = defaultShaderName();
        materials_.front() =
            std::make_shared<Material>(shader ? shader : "Lit", "Default (Instance)");
    }
    return *materials_.front();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    wholeBlock_ = block;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) {
        SetPropertyBlock(block);
        return;
    }
    // Skipped slots get empty blocks: setting index 2 first makes three, and 0 and 1 still use the
    // whole-renderer block.
    if (static_cast<std::size_t>(materialIndex) >= slotBlocks_.size()) {
        slotBlocks_.resize(static_cast<std::size_t>(materialIndex) + 1);
    }
    slotBlocks_[static_cast<std::size_t>(materialIndex)] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block = wholeBlock_;
}

// A slot that was never set gives an empty block, not the whole-renderer one.
void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    if (materialIndex >= 0 && static_cast<std::size_t>(materialIndex) < slotBlocks_.size()) {
        block = slotBlocks_[static_cast<std::size_t>(materialIndex)];
    } else {
        block.Clear();
    }
}

bool Renderer::HasPropertyBlock() const {
    if (!wholeBlock_.isEmpty()) {
        return true;
    }
    for (const auto& block : slotBlocks_) {
        if (!block.isEmpty()) {
            return true;
        }
    }
    return false;
}

// A non-empty slot block replaces the whole-renderer block entirely; the two are not merged. The
// pointer refers to this renderer's storage, which a later SetPropertyBlock may move or overwrite.
const ShaderProperties* Renderer::OverridesFor(int materialIndex) const {
    if (materialIndex >= 0 && static_cast<std::size_t>(materialIndex) < slotBlocks_.size() &&
        !slotBlocks_[static_cast<std::size_t>(materialIndex)].isEmpty()) {
        return &slotBlocks_[static_cast<std::size_t>(materialIndex)].properties();
    }
    return wholeBlock_.isEmpty() ? nullptr : &wholeBlock_.properties();
}

}  // namespace engine
