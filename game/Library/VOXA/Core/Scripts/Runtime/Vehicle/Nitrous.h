#pragma once
// The kit vehicle's boost: a tank between 0 and 1 that drains while the driver boosts and
// refills by itself after a pause, a drive-torque multiplier the engine applies while boosting,
// a looping boost sound and the exhaust flames.
#include <vector>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleComponent.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace VOXA {

class Nitrous : public VehicleComponent {
public:
    void Initialize(VehicleController& vc) override;
    void Update() override;

    bool Active() const { return _active; }
    bool Emitting() const { return _emitting; }
    // The engine's torque multiplier: strength while boosting, else 1.
    float Force() const { return _active ? strength : 1.0f; }
    engine::AudioSource* AudioSource() const { return _audiosource.get(); }

    bool enabled = false;
    float capacity = 1.0f;
    float strength = 2.0f;
    float depletionRate = 3.0f;
    bool autoRegenerate = true;
    float regenerationWait = 2.0f;
    float regenerationRate = 5.0f;

private:
    void SetEmitting(bool emitting);

    std::vector<engine::Ref<engine::ParticleSystem>> _nitroParticles;
    engine::Ref<engine::AudioSource> _audiosource;
    float _activeTime = 0.0f;
    float _lastActiveTime = 0.0f;
    bool _active = false;
    bool _emitting = false;
};

}  // namespace VOXA
