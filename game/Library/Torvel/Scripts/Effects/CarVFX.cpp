/*
 * Turns a car's state and events into particles. The creation step finds the car and subscribes to
 * its backfire, engine-start and engine-health events; after that the frame step polls load and
 * boost, while the handlers react as events arrive. Flames and puffs are emitted one particle per
 * system at a time, whereas the damage smokes are switched on and off as whole objects. The
 * subscription ids are kept so that destruction can undo them.
 */
#include "game/Library/Torvel/Scripts/Effects/CarVFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"

namespace Mek {

// Car and the three ids are deliberately not taken over: a copy starts with ids of 0 and makes its
// own subscriptions in its creation step.
CarVFX::CarVFX(const CarVFX& other)
    : VehicleVFX(other),
      ExhaustParticles(other.ExhaustParticles),
      BackFireParticles(other.BackFireParticles),
      BoostParticles(other.BoostParticles),
      EngineHealth75Particles(other.EngineHealth75Particles),
      EngineHealth50Particles(other.EngineHealth50Particles),
      EngineHealth25Particles(other.EngineHealth25Particles) {}

bool CarVFX::CreationStep() {
    if (!VehicleVFX::CreationStep()) {
        return false;
    }
    // The base step has to succeed first, since Vehicle is read here. If it is not a
    // CarController, the component disables itself and nothing is subscribed.
    Car = dynamic_cast<CarController*>(Vehicle.get());
    if (!Car) {
        engine::Log::Error("[" + gameObject().name() +
                           "] VehicleVFX without VehicleController in parent");
        SetEnabled(false);
        return false;
    }
    for (const auto* smoke :
         {&EngineHealth75Particles, &EngineHealth50Particles, &EngineHealth25Particles}) {
        if (*smoke) {
            (*smoke)->gameObject().SetActive(false);
        }
    }
    if (DamageableObject* engineDamage = Car->EngineDamageableObject.get()) {
        healthId_ = engineDamage->OnChangeHealthAction.Add(
            [this](float change) { OnChangeHealthEngine(change); });
    }
    backfireId_ = Car->BackFireAction.Add([this] { OnBackFire(); });
    startId_ = Car->OnStartEngineAction.Add([this](float delay) { OnStartEngine(delay); });
    return true;
}

void CarVFX::EmitEach(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    for (const auto& system : systems) {
        if (system) {
            system->Emit(1);
        }
    }
}

void CarVFX::FrameStep() {
    VehicleVFX::FrameStep();
    const CarController* car = Car.get();
    if (!car) {
        return;
    }
    if (car->EngineLoad() >= 0.1f) {
        EmitEach(ExhaustParticles);
    }
    // Boost alone is not enough: the flames also need positive acceleration, so they stop when the
    // driver lets go.
    if (car->InBoost() && car->CurrentAcceleration() > 0.0f) {
        EmitEach(BoostParticles);
    }
}

void CarVFX::OnChangeHealthEngine(float /*changeValue*/) {
    const CarController* car = Car.get();
    const DamageableObject* engineDamage = car ? car->EngineDamageableObject.get() : nullptr;
    if (!engineDamage) {
        return;
    }
    // The bands overlap at the bottom: 0.6 shows only the 75 smoke, 0.5 only the 50 one, and 0.2
    // both the 50 and the 25. Above 0.75 all are off, so regained health clears them.
    const float p = engineDamage->HealthPercent();
    if (EngineHealth75Particles) {
        EngineHealth75Particles->gameObject().SetActive(p > 0.5f && p <= 0.75f);
    }
    if (EngineHealth50Particles) {
        EngineHealth50Particles->gameObject().SetActive(p <= 0.5f);
    }
    if (EngineHealth25Particles) {
        EngineHealth25Particles->gameObject().SetActive(p <= 0.25f);
    }
}

void CarVFX::OnBackFire() {
    EmitEach(BackFireParticles);
}

void CarVFX::OnStartEngine(float startEngineDellay) {
    if (!ExhaustParticles.empty() && gameObject().activeInHierarchy()) {
        StartCoroutine(OnStartEngineCoroutine(startEngineDellay));
    }
}

engine::Routine CarVFX::OnStartEngineCoroutine(float startEngineDellay) {
    // The first half of the delay passes without puffs and the second half emits every frame. A
    // delay of 1.2 waits 0.6 s, then puffs for 0.6 s, about 36 times at 60 frames per second. The
    // test comes last, so even a delay of 0 gives one puff.
    co_await engine::WaitSeconds{startEngineDellay * 0.5f};
    float countdown = startEngineDellay * 0.5f;
    do {
        EmitEach(ExhaustParticles);
        co_await engine::NextFrame{};
        countdown -= engine::Time::deltaTime();
    } while (countdown > 0.0f);
}

void CarVFX::RemapReferences(const engine::ObjectRemap& remap) {
    VehicleVFX::RemapReferences(remap);
    for (auto* list : {&ExhaustParticles, &BackFireParticles, &BoostParticles}) {
        for (engine::Ref<engine::ParticleSystem>& system : *list) {
            system = remap.Remap(system);
        }
    }
    EngineHealth75Particles = remap.Remap(EngineHealth75Particles);
    EngineHealth50Particles = remap.Remap(EngineHealth50Particles);
    EngineHealth25Particles = remap.Remap(EngineHealth25Particles);
    Car = remap.Remap(Car);
}

void CarVFX::OnDestroy() {
    VehicleVFX::OnDestroy();
    // A car that was never found or is already gone leaves nothing to unsubscribe from.
    if (CarController* car = Car.get()) {
        car->BackFireAction.Remove(backfireId_);
        car->OnStartEngineAction.Remove(startId_);
        if (DamageableObject* engineDamage = car->EngineDamageableObject.get()) {
            engineDamage->OnChangeHealthAction.Remove(healthId_);
        }
    }
}

}  // namespace Mek
