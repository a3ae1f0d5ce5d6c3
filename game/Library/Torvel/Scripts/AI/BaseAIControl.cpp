/*
 * Implements the behaviour shared by the AI drivers: taking control of the vehicle, boost
 * triggers, conversion of angles to steering and speed, recovery when stuck, and progress along a
 * path. Derived drivers call the base Start first, then each physics step set the pedals and
 * steering and finish with ReactWhenStuck. Once that sets Reverse, they call ReverseMove instead
 * until it clears the flag. The path-following layer moves its progress point only forward, and
 * aiming is measured from that point, not from the vehicle.
 */
#include "game/Library/Torvel/Scripts/AI/BaseAIControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

void BaseAIControl::SetVertical(float v) {
    acceleration_ = std::max(v, 0.0f);
    // Vertical() adds both pedals, so after SetVertical(-0.4) it returns 0.4: how hard they are
    // pressed, not which one.
    brakeReverse_ = std::max(-v, 0.0f);
}

void BaseAIControl::Start() {
    Car.Reset(gameObject().GetComponent<CarController>());
    if (Car) {
        Car->CarControl.Reset(this);
    }
    const int layer = static_cast<int>(B::gameSettings().LayerForAiDetection);
    // Turns the layer number into a one-bit mask, layer 8 into 256; the modulo keeps the shift
    // within 32 bits.
    AiDetectionMask = static_cast<int>(1u << (static_cast<unsigned>(layer) % 32u));
    if (!AIConfigAsset) {
        engine::Log::Error("AIConfigAsset is Null");
        return;
    }
    BaseAIConfig = AIConfigAsset->AIConfig;
    // Stays false without a configuration, and the derived FixedUpdate methods test it before they
    // drive.
    started_ = true;
}

void BaseAIControl::OnTriggerEnter(engine::Collider& other) {
    AITrigger* trigger = other.gameObject().GetComponent<AITrigger>();
    if (trigger != nullptr && trigger != ActiveTrigger.get()) {
        SetActiveTrigger(trigger);
    }
}

void BaseAIControl::OnTriggerExit(engine::Collider& other) {
    // With overlapping volumes the last one entered is active, so leaving an earlier one changes
    // nothing.
    if (ActiveTrigger && &other.gameObject() == &ActiveTrigger->gameObject()) {
        SetActiveTrigger(nullptr);
    }
}

void BaseAIControl::SetActiveTrigger(AITrigger* trigger) {
    // The old volume's boost ends before the new one draws its chance, so a boost does not carry
    // over from one volume to the next.
    if (ActiveTrigger && boost_ && ActiveTrigger->BoostProbability > 0.0f) {
        boost_ = false;
    }
    ActiveTrigger.Reset(trigger);
    if (trigger != nullptr && trigger->BoostProbability > 0.0f &&
        engine::Random::Shared().Value() < trigger->BoostProbability) {
        boost_ = true;
    }
}

float BaseAIControl::CurrentSpeed() const {
    return Car ? Car->CurrentSpeed() : 0.0f;
}

float BaseAIControl::SignedAngleTo(const engine::Vector3& point) const {
    engine::Vector3 local = transform().InverseTransformPoint(point);
    local.y = 0.0f;
    return engine::Vec3::SignedAngle({0.0f, 0.0f, 1.0f}, local, {0.0f, 1.0f, 0.0f});
}

float BaseAIControl::SteerFor(float angle) const {
    const float maxSteer = Car ? Car->Steer.MaxSteerAngle : 0.0f;
    if (maxSteer <= 0.0f) {
        return 0.0f;
    }
    // With a 30 degree maximum and the default multiplier of 2, an angle of 7.5 gives 0.5 and full
    // lock is reached at 15.
    return std::clamp(angle / maxSteer * BaseAIConfig.SetSteerAngleMultiplayer, -1.0f, 1.0f);
}

float BaseAIControl::BendSpeedFactor(float angle) const {
    const float look = BaseAIConfig.LookAngleSppedFactor;
    if (look <= 0.0f) {
        return 1.0f;
    }
    // With the default 30 degrees: 15 gives 0.5, 30 gives 0, 45 gives 0.5, and from 60 on the min
    // holds it at 1.
    return std::min(std::abs(1.0f - std::abs(angle) / look), 1.0f);
}

