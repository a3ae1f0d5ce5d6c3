/*
 * Keeps a renderer's material list and swaps one slot of it between intact and broken glass.
 * InitDamageObject captures the list and the intact material, and DoDeath and RestoreObject then
 * edit that stored list through PutInGlassSlot. Both choose their branch by BrokenGlassMaterial,
 * so the restore undoes what the break did only if that field stays the same in between.
 */
#include "game/Library/Torvel/Scripts/GamePlay/GlassDO.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"

namespace Mek {

void GlassDO::InitDamageObject() {
    // A repeated call must not read the materials again, or a pane already broken could be stored
    // as the default.
    if (IsInited()) {
        return;
    }
    DamageableObject::InitDamageObject();
    if (engine::ParticleSystem* shards = ShardsParticles.get()) {
        shards->gameObject().SetActive(false);
    }
    Renderer = GetComponent<engine::Renderer>();
    if (const CarController* car = GetComponentInParent<CarController>()) {
        VehicleSFX = car->GetComponentInChildren<Mek::VehicleSFX>();
    }
    if (const engine::Renderer* renderer = Renderer.get()) {
        Materials = renderer->sharedMaterials();
        if (GlassMaterialIndex >= 0 && GlassMaterialIndex < static_cast<int>(Materials.size())) {
            DefaultGlassMaterial = Materials[static_cast<std::size_t>(GlassMaterialIndex)];
        }
    }
}

void GlassDO::RemapReferences(const engine::ObjectRemap& remap) {
    DamageableObject::RemapReferences(remap);
    ShardsParticles = remap.Remap(ShardsParticles);
    Renderer = remap.Remap(Renderer);
    VehicleSFX = remap.Remap(VehicleSFX);
}

// The whole list is handed over, so the other slots keep their materials. An index outside the
// list changes no slot. Callers check Renderer first.
void GlassDO::PutInGlassSlot(const std::shared_ptr<engine::Material>& material) {
    if (GlassMaterialIndex >= 0 && GlassMaterialIndex < static_cast<int>(Materials.size())) {
        Materials[static_cast<std::size_t>(GlassMaterialIndex)] = material;
    }
    Renderer->SetSharedMaterials(Materials);
}

void GlassDO::DoDeath() {
    if (Renderer) {
        if (BrokenGlassMaterial) {
            PutInGlassSlot(BrokenGlassMaterial);
        } else {
            Renderer->SetEnabled(false);
        }
    }
    if (engine::ParticleSystem* shards = ShardsParticles.get()) {
        // The effect's object was switched off at init, so it is activated before playing.
        shards->gameObject().SetActive(true);
        shards->Play();
    }
    if (Mek::VehicleSFX* sound = VehicleSFX.get()) {
        sound->PlayGlassShards(SoundShardsType, transform().position());
    }
}

void GlassDO::RestoreObject() {
    DamageableObject::RestoreObject();
    if (Renderer) {
        if (BrokenGlassMaterial) {
            PutInGlassSlot(DefaultGlassMaterial);
        } else {
            Renderer->SetEnabled(true);
        }
    }
    if (engine::ParticleSystem* shards = ShardsParticles.get()) {
        shards->gameObject().SetActive(false);
    }
}

}  // namespace Mek
