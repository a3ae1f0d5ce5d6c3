/*
 * Drives a vehicle along its path by turning positions, speeds and ray hits into steering,
 * throttle and brake values. Each physics step picks one of three courses: hold at the end of an
 * open path, back out, or drive forward and then refresh the rays. Because the rays are cast after
 * the driving decision, ForwardMove acts on hits from an earlier step. AheadRB,
 * DistanceToAheadCollider and the hit flags carry those results, feeding both the target speed and
 * the sideways shift.
 */
#include "game/Library/Torvel/Scripts/AI/RaceAIControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"

namespace Mek {

void RaceAIControl::Start() {
    PositioningAIControl::Start();
    if (!enabled()) {
        // The base start can leave this driver disabled, in which case no tuning is read and no
        // ray points are set.
        return;
    }
    const auto* race = dynamic_cast<const RaceAIConfigAsset*>(AIConfigAsset.get());
    // An asset of another type fails the cast and gives default tuning. This must precede
    // StartHits, which reads the heights and offsets from it.
    RaceAIConfig = race != nullptr ? race->RaceAIConfig : Mek::RaceAIConfig{};
    StartHits();
}

// Ray origins are in the vehicle's local space. With a width of 2 and an offset of 0.1, the front
// side rays start at x = -1.1 and 1.1, level with the nose, while the centre ray starts 1 m
// further ahead.
void RaceAIControl::StartHits() {
    const engine::Bounds bounds = Car ? Car->bounds() : engine::Bounds{};
    const engine::Vector3 size = bounds.size();
    const engine::Vector3 centre = bounds.center;
    const float h = RaceAIConfig.HitPointHeight;
    const float side = RaceAIConfig.OffsetForMainHitPoints + size.x / 2.0f;
    MainHitPoints[0] = {-side, h, size.z / 2.0f};
    MainHitPoints[1] = {side, h, size.z / 2.0f};
    MainHitPoints[2] = {centre.x, h, size.z / 2.0f + 1.0f};
    const float rear = size.x / 2.0f + RaceAIConfig.OffsetForAdditionalHitPoints;
    AdditionalHitPoints[0] = {-rear, h, -size.z / 2.0f};
    AdditionalHitPoints[1] = {rear, h, -size.z / 2.0f};
}

void RaceAIControl::FixedUpdate() {
    if (!AIPath || !started_) {
        return;
    }
    // On an open path, reaching its length ends the drive: handbrake on, wheels straight, no
    // throttle. Returning here skips the base update too.
    if (!AIPath->LoopedPath && ProgressDistance >= AIPath->Length()) {
        handBrake_ = true;
        horizontal_ = 0.0f;
        SetVertical(0.0f);
        return;
    }
    handBrake_ = false;
    PositioningAIControl::FixedUpdate();
    if (Reverse) {
        ReverseMove();
        return;
    }
    ForwardMove();
    UpdateMainHits();
    UpdateAdditionalHits();
}

// Bends set the speed first, between MinSpeed and MaxSpeed; std::clamp needs them in that order. A
// vehicle ahead can only lower the result: with target 20, ahead 10, aggressiveness 0.5, hit
// distance 20 and a gap of 12, w goes to 15, q is 0.5, and w ends at 17.5.
float RaceAIControl::TargetSpeed() const {
    const Mek::BaseAIConfig& k = BaseAIConfig;
    const float f = BendSpeedFactor(SignedAngleTo(TurnPredictionPoint.Position));
    float target = std::clamp(k.MinSpeed + f * (SpeedLimit - k.MinSpeed), k.MinSpeed, k.MaxSpeed);
    if (AheadRB) {
        const float ahead = engine::Vec3::Magnitude(AheadRB->velocity());
        const float g = engine::Mathf::Clamp01(RaceAIConfig.Aggressiveness);
        const float q = RaceAIConfig.ObstacleHitDistance > 0.0f
                            ? engine::Mathf::Clamp01((DistanceToAheadCollider - 2.0f) /
                                                     RaceAIConfig.ObstacleHitDistance)
                            : 1.0f;
        float w = ahead + (target - ahead) * g;
        w = w + (target - w) * q;
        target = std::min(target, w);
    }
    return target;
}

// Picks the offset to move toward, positive to the right. Front hits come first: one blocked side
// sends the vehicle to the other, and two blocked sides favour the longer gap, or a coin toss when
// OffsetToTargetPoint is zero.
float RaceAIControl::LateralTarget() const {
    const float left = TargetPoint.OvertakeZoneLeft;
    const float right = TargetPoint.OvertakeZoneRight;
    const bool frontLeft = MainHitsHit[0];
    const bool frontRight = MainHitsHit[1];
    const bool frontCentre = MainHitsHit[2];
    if (frontLeft && frontRight) {
        if (BaseAIConfig.OffsetToTargetPoint == 0.0f) {
            return engine::Random::Shared().Value() < 0.5f ? right : -left;
        }
        return MainHits[0].distance < MainHits[1].distance ? right : -left;
    }
    if (frontLeft) {
        return right;
    }
    if (frontRight) {
        return -left;
    }
    if (frontCentre) {
        // With only the centre blocked, the vehicle stays on the side it already holds; an offset
        // of exactly 0 goes left.
        return CurrentHorizontalOffset > 0.0f ? right : -left;
    }
    // Returning to the line needs the side being moved into to be clear: from an offset of +2 the
    // left rear ray must see nothing. Otherwise the present offset is held.
    const bool rearLeftClear = !AdditionalHitsHit[0];
    const bool rearRightClear = !AdditionalHitsHit[1];
    if ((rearLeftClear && CurrentHorizontalOffset > 0.0f) ||
        (rearRightClear && CurrentHorizontalOffset < 0.0f)) {
        return 0.0f;
    }
    return CurrentHorizontalOffset;
}

void RaceAIControl::ForwardMove() {
    const float v = CurrentSpeed();
    AimAhead(v, TargetPoint, TurnPredictionPoint);

    const float target = TargetSpeed();
    // At a standstill the division gives full throttle.
    const float wanted = std::min(SpeedLimit, target);
    // The relative speed error becomes one pedal value: at 20 with 15 wanted, r is -0.25 and
    // brakes by a quarter; at 10 with 12 wanted, it is 0.2 throttle. Throttle and brake are
    // therefore never both above zero.
    const float r = v > 0.0f ? std::clamp(wanted / v - 1.0f, -1.0f, 1.0f) : 1.0f;
    acceleration_ = std::max(r, 0.0f);
    brakeReverse_ = std::max(-r, 0.0f);

    const float step = engine::Time::fixedDeltaTime();
    const float lateral = LateralTarget();
    // The shift quickens as the gap closes. With a hit distance of 20 and a gap of 5 the factor is
    // 0.75, against 0.2 with no body ahead.
    const float rate = (AheadRB && RaceAIConfig.ObstacleHitDistance > 0.0f
                            ? 1.0f - DistanceToAheadCollider / RaceAIConfig.ObstacleHitDistance
                            : 0.2f) *
                       step * RaceAIConfig.ChangeHorizontalOffsetSpeed;
    CurrentHorizontalOffset = engine::Mathf::MoveTowards(CurrentHorizontalOffset, lateral, rate);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires: left 2 and right -3 give bounds of -2 and -2.
    CurrentHorizontalOffset =
        std::clamp(CurrentHorizontalOffset, -TargetPoint.OvertakeZoneLeft,
                   std::max(-TargetPoint.OvertakeZoneLeft, TargetPoint.OvertakeZoneRight));
    // The cross product points left of the path, so the minus sign makes positive offsets point
    // right: direction (0,0,1) and up (0,1,0) give (-1,0,0), and an offset of 2 becomes (2,0,0).
    HorizontalOffset =
        engine::Vec3::Cross(engine::Vec3::Normalized(TargetPoint.Direction), transform().up()) *
        -CurrentHorizontalOffset;

    horizontal_ = SteerFor(SignedAngleTo(TargetPoint.Position + HorizontalOffset));
    ReactWhenStuck(v, false);
}

void RaceAIControl::UpdateMainHits() {
    if (!Due(LastMainHitsTime, RaceAIConfig.MainHitDellayTime)) {
        return;
    }
    AheadRB.Reset();
    DistanceToAheadCollider = std::numeric_limits<float>::max();
    const engine::Transform& body = transform();
    for (std::size_t i = 0; i < MainHitPoints.size(); ++i) {
        const engine::Vector3 origin = body.TransformPoint(MainHitPoints[i]);
        // A positive direction factor turns each side ray inward: an origin at x = -1 with factor
        // 0.5 and hit distance 20 aims along (0.5, 0, 20).
        const engine::Vector3 local =
            engine::Vec3::Normalized({-MainHitPoints[i].x * RaceAIConfig.OffsetForMainHitDirections,
                                      0.0f, RaceAIConfig.ObstacleHitDistance});
        const float length =
            i == 2 ? RaceAIConfig.ObstacleHitDistance / 2.0f : RaceAIConfig.ObstacleHitDistance;
        MainHits[i] = {};
        MainHitsHit[i] = engine::Physics::Raycast(origin, body.TransformDirection(local),
                                                  MainHits[i], length, AiDetectionMask);
    }
    // The nearest hit alone decides both distance and body, so AheadRB is empty when that hit has
    // no rigidbody.
    for (std::size_t i = 0; i < MainHits.size(); ++i) {
        if (MainHitsHit[i] && MainHits[i].distance < DistanceToAheadCollider) {
            DistanceToAheadCollider = MainHits[i].distance;
            AheadRB.Reset(MainHits[i].rigidbody());
        }
    }
}

void RaceAIControl::UpdateAdditionalHits() {
    if (!Due(LastAdditionalHitsTime, RaceAIConfig.AdditionalHitDellayTime)) {
        return;
    }
    const engine::Transform& body = transform();
    // Adding the vehicle's length makes up for starting at the rear: for a length of 4 and a hit
    // distance of 20, the ray ends 20 m beyond the nose.
    const float length = RaceAIConfig.ObstacleHitDistance + (Car ? Car->bounds().size().z : 0.0f);
    for (std::size_t i = 0; i < AdditionalHitPoints.size(); ++i) {
        AdditionalHits[i] = {};
        AdditionalHitsHit[i] =
            engine::Physics::Raycast(body.TransformPoint(AdditionalHitPoints[i]), body.forward(),
                                     AdditionalHits[i], length, AiDetectionMask);
    }
}

}  // namespace Mek
