/*
 * Copies a light's settings and keeps the render system's register in step with whether the light
 * is enabled.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// registrySlot_ is left out on purpose: the copy starts at -1, unregistered, and does not share
// the original's slot.
Light::Light(const Light& other)
    : Component(other),
      type_(other.type_),
      color_(other.color_),
      intensity_(other.intensity_),
      range_(other.range_),
      spotAngle_(other.spotAngle_),
      shadows_(other.shadows_),
      shadowStrength_(other.shadowStrength_),
      shadowBias_(other.shadowBias_),
      cullingMask_(other.cullingMask_) {}

void Light::SetShadowStrength(float strength) {
    shadowStrength_ = Mathf::Clamp01(strength);
}

void Light::OnEnable() {
    Engine::Instance().GetOrAddSystem<RenderSystem>().Register(*this);
}

void Light::OnDisable() {
    // Only looks the system up, so disabling a light never creates one.
    if (auto* system = Engine::Instance().GetSystem<RenderSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace engine
