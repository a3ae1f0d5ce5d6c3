#pragma once
// The AI rider's eyes: sweeps the racer's box ahead and to both sides against the obstacle
// layers each physics step, moves the controller's lateral offset around what it finds and caps
// the target speed close behind a slower obstacle.
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIComponent.h"

namespace VOXA {

class AIAvoidance : public AIComponent {
public:
    // The slowest the cap behind an obstacle goes, km/h.
    static constexpr float kMinOverrideSpeed = 10.0f;

    void Update() override;

    // The last obstacle point seen; kept when nothing is hit.
    engine::Vector3 ObstacleHitPosition{};
    // km/h cap for the controller's target speed; -1 (or 0) is none.
    float OverrideSpeed = -1.0f;

private:
    float _lastAvoidAttempt = 0.0f;
    bool _forwardObstacle = false;
    bool _sidewaysObstacle = false;
};

}  // namespace VOXA
