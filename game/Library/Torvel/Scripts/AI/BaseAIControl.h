#pragma once
// What every package AI driver shares: it makes itself its vehicle's control source at start and
// writes throttle, brake, steering, handbrake and boost demands each physics step, which the
// vehicle's controller reads in that same step; it takes boost trigger volumes; and it backs out,
// or resets the vehicle, when stuck. Local x is right, y up, z forward; positive steering is to
// the right; speeds are m/s.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "game/Library/Torvel/Scripts/AI/AIConfig.h"
#include "game/Library/Torvel/Scripts/AI/AIPath.h"
#include "game/Library/Torvel/Scripts/GamePlay/ICarControl.h"

namespace Mek {

class CarController;

class BaseAIControl : public engine::Behaviour, public ICarControl {
public:
    std::shared_ptr<BaseAIConfigAsset> AIConfigAsset;
    // The configuration in use, taken from the asset at start.
    Mek::BaseAIConfig BaseAIConfig;
    engine::Ref<CarController> Car;
    int AiDetectionMask = 0;
    engine::Ref<AITrigger> ActiveTrigger;

    float Acceleration() const override { return acceleration_; }
    float BrakeReverse() const override { return brakeReverse_; }
    float HandBrakeInputReverse() const override { return 0.0f; }
    float Horizontal() const override { return horizontal_; }
    float Pitch() const override { return 0.0f; }
    bool HandBrake() const override { return handBrake_; }
    bool Boost() const override { return boost_; }

    // The total pedal demand; setting v gives throttle max(v, 0) and brake max(-v, 0).
    float Vertical() const { return acceleration_ + brakeReverse_; }
    void SetVertical(float v);

    void SetActiveTrigger(AITrigger* trigger);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Backing out of a stuck position, the time stuck (then backing out), and when the last
    // backing-out ended. No step writes PrevSpeed, so the stuck test compares the speed with 0.
    bool Reverse = false;
    float ReverseTimer = 0.0f;
    float PrevSpeed = 0.0f;
    float LastReverseTime = 0.0f;

protected:
    // The controlled vehicle's speed, 0 without one.
    float CurrentSpeed() const;
    // Degrees about up from the vehicle's forward to `point`, seen from above; positive right.
    float SignedAngleTo(const engine::Vector3& point) const;
    // Demand on the steering for a signed angle, -1..1.
    float SteerFor(float angle) const;
    // Speed factor of a bend: 1 on a straight, 0 at LookAngleSppedFactor, 1 again at twice it.
    float BendSpeedFactor(float angle) const;
    // The stuck test after a forward step: waits, then backs out (full reverse, or with the
    // pedal demands swapped) with mirrored steering, or resets the vehicle when it backed out
    // a short while ago.
    void ReactWhenStuck(float speed, bool fullReverse);
    // One step of backing out.
    void ReverseMove();
    // True (and `lastTime` set to now) when `delay` seconds have passed since `lastTime`: the
    // throttle of the drivers' ray casts.
    static bool Due(float& lastTime, float delay);

    bool started_ = false;
    float acceleration_ = 0.0f;
    float brakeReverse_ = 0.0f;
    float horizontal_ = 0.0f;
    bool handBrake_ = false;
    bool boost_ = false;
};

// A driver that follows a waypoint path: its progress along it and the speed limit there.
class PositioningAIControl : public BaseAIControl {
public:
    engine::Ref<Mek::AIPath> AIPath;
    float SpeedLimit = 0.0f;
    float ProgressDistance = 0.0f;
    AIPath::RoutePoint ProgressPoint;

    // The path is open and the progress has reached its end.
    bool Finished() const;

    void Start() override;
    void FixedUpdate() override;

protected:
    // The steering target and the bend-prediction point ahead of the progress point at speed v.
    void AimAhead(float v, AIPath::RoutePoint& target, AIPath::RoutePoint& turnPrediction);
};

}  // namespace Mek
