#pragma once
// The one way the kit drives and reads a vehicle: inputs, transmission, engine, speed, gear,
// nitrous, lights, horn, damage, odometer, initialise, reset and repair. A physics package plugs
// in with one component on the vehicle's root object implementing this interface; the kit finds
// it with GetComponent<IVehicle>() and never assumes more about a vehicle.
//
// Every implementation keeps these rules:
// - Input gating: without control, writing steer, brake or nitrous stores 0 and writing the
//   handbrake stores 1, whatever is given; the throttle is stored unchanged (a held vehicle revs
//   on the grid). With control every value is stored unchanged.
// - CurrentGear: 0 reverse, 1 neutral, n >= 2 forward gear n - 1 (reading and writing).
// - Speeds in km/h; OdometerReading in whole metres.
// - StartEngine(delay): seconds before the engine runs; 0 at once, -1 the vehicle's own start-up.
// - Members a vehicle cannot support answer 0, false or none and ignore writes.
// - Initialize runs once: a second call does nothing (IsInitialized guards it).
#include <memory>

#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/ISceneObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/VehicleEnums.h"

namespace VOXA {

struct VehicleDefinition;

class IVehicle : public ISceneObject, public IInput {
public:
    virtual float ThrottleInput() const = 0;
    virtual void SetThrottleInput(float value) = 0;
    virtual float BrakeInput() const = 0;
    virtual void SetBrakeInput(float value) = 0;
    virtual float SteerInput() const = 0;
    virtual void SetSteerInput(float value) = 0;
    virtual float HandbrakeInput() const = 0;
    virtual void SetHandbrakeInput(float value) = 0;
    virtual float NitrousInput() const = 0;
    virtual void SetNitrousInput(float value) = 0;

    // The content item this vehicle was made from, or none.
    virtual std::shared_ptr<VOXA::VehicleDefinition> VehicleDefinition() const = 0;

    virtual VOXA::TransmissionType TransmissionType() const = 0;
    virtual void SetTransmissionType(VOXA::TransmissionType type) = 0;
    virtual VehicleHandlingMode HandlingMode() const = 0;
    virtual void SetHandlingMode(VehicleHandlingMode mode) = 0;

    virtual float EngineRPM() const = 0;
    virtual void SetEngineRPM(float rpm) = 0;
    virtual float MaxEngineRPM() const = 0;
    virtual bool IsEngineOn() const = 0;
    virtual float CurrentSpeed() const = 0;
    // The vehicle's own top speed in km/h; 0 when it has no limit of its own.
    virtual float TopSpeed() const { return 0.0f; }
    virtual int CurrentGear() const = 0;
    virtual void SetCurrentGear(int gear) = 0;

    virtual bool HasNitrous() const = 0;
    virtual float NitrousCapacity() const = 0;
    virtual void SetNitrousCapacity(float fill) = 0;
    // Refill progress 0..1 while the tank refills, else the fill level.
    virtual float NitrousRefill() const = 0;

    virtual bool HeadlightsOn() const = 0;
    virtual void SetHeadlightsOn(bool on) = 0;
    virtual bool HornOn() const = 0;
    virtual void SetHornOn(bool on) = 0;
    virtual bool Damageable() const = 0;
    virtual void SetDamageable(bool damageable) = 0;
    virtual bool OdometerEnabled() const = 0;
    virtual void SetOdometerEnabled(bool enabled) = 0;
    virtual int OdometerReading() const = 0;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void StartEngine(float delay) = 0;
    virtual void StopEngine() = 0;
    virtual void ShiftUp() = 0;
    virtual void ShiftDown() = 0;
    // The vehicle was placed anew (grid or respawn): clear its motion and gear state.
    virtual void OnReset() = 0;
    virtual void Repair() = 0;
};

}  // namespace VOXA
