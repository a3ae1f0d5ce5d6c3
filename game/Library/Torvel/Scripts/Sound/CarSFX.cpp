/*
 * Feeds the car's state into the parameters of the engine and wind emitters. StartStep extends the
 * base step: it looks up parameter ids and appends closures to UpdateAction, which the base Update
 * runs every frame. Turbo and boost get a closure only when both the car and the sound event
 * support them. Engine start, stop and backfire arrive as car events instead and share one
 * selector parameter, and UnsubscribeCar removes those subscriptions on destruction.
 */
#include "game/Library/Torvel/Scripts/Sound/CarSFX.h"

#include <algorithm>
#include "engine/core/Instantiate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/Sound/AudioEventExtentions.h"

namespace Mek {

// Copies the settings only. Parameter ids, the car, the subscription ids and the blow-off time
// keep their defaults, because they belong to the running original; the copy's own StartStep fills
// in what it needs. The random source starts again from its fixed seed.
CarSFX::CarSFX(const CarSFX& other)
    : VehicleSFX(other),
      StartEngineReference(other.StartEngineReference),
      StopEngineReference(other.StopEngineReference),
      EngineEmitter(other.EngineEmitter),
      SpeedWindEmitter(other.SpeedWindEmitter),
      MinTimeBetweenBlowOffSounds(other.MinTimeBetweenBlowOffSounds) {}

bool CarSFX::StartStep() {
    // The base step finds Vehicle and may disable the component; nothing below can work without
    // it.
    if (!VehicleSFX::StartStep()) {
        return false;
    }
    Car = dynamic_cast<CarController*>(Vehicle.get());
    if (!Car) {
        engine::Log::Error("[" + gameObject().name() + "] CarSFX without CarController in parent");
        SetEnabled(false);
        return false;
    }
    // An absent or inactive engine emitter skips the whole block, including the car event
    // subscriptions, while the wind below is still set up.
    if (engine::EventEmitter* engineEmitter = EngineEmitter.get();
        engineEmitter && engineEmitter->isActiveAndEnabled()) {
        RPMID = engineEmitter->ParameterId("RPM");
        LoadID = engineEmitter->ParameterId("Load");
        TurboID = engineEmitter->ParameterId("Turbo");
        TurboBlowOffID = engineEmitter->ParameterId("TurboBlowOff");
        AdditionalSoundsID = engineEmitter->ParameterId("AdditionalSounds");
        Boost = engineEmitter->ParameterId("Boost");
        // Gives the engine sound an idle state to play with until the first UpdateEngine.
        AudioEventExtentions::SetParameterNonAlloc(engineEmitter, RPMID, Car->MinRPM());
        AudioEventExtentions::SetParameterNonAlloc(engineEmitter, LoadID, 1.0f);
        // The three events do nothing but write this selector, so without the parameter there is
        // no reason to subscribe.
        if (!AdditionalSoundsID.isNull()) {
            backfireId_ = Car->BackFireAction.Add([this] { OnBackFire(); });
            startId_ = Car->OnStartEngineAction.Add([this](float delay) { StartEngine(delay); });
            stopId_ = Car->OnStopEngineAction.Add([this] { StopEngine(); });
        }
        UpdateAction.push_back([this] { UpdateEngine(); });
        if (Car->Engine.EnableTurbo && !TurboID.isNull()) {
            UpdateAction.push_back([this] { UpdateTurbo(); });
        }
        if (Car->Engine.EnableBoost && !Boost.isNull()) {
            UpdateAction.push_back([this] { UpdateBoost(); });
        }
    }
    if (engine::EventEmitter* wind = SpeedWindEmitter.get(); wind && wind->isActiveAndEnabled()) {
        if (!wind->IsPlaying()) {
            wind->Play();
        }
        // This SpeedID is the class's own and hides the base member of the same name, which holds
        // the wheel emitter's id. The two must stay apart, since they come from different
        // emitters.
        SpeedID = wind->ParameterId("Speed");
        UpdateAction.push_back([this] { UpdateWindEffect(); });
    }
    return true;
}

void CarSFX::UnsubscribeCar() {
    // The closures capture this component, so they must be gone from the car before the component
    // is.
    if (CarController* car = Car.get()) {
        car->BackFireAction.Remove(backfireId_);
        car->OnStartEngineAction.Remove(startId_);
        car->OnStopEngineAction.Remove(stopId_);
    }
}

void CarSFX::UpdateEngine() {
    engine::EventEmitter* emitter = EngineEmitter.get();
    const CarController* car = Car.get();
    if (!emitter || !car || !emitter->IsPlaying()) {
        return;
    }
    AudioEventExtentions::SetParameterNonAlloc(emitter, RPMID, car->EngineRPM());
    AudioEventExtentions::SetParameterNonAlloc(emitter, LoadID,
                                               std::clamp(car->EngineLoad(), -1.0f, 1.0f));
}

void CarSFX::UpdateTurbo() {
    engine::EventEmitter* emitter = EngineEmitter.get();
    const CarController* car = Car.get();
    if (!emitter || !car) {
        return;
    }
    const float turbo = car->CurrentTurbo();
    AudioEventExtentions::SetParameterNonAlloc(emitter, TurboID, turbo);
    const float now = engine::Time::realtimeSinceStartup();
    // A blow-off needs pressure left in the turbo while the throttle is nearly closed or a gear
    // change is running, and a pause since the last one. With turbo 0.8, acceleration 0.1, a
    // minimum of 1 second and the last blow-off at 5.0, it fires at 6.5 but not at 5.7.
    if (turbo > 0.2f && (car->CurrentAcceleration() < 0.2f || car->ChangeGearTimer() > 0.0f) &&
        now - LastBlowOffTime > MinTimeBetweenBlowOffSounds) {
        // Dropping to zero first makes the parameter change even when the turbo value equals the
        // one written last time.
        AudioEventExtentions::SetParameterNonAlloc(emitter, TurboBlowOffID, 0.0f);
        AudioEventExtentions::SetParameterNonAlloc(emitter, TurboBlowOffID, turbo);
        LastBlowOffTime = now;
    }
}

void CarSFX::UpdateBoost() {
    const CarController* car = Car.get();
    // The null emitter case is left to SetParameterNonAlloc; a missing car counts as no boost.
    AudioEventExtentions::SetParameterNonAlloc(EngineEmitter.get(), Boost,
                                               car && car->InBoost() ? 1.0f : 0.0f);
}

void CarSFX::UpdateWindEffect() {
    engine::EventEmitter* wind = SpeedWindEmitter.get();
    const CarController* car = Car.get();
    if (!wind || !car) {
        return;
    }
    // Checked every frame because IsPlayerVehicle changes when the player enters or leaves: the
    // wind then starts or stops by itself.
    if (car->IsPlayerVehicle && !SpeedID.isNull()) {
        if (!wind->IsPlaying()) {
            wind->Play();
        }
        AudioEventExtentions::SetParameterNonAlloc(wind, SpeedID, car->CurrentSpeed());
    } else if (wind->IsPlaying()) {
        wind->Stop();
    }
}

void CarSFX::StartEngine(float /*startDellay*/) {
    // The selector takes 1 for start, 2 for stop and values from 3 upwards for backfire variants.
    AudioEventExtentions::SetParameterNonAlloc(EngineEmitter.get(), AdditionalSoundsID, 1.0f);
}

void CarSFX::StopEngine() {
    AudioEventExtentions::SetParameterNonAlloc(EngineEmitter.get(), AdditionalSoundsID, 2.0f);
}

void CarSFX::OnBackFire() {
    engine::EventEmitter* emitter = EngineEmitter.get();
    AudioEventExtentions::SetParameterNonAlloc(emitter, AdditionalSoundsID,
                                               static_cast<float>(random_.Range(3, 6)));
    // Back to zero at once, so that the next backfire is a change of value again even if it draws
    // the same variant.
    AudioEventExtentions::SetParameterNonAlloc(emitter, AdditionalSoundsID, 0.0f);
}

void CarSFX::RemapReferences(const engine::ObjectRemap& remap) {
    VehicleSFX::RemapReferences(remap);
    EngineEmitter = remap.Remap(EngineEmitter);
    SpeedWindEmitter = remap.Remap(SpeedWindEmitter);
    // Base references are remapped first by the call above; these three exist only in this class.
    Car = remap.Remap(Car);
}

}  // namespace Mek
