#pragma once
// The package's race driver: follows a waypoint path at the speed its bends and the vehicle ahead
// allow, shifts sideways within the path's overtaking lanes to pass what its rays see, and backs
// out or resets when stuck. Its front rays are cast at most every MainHitDellayTime and its rear
// side rays every AdditionalHitDellayTime; between casts the last results stand.
#include <array>

#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/AI/BaseAIControl.h"

namespace Mek {

class RaceAIControl : public PositioningAIControl {
public:
    Mek::RaceAIConfig RaceAIConfig;
    float TargetDist = 0.0f;
    AIPath::RoutePoint TargetPoint;
    AIPath::RoutePoint TurnPredictionPoint;
    // Metres from the line, positive to the right, and the same as a world vector.
    float CurrentHorizontalOffset = 0.0f;
    engine::Vector3 HorizontalOffset{};
    engine::Ref<engine::Rigidbody> AheadRB;
    float DistanceToAheadCollider = 0.0f;
    // Front rays: left, right, centre. Rear side rays: left, right.
    std::array<engine::RaycastHit, 3> MainHits{};
    std::array<bool, 3> MainHitsHit{};
    std::array<engine::RaycastHit, 2> AdditionalHits{};
    std::array<bool, 2> AdditionalHitsHit{};
    std::array<engine::Vector3, 3> MainHitPoints{};
    std::array<engine::Vector3, 2> AdditionalHitPoints{};
    float LastMainHitsTime = 0.0f;
    float LastAdditionalHitsTime = 0.0f;

    void UpdateConfig(const Mek::RaceAIConfig& config) { RaceAIConfig = config; }

    void Start() override;
    void FixedUpdate() override;

    void StartHits();
    void ForwardMove();
    void UpdateMainHits();
    void UpdateAdditionalHits();

private:
    float TargetSpeed() const;
    float LateralTarget() const;
};

}  // namespace Mek
