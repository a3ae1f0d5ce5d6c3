#pragma once
// The AI rider's eyes: sweeps the racer's box ahead and to both sides against the obstacle
// layers (ten times a second, following what it found in between), moves the controller's lateral
// offset around what it finds and caps the target speed close behind a slower obstacle.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIComponent.h"

namespace engine {
class Collider;
}

namespace VOXA {

class AIAvoidance : public AIComponent {
public:
    // The slowest the cap behind an obstacle goes, km/h.
    static constexpr float kMinOverrideSpeed = 10.0f;
    // Physics steps from one forward sweep to the next (ten a second at 50 steps): the long
    // sweep is most of the AI's cost, and between sweeps the obstacle it found is followed.
    static constexpr int kForwardSweepEvery = 5;
    // The side sweeps run on this step of each such cycle.
    static constexpr int kSideSweepPhase = 3;

    void Update() override;

    // The last obstacle point seen; kept when nothing is hit.
    engine::Vector3 ObstacleHitPosition{};
    // km/h cap for the controller's target speed; -1 (or 0) is none.
    float OverrideSpeed = -1.0f;

private:
    float _lastAvoidAttempt = 0.0f;
    bool _forwardObstacle = false;
    bool _sidewaysObstacle = false;
    int _step = 0;
    // What the last forward sweep hit, and the hit point in that collider's own space.
    engine::Ref<engine::Collider> _ahead;
    engine::Vector3 _aheadPoint{};
};

}  // namespace VOXA
