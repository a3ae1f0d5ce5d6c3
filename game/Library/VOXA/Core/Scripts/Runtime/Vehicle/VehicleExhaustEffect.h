#pragma once
// Marks an exhaust outlet of a kit vehicle: what it throws (idle smoke, backfire flames or
// nitrous flames) through the particle system on the same object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace VOXA {

enum class ExhaustEffectType { Smoke = 0, Backfire = 1, Nitrous = 2 };

class VehicleExhaustEffect : public engine::Component {
public:
    VehicleExhaustEffect() = default;
    explicit VehicleExhaustEffect(ExhaustEffectType effect) : type(effect) {}

    engine::ParticleSystem* Particles() const {
        return gameObject().GetComponent<engine::ParticleSystem>();
    }

    ExhaustEffectType type = ExhaustEffectType::Smoke;
};

}  // namespace VOXA
