#pragma once
// The kit vehicle's engine and gearbox: a three-point torque curve, an engine speed that
// follows the driven wheels through the gear and final drive (or revs freely), a rev limiter,
// drive torque to the driven wheels every physics step, automatic and manual shifting and a
// delayed start. Gear indices: 0 reverse, 1 neutral, 2 first, 3 second, ...
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/VehicleEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleComponent.h"

namespace VOXA {

class Engine : public VehicleComponent {
public:
    static constexpr float startIgnitionDelay = 1.0f;
    static constexpr int kReverse = 0;
    static constexpr int kNeutral = 1;
    static constexpr int kFirst = 2;

    void Initialize(VehicleController& vc) override;
    void Update() override;

    // The curve at Rpm, times torqueMultiplier.
    float GetTorque() const;
    // The limiter's throttle cut: 0.01 s after it cut in.
    bool Cutoff() const;
    void AutomaticShifting();
    bool CanAutoShiftUp() const;
    void ShiftUp();
    void ShiftDown();
    bool CanShiftToGear(int newGear) const;
    void ShiftToGear(int newGear);
    // Seconds before the engine runs: 0 at once, -1 startIgnitionDelay. Ignored while starting
    // or running.
    void StartEngine(float delay);
    void StopEngine() { Running = false; }
    // The throttle the engine acts on this step: 0 while the limiter cuts.
    float Throttle() const;
    float WheelTorque() const { return _wheelTorque; }
    float ShiftUpRpm() const { return _shiftUpRpm; }
    float ShiftDownRpm() const { return _shiftDownRpm; }

    float maximumEngineTorque = 300.0f;
    float maxTorqueRPM = 6500.0f;
    float idleRpm = 1000.0f;
    float maxRpm = 8000.0f;
    float torqueMultiplier = 1.0f;
    std::vector<float> gearRatios{-5.0f, 0.0f, 4.0f, 2.5f, 1.5f, 1.1f, 1.0f, 0.85f};
    float finalDriveRatio = 4.0f;
    float autoUpshiftRange = 0.9f;
    float autoDownshiftRange = 0.7f;

    float Rpm = 0.0f;
    int Gear = kFirst;
    VOXA::TransmissionType TransmissionType = TransmissionType::Automatic;
    bool Running = false;
    bool Starting = false;

private:
    float Ratio(int gear) const;

    engine::AnimationCurve _torqueCurve;
    float _shiftUpRpm = 0.0f;
    float _shiftDownRpm = 0.0f;
    float _lastShift = 0.0f;
    float _wheelTorque = 0.0f;
    float _lastCutoff = -1.0f;
};

}  // namespace VOXA
