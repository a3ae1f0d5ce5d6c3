#pragma once
// The engine's and the wind's sound on top of the shared vehicle sound: revs and load every
// frame while the engine emitter plays, turbo and blow-off, nitrous boost, start, stop and
// backfire through the "AdditionalSounds" selector, and the speed wind on the player's bike.
// The engine emitter plays by its own trigger; this only feeds it. Backfire variants draw on
// the component's own random source, never the vehicle's.
#include "engine/math/Random.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSFX.h"

namespace Mek {

class CarController;

class CarSFX : public VehicleSFX {
public:
    std::string StartEngineReference;
    std::string StopEngineReference;
    engine::Ref<engine::EventEmitter> EngineEmitter;
    engine::Ref<engine::EventEmitter> SpeedWindEmitter;
    float MinTimeBetweenBlowOffSounds = 1.0f;
    engine::EventParameterId RPMID;
    engine::EventParameterId LoadID;
    engine::EventParameterId TurboID;
    engine::EventParameterId TurboBlowOffID;
    engine::EventParameterId AdditionalSoundsID;
    engine::EventParameterId Boost;
    engine::EventParameterId SpeedID;
    engine::Ref<CarController> Car;
    float LastBlowOffTime = 0.0f;

    CarSFX() = default;
    CarSFX(const CarSFX& other);

    void StartEngine(float startDellay);
    void RemapReferences(const engine::ObjectRemap& remap) override;
    void StopEngine();
    void OnBackFire();
    void UpdateEngine();
    void UpdateTurbo();
    void UpdateBoost();
    void UpdateWindEffect();

protected:
    bool StartStep() override;
    void UnsubscribeCar() override;

private:
    engine::Random random_{0x736678ull};
    int backfireId_ = 0;
    int startId_ = 0;
    int stopId_ = 0;
};

}  // namespace Mek
