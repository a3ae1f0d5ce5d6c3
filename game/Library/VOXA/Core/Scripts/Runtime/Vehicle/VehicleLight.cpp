/*
 * Turns one intensity value into light brightness and mesh glow, and skips the work while the
 * value stays the same. The remembered value starts at -1, outside the working range, so the first
 * call takes effect even when it asks for 0.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleLight.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace VOXA {

// Leaves out the property blocks and the current value, so a copy starts at -1 and applies its
// first intensity itself. The light and mesh references still name the source's objects until
// RemapReferences runs.
VehicleLight::VehicleLight(const VehicleLight& other)
    : engine::Behaviour(other),
      type(other.type),
      lights(other.lights),
      lightIntensity(other.lightIntensity),
      meshes(other.meshes),
      materialIndex(other.materialIndex),
      emissionIntensity(other.emissionIntensity),
      emissionProperty(other.emissionProperty),
      toggleMeshVisibility(other.toggleMeshVisibility) {}

void VehicleLight::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& light : lights) {
        light = remap.Remap(light);
    }
    for (auto& mesh : meshes) {
        mesh = remap.Remap(mesh);
    }
}

void VehicleLight::SetIntensity(float value) {
    if (value == _currentValue) {
        return;
    }
    for (const auto& ref : lights) {
        if (engine::Light* light = ref.get()) {
            light->SetEnabled(value > 0.0f);
            // With lightIntensity 1.5, a value of 0.5 gives 0.75.
            light->SetIntensity(lightIntensity * value);
        }
    }
    // Blocks pair with meshes by index, so the sizes must match before the loop; a null mesh keeps
    // its slot.
    _blocks.resize(meshes.size());
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        engine::MeshRenderer* mesh = meshes[i].get();
        if (mesh == nullptr) {
            continue;
        }
        _blocks[i].SetFloat(emissionProperty, emissionIntensity * value);
        mesh->SetPropertyBlock(_blocks[i], materialIndex);
        if (toggleMeshVisibility) {
            mesh->SetEnabled(value > 0.0f);
        }
    }
    _currentValue = value;
}

}  // namespace VOXA
