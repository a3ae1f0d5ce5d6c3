#pragma once
// The engine of a car controller as plain state: start, revolutions with the rev limiter,
// turbo, nitro drain and refill, traction control and the torque factor it hands the gearbox.
// The controller fills an EngineStepContext from its control source, gearbox and wheels once
// per physics step and acts on the result (starting the engine routine, backfire chances,
// the refill message). No clock, no random source, no engine objects: a pure step.
#include <optional>

#include "game/Library/Torvel/Scripts/GamePlay/EngineConfig.h"
#include "game/Library/Torvel/Scripts/GamePlay/ICarControl.h"

namespace Mek {

struct EngineStepContext {
    // None: the vehicle has no control source.
    const ControlInput* control = nullptr;
    bool blockControl = false;
    // Local vehicle, automatic gearbox, reverse gear: throttle and brake swap roles.
    bool automaticReverse = false;
    bool inHandBrake = false;
    int gear = 0;
    float speed = 0.0f;
    float tcs = 0.0f;
    float meanDriveForwardSlipNormalized = 0.0f;
    float engineHealth = 1.0f;
    // Mean RPM of the enabled drive wheels (MinRPM when none is enabled).
    float wheelRpm = 0.0f;
    // Overall ratio of the current gear.
    float gearRatio = 0.0f;
    bool hasRGear = true;
    bool inChangeGear = false;
    // Only the player's bike refills its tank by time.
    bool refillsByTime = false;
    float dt = 0.02f;
};

struct EngineStepResult {
    bool startEngine = false;
    bool backfireChance = false;
    bool nitroRefilled = false;
};

class EngineModel {
public:
    bool EngineIsOn = false;
    bool Starting = false;
    float StartTimer = 0.0f;
    float EngineRPM = 0.0f;
    float TargetRPM = 0.0f;
    float EngineLoad = 0.0f;
    float CutOffTimer = 0.0f;
    bool InCutOff = false;
    float CurrentAcceleration = 0.0f;
    float CurrentTurbo = 0.0f;
    float CurrentBrake = 0.0f;
    float BoostAmount = 0.0f;
    bool InBoost = false;
    bool NitrousActive = false;
    float TCSMultiplayer = 1.0f;
    bool InBoostRefill = false;
    float BoostRefillTimer = 0.0f;

    EngineStepResult Step(const EngineConfig& config, const EngineStepContext& context);

    // The torque factor the gearbox multiplies by: curve, turbo, boost, traction, top speed.
    float CurrentMotorTorque(const EngineConfig& config, float speed, float tcs) const;

    // The engine-start ramp: BeginStart, then AdvanceStart once per frame (the first call with
    // no time passed) until the delay is over, then FinishStart with whether the (possibly
    // damaged) engine caught.
    void BeginStart();
    bool AdvanceStart(const EngineConfig& config, float delay, float frameDelta);
    void FinishStart(const EngineConfig& config, bool caught);

    void StopEngine();
    void ResetNitro(const EngineConfig& config);

    // clamp(TCS x 0.5 + slip - 2, ...) x -2: no cut below the band, none left above it.
    static float TractionControlFactor(float tcs, float meanForwardSlipNormalized);
    // 1 up to 99 % of the limit, falling linearly to 0 at it; 1 without a limit.
    static float SpeedLimitFactor(float speed, float speedLimit);
};

}  // namespace Mek
