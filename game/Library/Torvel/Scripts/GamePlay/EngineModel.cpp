/*
 * Simulates an engine's revolutions, limiter, turbo and nitro in time steps. Step turns the
 * controls and wheel speed into throttle, brake and RPM, and CurrentMotorTorque then reads the
 * state it left behind. Starting is a separate sequence: Step asks for it through its result,
 * BeginStart opens it, AdvanceStart raises the RPM until it returns true, and FinishStart settles
 * whether the engine runs.
 */
#include "game/Library/Torvel/Scripts/GamePlay/EngineModel.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Mek {

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;

float EngineModel::TractionControlFactor(float tcs, float meanForwardSlipNormalized) {
    // With tcs 1 the factor is 1 up to a slip of 1.0, 0.5 at 1.25 and 0 from 1.5; a higher tcs
    // cuts in at less slip.
    return Clamp01((tcs * 0.5f + meanForwardSlipNormalized - 2.0f) * -2.0f);
}

float EngineModel::SpeedLimitFactor(float speed, float speedLimit) {
    if (!(speedLimit > 0.0f)) {
        return 1.0f;
    }
    // Fades torque out over the last percent instead of cutting it at once: for a limit of 50 the
    // factor is 1 at 49.5, 0.5 at 49.75 and 0 at 50.
    return engine::Mathf::InverseLerp(speedLimit, 0.99f * speedLimit, speed);
}

float EngineModel::CurrentMotorTorque(const EngineConfig& config, float speed, float tcs) const {
    const float curve = config.MotorTorqueFromRpmCurve.Evaluate(EngineRPM * 0.001f);
    const float turbo = 1.0f + CurrentTurbo * config.TurboAdditionalTorque;
    const float boost = InBoost ? 1.0f + config.BoostAdditionalPower : 1.0f;
    const float traction = tcs > 0.0f ? TCSMultiplayer : 1.0f;
    // MaxMotorTorque and the throttle are not included, so this is a factor for the caller to
    // scale.
    return curve * turbo * boost * traction * SpeedLimitFactor(speed, config.SpeedLimit);
}