void BaseAIControl::ReactWhenStuck(float speed, bool fullReverse) {
    const bool stuck = speed < 10.0f && std::abs(speed - PrevSpeed) < 1.0f && Vertical() > 0.1f;
    if (!stuck) {
        ReverseTimer = 0.0f;
        return;
    }
    if (ReverseTimer < BaseAIConfig.ReverseWaitTime) {
        ReverseTimer += engine::Time::fixedDeltaTime();
        return;
    }
    // LastReverseTime is when the last backing-out ended. With the defaults, if that was at 20 s
    // and the wait runs out at 24 s, only 4 s have passed and the vehicle is reset; after more
    // than 6 s it backs out again.
    if (engine::Time::time() - LastReverseTime > BaseAIConfig.BetweenReverseTimeForReset) {
        // The same timer now measures the backing-out in ReverseMove, so it must restart from
        // zero.
        ReverseTimer = 0.0f;
        if (fullReverse) {
            acceleration_ = 0.0f;
            brakeReverse_ = 1.0f;
        } else {
            const float pedals = Vertical();
            acceleration_ = std::max(-pedals, 0.0f);
            brakeReverse_ = std::max(pedals, 0.0f);
        }
        // Going backwards, opposite lock swings the nose the way the driver was steering.
        // ReverseMove leaves pedals and steering alone, so these demands hold for the whole
        // backing-out.
        horizontal_ = -horizontal_;
        Reverse = true;
        return;
    }
    horizontal_ = 0.0f;
    SetVertical(0.0f);
    if (Car) {
        Car->ResetVehicle();
    }
    ReverseTimer = 0.0f;
}

void BaseAIControl::ReverseMove() {
    if (ReverseTimer < BaseAIConfig.ReverseTime) {
        ReverseTimer += engine::Time::fixedDeltaTime();
        return;
    }
    LastReverseTime = engine::Time::time();
    ReverseTimer = 0.0f;
    Reverse = false;
}

bool BaseAIControl::Due(float& lastTime, float delay) {
    const float now = engine::Time::time();
    if (now - lastTime < delay) {
        return false;
    }
    lastTime = now;
    return true;
}

void PositioningAIControl::AimAhead(float v, AIPath::RoutePoint& target,
                                    AIPath::RoutePoint& turnPrediction) {
    const Mek::BaseAIConfig& k = BaseAIConfig;
    // The speed factors act as seconds of look-ahead. With the defaults at 20 m/s the target lies
    // 15 m and the prediction point 23 m past the progress point.
    target = AIPath->GetRoutePoint(ProgressDistance + k.OffsetToTargetPoint +
                                   k.SpeedFactorToTargetPoint * v);
    turnPrediction = AIPath->GetRoutePoint(ProgressDistance + k.OffsetTurnPrediction +
                                           k.SpeedFactorToTurnPrediction * v);
}

bool PositioningAIControl::Finished() const {
    // A loop never finishes; its ProgressDistance keeps growing past the length and the lookup
    // wraps it. An open path without a curve has length 0 and counts as finished at once.
    return AIPath && !AIPath->LoopedPath && ProgressDistance >= AIPath->Length();
}

void PositioningAIControl::Start() {
    if (!AIPath) {
        // Paths register in their own Start, so one must have started before this driver unless a
        // path was assigned.
        AIPath.Reset(AIPath::FirstPath());
    }
    if (!AIPath) {
        engine::Log::Error("AIPath not found");
        SetEnabled(false);
        return;
    }
    if (!AIConfigAsset && !AIPath->AIConfigAsset) {
        engine::Log::Error("AIConfig not found");
        SetEnabled(false);
        return;
    }
    if (!AIConfigAsset) {
        AIConfigAsset = AIPath->AIConfigAsset;
    }
    // The fallback asset has to be in place by now, because the base Start copies the
    // configuration from it.
    BaseAIControl::Start();

    Mek::AIPath& path = *AIPath;
    ProgressPoint = path.GetRoutePoint(0.0f);
    const engine::Vector3 position = transform().position();
    float best = std::numeric_limits<float>::max();
    float bestDistance = 0.0f;
    float sample = 0.0f;
    const float length = path.Length();
    // Samples the path every 0.5 m for the point nearest the vehicle. The condition tests the
    // sample just used, so one sample at or past the end is included: a 10.2 m path is read up to
    // 10.5. On a tie the earlier distance wins.
    do {
        const float gap = engine::Vec3::Distance(path.GetRoutePoint(sample).Position, position);
        if (gap < best) {
            best = gap;
            bestDistance = sample;
        }
        sample += 0.5f;
    } while (sample - 0.5f < length);
    ProgressDistance = bestDistance;
    ProgressPoint = path.GetRoutePoint(ProgressDistance);
}

void PositioningAIControl::FixedUpdate() {
    if (!AIPath) {
        return;
    }
    const engine::Vector3 position = transform().position();
    // A step is what the vehicle covers in one physics step, but at least 0.5 m, so the progress
    // point still moves on at a standstill.
    const float advance = std::max(CurrentSpeed() * engine::Time::fixedDeltaTime(), 0.5f);
    // Past the end of an open path the direction is zero and the loop ends there; on a loop some
    // point always lies ahead, and the guard only bounds a degenerate path.
    for (int guard = 0;
         guard < 100000 &&
         engine::Vec3::Dot(ProgressPoint.Direction, ProgressPoint.Position - position) < 0.0f;
         ++guard) {
        ProgressDistance += advance;
        ProgressPoint = AIPath->GetRoutePoint(ProgressDistance);
    }
    SpeedLimit = ProgressPoint.SpeedLimit;
}

}  // namespace Mek
