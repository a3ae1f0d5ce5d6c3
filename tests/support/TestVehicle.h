/*
 * Answers the vehicle interface from plain fields instead of simulating anything. Tests write the
 * public fields or call the setters, the code under test reads the values back through IVehicle,
 * and the counters show which calls it made. Nothing changes between frames on its own: speed
 * stays as set until a test or OnReset() changes it. hasControl_ decides what the brake, steer,
 * handbrake and nitrous setters store, and every gear change passes through the clamp in
 * SetCurrentGear().
 */
#pragma once
// A small vehicle behind the kit's vehicle interface, for tests of the race core and of anything
// that drives a vehicle through IVehicle: it keeps the interface's input gating and gear
// numbering, and counts the calls the race parts rely on. Speed, gear, rpm and odometer are set
// by the test. Put it on a vehicle's root object with AddComponent<TestVehicle>().
#include <algorithm>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"

namespace testing_support {

class TestVehicle : public engine::Behaviour, public VOXA::IVehicle {
public:
    // What the test reads back.
    int initializeCalls = 0;
    int resetCalls = 0;
    int repairCalls = 0;
    // The delay is recorded, not waited for: the engine counts as on as soon as StartEngine()
    // returns.
    float lastStartDelay = 0.0f;
    // What the test sets.
    float speedKmh = 0.0f;
    float topSpeedKmh = 0.0f;
    float maxRpm = 8000.0f;
    int odometerMetres = 0;
    bool hasNitrous = true;
    // Sets the upper gear limit, which is one more than this: with 7, gears run from 0 to 8.
    int topGear = 7;

    // The component and the interface both have these two, so one override serves both. The
    // Component:: prefix is needed, as without it the function would call itself for ever.
    engine::GameObject& gameObject() const override { return Component::gameObject(); }
    engine::Transform& transform() const override { return Component::transform(); }

    void EnableControl() override { hasControl_ = true; }
    // Clears throttle and brake at once. Steer, handbrake and nitrous keep their last values until
    // their setters are next called.
    void DisableControl() override {
        throttle_ = 0.0f;
        brake_ = 0.0f;
        hasControl_ = false;
    }
    bool HasControl() const override { return hasControl_; }

    float ThrottleInput() const override { return throttle_; }
    void SetThrottleInput(float value) override { throttle_ = value; }
    float BrakeInput() const override { return brake_; }
    // The gate works when a value is written, not when it is read: a value refused here is not
    // restored by a later EnableControl(), so the caller has to set it again.
    void SetBrakeInput(float value) override { brake_ = hasControl_ ? value : 0.0f; }
    float SteerInput() const override { return steer_; }
    void SetSteerInput(float value) override { steer_ = hasControl_ ? value : 0.0f; }
    float HandbrakeInput() const override { return handbrake_; }
    // Without control the handbrake goes fully on whatever is asked: SetHandbrakeInput(0) then
    // stores 1.
    void SetHandbrakeInput(float value) override { handbrake_ = hasControl_ ? value : 1.0f; }
    float NitrousInput() const override { return nitrous_; }
    void SetNitrousInput(float value) override { nitrous_ = hasControl_ ? value : 0.0f; }

    // Looked up on every call, so a definer added or given another definition later is seen. Null
    // when the object has no definer.
    std::shared_ptr<VOXA::VehicleDefinition> VehicleDefinition() const override {
        const auto* definer = gameObject().GetComponent<VOXA::VehicleDefiner>();
        return definer ? definer->definition : nullptr;
    }

    VOXA::TransmissionType TransmissionType() const override { return transmission_; }
    void SetTransmissionType(VOXA::TransmissionType type) override { transmission_ = type; }
    VOXA::VehicleHandlingMode HandlingMode() const override { return handling_; }
    void SetHandlingMode(VOXA::VehicleHandlingMode mode) override { handling_ = mode; }

    float EngineRPM() const override { return rpm_; }
    void SetEngineRPM(float rpm) override { rpm_ = rpm; }
    float MaxEngineRPM() const override { return maxRpm; }
    bool IsEngineOn() const override { return engineOn_; }
    float CurrentSpeed() const override { return speedKmh; }
    float TopSpeed() const override { return topSpeedKmh; }
    int CurrentGear() const override { return gear_; }
    // Out-of-range gears are pulled to the nearest end, not refused: with topGear 7, asking for 12
    // gives 8 and -1 gives 0.
    void SetCurrentGear(int gear) override { gear_ = std::clamp(gear, 0, topGear + 1); }

    bool HasNitrous() const override { return hasNitrous; }
    float NitrousCapacity() const override { return nitrousFill_; }
    // The fill is a fraction from 0 to 1, so 1.5 is stored as 1.
    void SetNitrousCapacity(float fill) override { nitrousFill_ = std::clamp(fill, 0.0f, 1.0f); }
    float NitrousRefill() const override { return nitrousFill_; }

    bool HeadlightsOn() const override { return headlights_; }
    void SetHeadlightsOn(bool on) override { headlights_ = on; }
    bool HornOn() const override { return horn_; }
    void SetHornOn(bool on) override { horn_ = on; }
    bool Damageable() const override { return damageable_; }
    void SetDamageable(bool damageable) override { damageable_ = damageable; }
    bool OdometerEnabled() const override { return odometerEnabled_; }
    void SetOdometerEnabled(bool enabled) override { odometerEnabled_ = enabled; }
    int OdometerReading() const override { return odometerMetres; }

    bool IsInitialized() const override { return initialized_; }
    // Both a spawner and Start() may call this. The flag makes the second call do nothing, so
    // initializeCalls never passes 1.
    void Initialize() override {
        if (initialized_) {
            return;
        }
        initialized_ = true;
        ++initializeCalls;
    }
    void StartEngine(float delay) override {
        engineOn_ = true;
        lastStartDelay = delay;
    }
    void StopEngine() override { engineOn_ = false; }
    // At the highest gear this changes nothing, because the setter clamps; ShiftDown() stops at 0
    // in the same way.
    void ShiftUp() override { SetCurrentGear(gear_ + 1); }
    void ShiftDown() override { SetCurrentGear(gear_ - 1); }
    // Puts motion back to rest in gear 1, the gear a new vehicle has. Inputs, control, nitrous and
    // the engine's on state are left as they were.
    void OnReset() override {
        speedKmh = 0.0f;
        rpm_ = 0.0f;
        gear_ = 1;
        ++resetCalls;
    }
    void Repair() override { ++repairCalls; }

    // As every implementation does: bind when it starts, unless the spawner already did.
    void Start() override { Initialize(); }

private:
    bool hasControl_ = false;
    bool initialized_ = false;
    bool engineOn_ = false;
    float throttle_ = 0.0f;
    float brake_ = 0.0f;
    float steer_ = 0.0f;
    float handbrake_ = 0.0f;
    float nitrous_ = 0.0f;
    float rpm_ = 0.0f;
    float nitrousFill_ = 1.0f;
    int gear_ = 1;
    VOXA::TransmissionType transmission_ = VOXA::TransmissionType::Automatic;
    VOXA::VehicleHandlingMode handling_ = VOXA::VehicleHandlingMode::Grip;
    bool headlights_ = false;
    bool horn_ = false;
    bool damageable_ = true;
    bool odometerEnabled_ = true;
};

}  // namespace testing_support
