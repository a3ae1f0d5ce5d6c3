#pragma once
// Watches the player's competitor after every frame's updates and says when the rider is going
// the wrong way (OnWrongwayStart, after 2 s of falling more than 10 m behind its furthest
// distance or of not facing its next checkpoint) and when that ends (OnWrongwayStop, at once).
// The competitor's set-up adds it; the respawner pauses it for 1 s after a respawn. AI racers
// are never tracked.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace VOXA {

class Competitor;

class WrongwayTracker : public engine::Behaviour {
public:
    static constexpr float kBehindTolerance = 10.0f;  // metres behind the furthest distance
    static constexpr float kBackOnCourse = 0.5f;      // metres beyond the furthest distance
    static constexpr float kSuspicionTime = 2.0f;     // seconds before the start is raised
    static constexpr float kOverridePause = 1.0f;     // seconds of game time after a respawn

    void Setup(Competitor& competitor);
    // Tracking restarts from `distance` after a pause of 1 s of game time.
    void SetFurthestDistance(float distance);
    void ResetFurthestDistance();

    bool IsGoingWrongway() const { return _isGoingWrongway; }
    float FurthestDistance() const { return _furthestDistance; }

    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<Competitor> _competitor;
    bool _isGoingWrongway = false;
    float _furthestDistance = -1.0f;
    float _waitTimer = 0.0f;
    float _lastDistanceOverrideTime = 0.0f;
};

}  // namespace VOXA
