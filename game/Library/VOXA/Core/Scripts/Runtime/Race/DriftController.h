#pragma once
// A racer's drift scoring. Enabled for a racer that starts a race whose rule set uses drift
// handling; while enabled it watches the angle between the racer's heading and its direction of
// travel every frame. A drift starts when the racer slides enough at enough speed, earns points
// per second with a growing multiplier and shows messages as its raw points pass thresholds; it
// ends completed (banked into TotalPoints, which ranks a race positioned by drift points) after
// the settings' wait without drifting, or failed (lost) on a hard hit or when the racer slows
// down too much. Every step is told through the kit's drift events. Speeds km/h, angles degrees.
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"

namespace engine {
class Collision;
}

namespace VOXA {

struct DriftSettings;

class DriftController : public VOXAEntityComponent {
public:
    bool IsDrifting = false;
    bool HasDriftStarted = false;
    int TotalPoints = 0;
    // Raw points of the running drift, before the multiplier.
    float CurrentPoints = 0.0f;
    float CurrentAngle = 0.0f;
    float CurrentMultiplier = 1.0f;
    float CurrentDistance = 0.0f;
    float CurrentTimer = 0.0f;
    float MultiplierProgress = 0.0f;
    float CompleteProgress = 0.0f;
    float BestPoints = 0.0f;
    float BestDistance = 0.0f;
    float BestTime = 0.0f;
    float BestAngle = 0.0f;
    float BestMultiplier = 0.0f;
    // The furthest race distance reached, for the going-backwards check.
    float FurthestDistance = 0.0f;

    // The running drift's points times its multiplier, truncated towards zero.
    int TotalCurrentPoints() const { return static_cast<int>(CurrentPoints * CurrentMultiplier); }

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // One frame of the scoring with these settings and frame time (the per-frame update runs
    // it with the kit's settings).
    void Tick(const DriftSettings& settings, float deltaTime);
    // A contact at this relative speed (m/s): a hard one fails the running drift.
    void OnImpact(const DriftSettings& settings, float relativeSpeed);
    // The drift condition this frame; also updates CurrentAngle.
    bool Drifting(const DriftSettings& settings);

    // Banks the running drift into TotalPoints; nothing when it is worth nothing.
    void CompleteDrift();
    // Loses the running drift and blocks a new one for a second.
    void FailDrift();
    void EndDrift();
    // Clears the running drift without events.
    void ResetCurrentValues();
    // The running drift, the totals and the bests (a race restart).
    void ResetValues() override;

private:
    engine::Vector3 _previousPosition{};
    int _messageIndex = -1;
    float _lastFailTime = 0.0f;
    float _completeCountdownTimer = 0.0f;
    float _nextMultiplyTimer = 0.0f;
    float _currentBestAngle = 0.0f;
};

}  // namespace VOXA
