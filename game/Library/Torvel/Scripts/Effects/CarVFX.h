#pragma once
// The engine's effects on top of a vehicle's ground and impact effects: exhaust puffs under
// load, backfire flames, nitrous flames while boosting, puffs as the engine starts, and the
// engine-damage smoke that grows as the engine loses health.
#include "game/Library/Torvel/Scripts/Effects/VehicleVFX.h"

namespace Mek {

class CarVFX : public VehicleVFX {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> ExhaustParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> BackFireParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> BoostParticles;
    engine::Ref<engine::ParticleSystem> EngineHealth75Particles;
    engine::Ref<engine::ParticleSystem> EngineHealth50Particles;
    engine::Ref<engine::ParticleSystem> EngineHealth25Particles;
    engine::Ref<CarController> Car;

    CarVFX() = default;
    CarVFX(const CarVFX& other);

    void OnChangeHealthEngine(float changeValue);
    void OnBackFire();
    void OnStartEngine(float startEngineDellay);

    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    bool CreationStep() override;
    void FrameStep() override;

private:
    engine::Routine OnStartEngineCoroutine(float startEngineDellay);
    static void EmitEach(const std::vector<engine::Ref<engine::ParticleSystem>>& systems);

    int healthId_ = 0;
    int backfireId_ = 0;
    int startId_ = 0;
};

}  // namespace Mek
