/*
 * Simulates the engine speed and the gearbox. Each Update moves Rpm towards a target set by the
 * driven wheels or, when revving freely, by the throttle, then hands the wheel torque to Dynamics
 * and considers an automatic shift. Initialize must come first: it builds the torque curve and
 * shift points from the tuning fields, and later changes to those fields do not reach them until
 * it runs again. Until StartEngine sets Running, Rpm only decays and the torque stays 0.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Engine.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/AnimationCurveExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"

namespace VOXA {
namespace {

// How long the rev limiter holds the throttle shut once it cuts in.
constexpr float kCutoffSeconds = 0.01f;
// Seconds after a shift in which CanShiftToGear refuses another.
constexpr float kShiftDelay = 0.5f;

float Now() {
    return engine::Time::time();
}

// The share of the gap to its target that Rpm closes per step: 0.06 for a step of 0.02 s.
float StepFactor() {
    return engine::Mathf::Clamp(3.0f * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
}

}  // namespace

void Engine::Initialize(VehicleController& vc) {
    VehicleComponent::Initialize(vc);
    Gear = kFirst;
    _torqueCurve = engine::AnimationCurve();
    _torqueCurve.AddKey(0.0f, 0.0f);
    _torqueCurve.AddKey(maxTorqueRPM, maximumEngineTorque);
    _torqueCurve.AddKey(maxRpm, 0.9f * maximumEngineTorque);
    Extensions::AnimationCurveExtensions::MakeLinear(_torqueCurve);
    // With the defaults, up at 8000 * 0.9 = 7200 and down at 7200 * 0.7 = 5040.
    _shiftUpRpm = maxRpm * autoUpshiftRange;
    _shiftDownRpm = _shiftUpRpm * autoDownshiftRange;
}

float Engine::Ratio(int gear) const {
    if (gear < 0 || gear >= static_cast<int>(gearRatios.size())) {
        return 0.0f;
    }
    return gearRatios[static_cast<std::size_t>(gear)];
}

float Engine::GetTorque() const {
    return _torqueCurve.Evaluate(Rpm) * torqueMultiplier;
}

bool Engine::Cutoff() const {
    return Now() < _lastCutoff + kCutoffSeconds;
}

float Engine::Throttle() const {
    if (Cutoff() || Vehicle == nullptr) {
        return 0.0f;
    }
    return Vehicle->ThrottleInput();
}

void Engine::Update() {
    if (Vehicle == nullptr) {
        return;
    }
    VehicleController& vc = *Vehicle;
    const float f = StepFactor();
    if (!Running) {
        Rpm = std::fabs(Rpm + (0.0f - Rpm) * f);
        _wheelTorque = 0.0f;
        vc.dynamics.ApplyMotorTorque(0.0f);
        return;
    }
    // Stamped before Throttle() is read below, so the cut already acts in this step.
    if (Rpm >= maxRpm) {
        _lastCutoff = Now();
    }
    const float wheelRpm = vc.dynamics.GetWheelRPM();
    const float throttle = Throttle();
    const bool freeRevving =
        Gear == kNeutral || !vc.HasControl() || vc.StoredHandbrakeInput() > 0.0f || vc.Burnout;
    // Free revving at full throttle aims at 1000 + 8000 = 9000, past maxRpm, so the limiter can be
    // reached. In first gear, 300 wheel rpm aim at 1000 + 300 * 4 * 4 = 5800.
    const float target = freeRevving ? idleRpm + throttle * maxRpm
                                     : idleRpm + wheelRpm * Ratio(Gear) * finalDriveRatio;
    Rpm = std::fabs(Rpm + (target - Rpm) * f);

    // The gear ratio also decides the direction: 0 in neutral passes no torque, and the negative
    // reverse ratio drives backwards.
    _wheelTorque = throttle * GetTorque() * Ratio(Gear) * finalDriveRatio * vc.nitrous.Force();
    vc.dynamics.ApplyMotorTorque(_wheelTorque);
    AutomaticShifting();
}

void Engine::AutomaticShifting() {
    if (TransmissionType == TransmissionType::Manual) {
        return;
    }
    if (CanAutoShiftUp()) {
        ShiftUp();
    }
    // First gear is the floor, so automatic shifting never drops into neutral. The shift delay
    // keeps this from undoing an upshift made just above: 7200 rpm in first becomes 4500 in
    // second, already under 5040.
    if (Gear > kFirst && Rpm < _shiftDownRpm) {
        ShiftDown();
    }
}

bool Engine::CanAutoShiftUp() const {
    if (Vehicle == nullptr) {
        return false;
    }
    const VehicleController& vc = *Vehicle;
    float threshold = 0.25f;
    if (const VOXACore* core = VOXACore::Instance()) {
        threshold = core->VehicleSettings().autoShiftWheelSlipThreshold;
    }
    // Throttle() reads 0 during a limiter cut, so no automatic upshift begins then.
    return Rpm > _shiftUpRpm && Gear > kReverse && vc.SpeedKmh() > 5.0f && !vc.IsAutoReverse &&
           Throttle() > 0.9f && vc.HasControl() && vc.StoredHandbrakeInput() < 1.0f &&
           !vc.Burnout && vc.dynamics.AllWheelsGrounded() &&
           !vc.dynamics.IsDrivenWheelSlipping(threshold);
}

void Engine::ShiftUp() {
    if (!CanShiftToGear(Gear + 1)) {
        return;
    }
    ShiftToGear(Gear + 1);
    if (Vehicle != nullptr && Throttle() > 0.9f) {
        Vehicle->extra.Backfire();
    }
}

void Engine::ShiftDown() {
    if (!CanShiftToGear(Gear - 1)) {
        return;
    }
    ShiftToGear(Gear - 1);
    if (Vehicle != nullptr) {
        Vehicle->extra.Backfire();
    }
}

bool Engine::CanShiftToGear(int newGear) const {
    return Now() >= _lastShift && newGear >= 0 && newGear != Gear &&
           newGear < static_cast<int>(gearRatios.size());
}

void Engine::ShiftToGear(int newGear) {
    if (newGear == Gear) {
        return;
    }
    // Holds the time from which the next shift is allowed, not that of the last: a shift at 10 s
    // stores 10.5.
    _lastShift = Now() + kShiftDelay;
    // Out of neutral there is no ratio to follow: the engine keeps its speed.
    const float current = Ratio(Gear);
    if (Gear != kNeutral && current != 0.0f) {
        Rpm *= Ratio(newGear) / current;
    }
    Gear = newGear;
}

void Engine::StartEngine(float delay) {
    if (Starting || Running) {
        return;
    }
    if (delay == -1.0f) {
        delay = startIgnitionDelay;
    }
    // Without a vehicle there is nothing to run the delayed start on, so the engine runs at once.
    if (delay == 0.0f || Vehicle == nullptr) {
        Running = true;
        return;
    }
    Starting = true;
    // Engine and delay are passed as parameters, not captured: the coroutine keeps its parameters
    // across the wait, while captures would die with the temporary lambda. The engine is held by
    // reference and must outlive the wait.
    Vehicle->StartCoroutine([](Engine& self, float wait) -> engine::Routine {
        co_await engine::WaitSeconds{wait};
        self.Running = true;
        self.Starting = false;
    }(*this, delay));
}

}  // namespace VOXA