EngineStepResult EngineModel::Step(const EngineConfig& config, const EngineStepContext& c) {
    EngineStepResult result;
    const float dt = c.dt;

    if (!EngineIsOn) {
        // The RPM belongs to AdvanceStart during a start; clearing it here would wipe out the
        // ramp.
        if (Starting) {
            return result;
        }
        EngineRPM = 0.0f;
        CurrentTurbo = 0.0f;
        CurrentBrake = 0.0f;
        CurrentAcceleration = 0.0f;
        result.startEngine = c.control != nullptr && c.control->Acceleration > 0.5f;
        return result;
    }

    if (c.control == nullptr || c.blockControl) {
        CurrentAcceleration = 0.0f;
        CurrentBrake = 0.0f;
    } else if (c.automaticReverse) {
        // Driving backwards swaps the pedals: the brake input accelerates and the throttle brakes.
        CurrentAcceleration =
            c.inHandBrake ? c.control->HandBrakeInputReverse : c.control->BrakeReverse;
        CurrentBrake = c.control->Acceleration;
    } else {
        CurrentAcceleration = c.control->Acceleration;
        // Engine braking while coasting in a forward gear. It is a floor under the rider's
        // brake, not a replacement: taken literally it would cap every brake at 0.2 whenever
        // the throttle is closed in gear, and a bike could then hardly stop.
        const bool coasting = CurrentAcceleration == 0.0f && c.speed > 0.0f && c.gear > 0;
        CurrentBrake = coasting ? std::max(0.2f, c.control->BrakeReverse) : c.control->BrakeReverse;
    }

    if (c.tcs > 0.0f && CurrentAcceleration > 0.1f) {
        TCSMultiplayer = TractionControlFactor(c.tcs, c.meanDriveForwardSlipNormalized);
    } else {
        TCSMultiplayer = 1.0f;
    }

    // Scaled after the traction check, so its 0.1 threshold applies to the rider's input and not
    // to what a damaged engine makes of it.
    CurrentAcceleration *= c.engineHealth;

    const float fastFraction = Clamp01(config.RPMEngineToRPMWheelsFast * dt);
    if (InCutOff) {
        // At the defaults and a step of 0.02 s the fraction is 0.3, so 6800 RPM falls to 6680 in
        // the first step. Once the timer has run out, the RPM snaps to the target and normal
        // following resumes in the same step.
        if (CutOffTimer > 0.0f) {
            CutOffTimer -= dt;
            EngineRPM = Lerp(EngineRPM, config.TargetCutOffRPM, fastFraction);
        } else {
            EngineRPM = config.TargetCutOffRPM;
            InCutOff = false;
        }
    }

    EngineLoad = 0.0f;
    if (!InCutOff) {
        float target;
        if (!c.hasRGear && c.gear == -1) {
            target = 0.0f;
        } else if (c.wheelRpm * static_cast<float>(c.gear) > 0.0f || c.inHandBrake) {
            // Wheels turning the way of the gear dictate the RPM: 500 at a ratio of 10 asks for
            // 5000.
            target = std::fabs(c.wheelRpm) * std::fabs(c.gearRatio);
        } else {
            // Free revving: at half throttle this settles at 1000 RPM, where (1000 + 1000) * 0.5
            // equals the current value; at full throttle the target stays 1000 ahead until
            // clamped.
            target = (EngineRPM + 1000.0f) * CurrentAcceleration;
        }
        TargetRPM = Clamp(target, config.MinRPM, config.MaxRPM);
        const bool revvingUp = std::fabs(CurrentAcceleration) > 0.1f && TargetRPM > EngineRPM;
        const float rate =
            revvingUp ? config.RPMEngineToRPMWheelsFast : config.RPMEngineToRPMWheelsSlow;
        // Taken before the RPM moves, as it measures the remaining gap: 150 RPM short at throttle
        // 0.8 gives 0.4.
        EngineLoad = Clamp(TargetRPM - EngineRPM, -300.0f, 300.0f) / 300.0f * CurrentAcceleration;
        EngineRPM = Lerp(EngineRPM, TargetRPM, Clamp01(rate * dt));
    }

    // Also tested during a cut-off, so an RPM still above the threshold restarts the timer.
    if (EngineRPM >= config.CutOffRPM) {
        result.backfireChance = true;
        InCutOff = true;
        CutOffTimer = config.CutOffTime;
    }

    if (config.EnableTurbo) {
        const float r = config.CutOffRPM > 0.0f ? Clamp01(EngineRPM / config.CutOffRPM) : 0.0f;
        const float goal = (c.inChangeGear || CurrentAcceleration < 0.2f) ? 0.0f : r;
        // Build-up slows at low revs because the rate shrinks with r as well as the goal.
        const float rate =
            goal > CurrentTurbo ? r * config.TurboIncreaseSpeed : config.TurboDecreaseSpeed;
        CurrentTurbo = Lerp(CurrentTurbo, goal, Clamp01(rate * dt));
    }

    InBoost = config.EnableBoost && c.control != nullptr && c.control->Boost &&
              BoostAmount > 0.0f && !c.blockControl && !InBoostRefill;
    if (InBoost) {
        // The amount is counted in seconds of use: 2.0 lasts two seconds.
        BoostAmount = std::max(BoostAmount - dt, 0.0f);
    }

    if (NitrousActive && BoostAmount <= 0.0f) {
        NitrousActive = false;
        if (config.BoostRefill) {
            InBoostRefill = true;
        }
    }

    if (c.refillsByTime && config.BoostRefill && InBoostRefill) {
        // The refill arrives whole at the end of the wait, and boost stays blocked until then.
        if (BoostRefillTimer >= config.BoostRefillTime) {
            InBoostRefill = false;
            BoostRefillTimer = 0.0f;
            BoostAmount = config.BoostAmount;
            result.nitroRefilled = true;
        } else {
            BoostRefillTimer += dt;
        }
    }
    return result;
}

void EngineModel::BeginStart() {
    Starting = true;
    StartTimer = 0.0f;
    EngineRPM = 0.0f;
}

bool EngineModel::AdvanceStart(const EngineConfig& config, float delay, float frameDelta) {
    StartTimer += frameDelta;
    if (StartTimer >= delay) {
        return true;
    }
    const float ramp = delay > 0.0f ? Clamp01(StartTimer / delay) : 0.0f;
    // Squared, so the RPM climbs slowly at first: halfway through the delay, 700 gives 175.
    EngineRPM = config.MinRPM * ramp * ramp;
    return false;
}

void EngineModel::FinishStart(const EngineConfig& config, bool caught) {
    // Set even for a failed start; the next Step then finds the engine off and clears it.
    EngineRPM = config.MinRPM;
    EngineIsOn = caught;
    Starting = false;
}

void EngineModel::StopEngine() {
    EngineIsOn = false;
    EngineRPM = 0.0f;
}

void EngineModel::ResetNitro(const EngineConfig& config) {
    InBoostRefill = false;
    BoostRefillTimer = 0.0f;
    NitrousActive = false;
    BoostAmount = config.BoostAmount;
}

}  // namespace Mek
