#pragma once
// The package's drift driver: follows a waypoint path like the race driver but steers at the
// midpoint of its steering target and its bend-prediction point, and throws the vehicle into
// sharp bends with the handbrake instead of braking. One look-ahead ray, at most every
// HitDellayTime, slows it behind what it sees.
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/AI/BaseAIControl.h"

namespace Mek {

class DriftAIControl : public PositioningAIControl {
public:
    Mek::DriftAIConfig DriftAIConfig;
    engine::Vector3 TargetPointResult{};
    AIPath::RoutePoint TargetPoint;
    AIPath::RoutePoint TurnPredictionPoint;
    engine::Ref<engine::Rigidbody> AheadRB;
    float DistanceToAheadRB = 0.0f;
    engine::RaycastHit MainHit{};
    bool MainHitHit = false;
    float LastMainHitTime = 0.0f;
    // How far in front of the vehicle's centre the ray starts.
    float StartPointDistance = 0.0f;

    void Start() override;
    void FixedUpdate() override;

    void StartHits();
    void ForwardMove();
    void UpdateMainHit();
};

// The package's pursuit driver: idle with the handbrake on until it notices its target (close
// by, or in sight ahead at a sight check every HitDellayTime), then chasing it for good, aiming
// where the target will be.
class PursuitAIControl : public BaseAIControl {
public:
    engine::Ref<engine::Rigidbody> TargetRB;
    Mek::PursuitAIConfig PursuitAIConfig;
    engine::Vector3 TargetPoint{};
    engine::Vector3 TurnPredictionPoint{};
    float VisibilityAreaIgnoreObstacleSqr = 0.0f;
    float LastHitTime = 0.0f;
    float StartHitPointDistance = 0.0f;
    engine::RaycastHit Hit{};
    bool InPursuit = false;

    void Start() override;
    void FixedUpdate() override;

    void ForwardMove();
    void UpdateHit();
};

}  // namespace Mek
