/*
 * Two AI drivers built on the shared control: one slides along a waypoint path and slows behind
 * vehicles ahead, the other waits until it notices a target body and then chases it. In both, a
 * physics step first handles idling and backing out, then sets the demands, then casts its ray, so
 * a cast's result first counts in the next step. Both turn a target speed into pedals by its ratio
 * to the current speed and leave recovery to ReactWhenStuck.
 */
#include "game/Library/Torvel/Scripts/AI/DriftAIControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/GamePlay/IVehicleBody.h"

namespace Mek {

namespace {

float LargestHalfSize(const CarController* car) {
    if (car == nullptr) {
        return 0.0f;
    }
    const engine::Vector3 size = car->bounds().size();
    return std::max({size.x, size.y, size.z}) / 2.0f;
}

// r = target / speed - 1; at a standstill, full throttle.
float PedalRatio(float target, float speed) {
    // Positive is throttle, negative brake: at 20 m/s a target of 30 gives 0.5 and a target of 15
    // gives -0.25.
    return speed > 0.0f ? target / speed - 1.0f : 1.0f;
}

}  // namespace

void DriftAIControl::Start() {
    PositioningAIControl::Start();
    // The base Start disables the driver when it finds no path or configuration.
    if (!enabled()) {
        return;
    }
    const auto* drift = dynamic_cast<const DriftAIConfigAsset*>(AIConfigAsset.get());
    DriftAIConfig = drift != nullptr ? drift->DriftAIConfig : Mek::DriftAIConfig{};
    StartHits();
}

void DriftAIControl::StartHits() {
    // Needs Car, which the base Start sets. A vehicle whose longest side is 4.4 m gives 2.7.
    StartPointDistance = LargestHalfSize(Car.get()) + 0.5f;
}

void DriftAIControl::FixedUpdate() {
    if (!AIPath || !started_) {
        return;
    }
    if (Finished()) {
        handBrake_ = true;
        horizontal_ = 0.0f;
        SetVertical(0.0f);
        return;
    }
    // Runs before the Reverse test, so progress and speed limit stay current while backing out.
    PositioningAIControl::FixedUpdate();
    if (Reverse) {
        ReverseMove();
        return;
    }
    ForwardMove();
    UpdateMainHit();
}

void DriftAIControl::ForwardMove() {
    const Mek::BaseAIConfig& k = BaseAIConfig;
    const float v = CurrentSpeed();
    AimAhead(v, TargetPoint, TurnPredictionPoint);
    TargetPointResult = (TargetPoint.Position + TurnPredictionPoint.Position) * 0.5f;

    const float a = SignedAngleTo(TargetPointResult);
    const float f = BendSpeedFactor(a);
    // With the default 6 and 80 m/s, a bend factor of 0.5 gives 43.
    float t = std::clamp(k.MinSpeed + f * (k.MaxSpeed - k.MinSpeed), k.MinSpeed, k.MaxSpeed);
    if (AheadRB) {
        const float u = engine::Vec3::Magnitude(AheadRB->velocity());
        const float q =
            DriftAIConfig.ObstacleHitDistance > 0.0f
                ? engine::Mathf::Clamp01(DistanceToAheadRB / DriftAIConfig.ObstacleHitDistance)
                : 1.0f;
        // Blends from the other vehicle's speed at contact to the driver's own target at full ray
        // length. With t = 43, u = 20 and 6 m of 15, q = 0.4 and t becomes 29.2. The min keeps a
        // faster vehicle ahead from raising the target.
        t = std::min(t, u + (t - u) * q);
    }
    // Applied last, so a path limit below MinSpeed still holds.
    t = std::min(t, SpeedLimit);
    float r = PedalRatio(t, v);

    const float velocityAngle = Car ? Car->VelocityAngle() : 0.0f;
    // In a sharp bend, while the slide angle is under 15, the handbrake replaces the brake pedal:
    // r = -0.25 pulls it and leaves both pedals at 0. Otherwise the same r brakes by 0.25 with the
    // handbrake off.
    if (std::abs(a) > k.LookAngleSppedFactor && velocityAngle < 15.0f) {
        handBrake_ = r < -0.1f;
        r = std::clamp(r, 0.0f, 1.0f);
    } else {
        r = std::clamp(r, -1.0f, 1.0f);
        handBrake_ = false;
    }
    acceleration_ = std::max(r, 0.0f);
    brakeReverse_ = std::max(-r, 0.0f);
    horizontal_ = SteerFor(a);
    // Must come last: it reads the pedals just set and may replace them. With the handbrake on
    // both pedals are 0, which does not count as stuck, so backing out starts with it released.
    ReactWhenStuck(v, true);
}

void DriftAIControl::UpdateMainHit() {
    if (!Due(LastMainHitTime, DriftAIConfig.HitDellayTime)) {
        return;
    }
    // Cleared before the cast, so a miss means nothing ahead rather than the previous vehicle.
    AheadRB.Reset();
    DistanceToAheadRB = std::numeric_limits<float>::max();
    const engine::Transform& body = transform();
    const engine::Vector3 velocity =
        Car && Car->RB() != nullptr ? Car->RB()->velocity() : engine::Vector3{};
    const engine::Vector3 heading = engine::Vec3::Magnitude(velocity) < 1e-5f
                                        ? engine::Vector3{}
                                        : engine::Vec3::Normalized(velocity);
    // Halfway between where the vehicle points and where it goes; not renormalised.
    const engine::Vector3 direction = (body.forward() + heading) * 0.5f;
    // The offset scales with the length of `direction`: 2.7 m when moving straight ahead, 1.35 m
    // at a standstill, where the heading is zero.
    const engine::Vector3 origin = body.TransformPoint({0.0f, DriftAIConfig.HitPointHeight, 0.0f}) +
                                   direction * StartPointDistance;
    MainHit = {};
    MainHitHit = engine::Physics::Raycast(origin, direction, MainHit,
                                          DriftAIConfig.ObstacleHitDistance, AiDetectionMask);
    if (MainHitHit) {
        DistanceToAheadRB = MainHit.distance;
        // A hit without a rigidbody leaves AheadRB empty, so ForwardMove does not slow down for
        // it.
        AheadRB.Reset(MainHit.rigidbody());
    }
}

void PursuitAIControl::Start() {
    BaseAIControl::Start();
    // A null asset also casts to null and gets the defaults; the base Start has then left started_
    // false, so FixedUpdate only holds the vehicle.
    const auto* pursuit = dynamic_cast<const PursuitAIConfigAsset*>(AIConfigAsset.get());
    PursuitAIConfig = pursuit != nullptr ? pursuit->PursuitAIConfig : Mek::PursuitAIConfig{};
    // Squared once here so that UpdateHit can compare squared distances: 30 m becomes 900.
    VisibilityAreaIgnoreObstacleSqr =
        PursuitAIConfig.VisibilityAreaIgnoreObstacle * PursuitAIConfig.VisibilityAreaIgnoreObstacle;
    StartHitPointDistance = LargestHalfSize(Car.get()) + 0.1f;
}

void PursuitAIControl::FixedUpdate() {
    // Without a target there is nothing to chase: it waits with the handbrake on.
    if (!started_ || !TargetRB) {
        handBrake_ = true;
        horizontal_ = 0.0f;
        SetVertical(0.0f);
        return;
    }
    if (Reverse) {
        ReverseMove();
        return;
    }
    ForwardMove();
    UpdateHit();
}

void PursuitAIControl::ForwardMove() {
    // Stands still until UpdateHit notices the target.
    if (!InPursuit) {
        horizontal_ = 0.0f;
        handBrake_ = true;
        SetVertical(0.0f);
        return;
    }
    handBrake_ = false;
    const Mek::BaseAIConfig& k = BaseAIConfig;
    const engine::Vector3 u = TargetRB->velocity();
    const engine::Vector3 p = TargetRB->position();
    // The offsets act as seconds of look-ahead here.
    TargetPoint = p + u * (k.OffsetToTargetPoint + k.SpeedFactorToTargetPoint);
    // With the defaults, a target moving at 10 m/s is aimed at 55 m ahead of itself and the bend
    // is judged 116 m ahead.
    TurnPredictionPoint = p + u * (k.OffsetTurnPrediction + k.SpeedFactorToTurnPrediction);

    const float v = CurrentSpeed();
    const float f = BendSpeedFactor(SignedAngleTo(TurnPredictionPoint));
    float t = std::clamp(k.MinSpeed + f * (k.MaxSpeed - k.MinSpeed), k.MinSpeed, k.MaxSpeed);
    // BendSpeedFactor returns to 1 for large angles, so without this an aim point behind the
    // vehicle could call for full speed instead of a slow turn.
    if (transform().InverseTransformPoint(TargetPoint).z < 0.0f) {
        t = k.MinSpeed;
    }
    const float r = std::clamp(PedalRatio(t, v), -1.0f, 1.0f);
    acceleration_ = std::max(r, 0.0f);
    brakeReverse_ = std::max(-r, 0.0f);
    horizontal_ = SteerFor(SignedAngleTo(TargetPoint));
    ReactWhenStuck(v, false);
}

void PursuitAIControl::UpdateHit() {
    // Once noticed, the target stays noticed: this method does not clear InPursuit.
    if (InPursuit) {
        return;
    }
    const engine::Vector3 position = transform().position();
    const engine::Vector3 toTarget = TargetRB->position() - position;
    // Tested every step, ahead of the ray's delay, and in whatever direction the target lies.
    if (engine::Vec3::SqrMagnitude(toTarget) <= VisibilityAreaIgnoreObstacleSqr) {
        InPursuit = true;
        return;
    }
    if (!Due(LastHitTime, PursuitAIConfig.HitDellayTime)) {
        return;
    }
    const engine::Vector3 d = engine::Vec3::Normalized(toTarget);
    const engine::Vector3 origin = position + d * StartHitPointDistance +
                                   engine::Vector3{0.0f, PursuitAIConfig.HitPointHeight, 0.0f};
    Hit = {};
    const bool hit = engine::Physics::Raycast(origin, d, Hit, PursuitAIConfig.VisibilityArea,
                                              PursuitAIConfig.ObstacleHitMask);
    // From farther away the target must be in the forward half and be the first thing the ray
    // meets; an obstacle in between, or a target beyond the ray's length, keeps the driver waiting
    // until the next cast.
    InPursuit = engine::Vec3::Dot(d, transform().forward()) > 0.0f && hit &&
                Hit.rigidbody() == TargetRB.get();
}

}  // namespace Mek
