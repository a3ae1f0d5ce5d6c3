#pragma once
// A glass part (lamp covers, screens): when it breaks it shows its broken-glass material (or
// disappears without one), plays its shards effect and asks the vehicle's sound for the shards
// sound of its kind; a restore puts the glass back.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSFX.h"

namespace Mek {

class GlassDO : public DamageableObject {
public:
    std::shared_ptr<engine::Material> BrokenGlassMaterial;
    engine::Ref<engine::ParticleSystem> ShardsParticles;
    int GlassMaterialIndex = 0;
    VehicleSFX::GlassShardsType SoundShardsType = VehicleSFX::GlassShardsType::None;
    engine::Ref<engine::Renderer> Renderer;
    std::vector<std::shared_ptr<engine::Material>> Materials;
    std::shared_ptr<engine::Material> DefaultGlassMaterial;
    engine::Ref<Mek::VehicleSFX> VehicleSFX;

    void InitDamageObject() override;
    void DoDeath() override;
    void RestoreObject() override;
    // A copied part breaks its own glass and plays through its own vehicle's sound.
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void PutInGlassSlot(const std::shared_ptr<engine::Material>& material);
};

}  // namespace Mek
