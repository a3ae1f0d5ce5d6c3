#pragma once
// A racer's race record: its own race state, the checkpoint it must pass next, laps and lap
// times, sector splits, speed traps, position, score, percentages and speeds, disqualification.
// It sits on the racer's root object (the spawner adds it). Checkpoint triggers report passes
// to it, the race manager starts, finishes and disqualifies it, the positioning system writes
// its position. For the player it also posts riding hints on the game's message bus while the
// player is inside a recommend zone of the checkpoint route.
//
// Event order of a pass that completes a lap: OnLapCompleted (whose handlers may finish the
// racer) comes before OnHitCheckpoint.
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointRoute.h"

namespace VOXA {

class CheckpointNode;
class RouteProgressTracker;
class WrongwayTracker;

// A value kept per checkpoint (a split time, a speed-trap speed).
struct CheckpointValue {
    engine::Ref<CheckpointNode> checkpoint;
    float value = 0.0f;
};

class Competitor : public VOXAEntityComponent {
public:
    VOXA::RaceState RaceState() const { return _raceState; }
    RouteProgressTracker* LapTracker() const { return _lapTracker.get(); }
    VOXA::WrongwayTracker* WrongwayTracker() const { return _wrongwayTracker.get(); }
    VOXA::CheckpointRoute* CheckpointRoute() const { return _checkpointRoute.get(); }
    CheckpointNode* NextCheckpoint() const { return _nextCheckpoint.get(); }
    CheckpointNode* PreviousCheckpoint() const { return _previousCheckpoint.get(); }

    // Completed lap times in seconds, in order.
    std::vector<float> LapTimes;
    // Best running lap time at each sector checkpoint.
    std::vector<CheckpointValue> SplitTimes;
    // Highest speed (km/h) at each checkpoint passed.
    std::vector<CheckpointValue> Speedtraps;
    int Position = 0;
    // Grid slot, 0-based.
    int StartingPosition = 0;
    // Fixed at the finish; -1 from the reset until then.
    int FinalPosition = 0;
    int CurrentLap = 0;
    // Checkpoints passed in this lap.
    int CurrentCheckpoint = 0;
    int CheckpointsPerLap = 0;
    // -1 with infinite laps.
    int TotalLaps = 0;
    int TotalCheckpointsPassed = 0;
    // Positions gained while racing.
    int Overtakes = 0;
    int CurrentSector = 0;
    // The race clock while this competitor rides, seconds.
    float TotalRaceTime = 0.0f;
    float TotalSpeedtrapSpeed = 0.0f;
    float LapPercentage = 0.0f;
    float RacePercentage = 0.0f;
    // Metres along the checkpoint route since the start.
    float DistanceTravelled = 0.0f;
    float LapStartTime = 0.0f;
    float AverageSpeed = 0.0f;
    float TopSpeed = 0.0f;
    float Score = 0.0f;
    bool IsDisqualified = false;

    int TotalRaceCheckpoints() const { return CheckpointsPerLap * TotalLaps; }
    float TotalRaceDistance() const;

    // Binds the checkpoint route; nothing for none or a route of at most one node.
    void Setup(VOXA::CheckpointRoute* route, int totalLaps);
    void HitCheckpoint(CheckpointNode& checkpoint);
    void SetState(VOXA::RaceState state);
    void SetPosition(int newPosition);
    void ResetValues() override;
    void UpdateLapStartTime();

    // Race clock minus LapStartTime; 0 without race manager.
    float GetLapTime() const;
    // Positive infinity before the first complete lap.
    float GetBestLapTime() const;
    float GetLastLapTime() const;
    float GetRemainingDistance() const;
    // The stored split of a sector checkpoint; none before its first pass.
    std::optional<float> GetSplitTime(const CheckpointNode& checkpoint) const;
    std::optional<float> GetSpeedtrap(const CheckpointNode& checkpoint) const;

    bool IsPreRace() const;
    bool IsRacing() const { return _raceState == VOXA::RaceState::Racing; }
    bool IsFinished() const { return _raceState == VOXA::RaceState::PostRace; }
    bool IsFinalLap() const { return CurrentLap == TotalLaps; }
    bool IsFinalCheckpoint() const;
    bool IsPlayer() const;
    bool IsLookingForwardNextCheckpoint() const;

    // Riding hints of the game (every frame for the player).
    using RecommendZone =
        std::remove_cvref_t<decltype(*std::declval<VOXA::CheckpointRoute&>().GetRecommendZone(
            0.0f))>;
    void CheckRecommendZone();
    void BrakeSuggestion(const RecommendZone& zone);
    void CorneringSuggestion(const RecommendZone& zone);
    void ResetRecommendation();

    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void CompleteLap();
    void ShowHint(const RecommendZone& zone);

    VOXA::RaceState _raceState = VOXA::RaceState::PreRace;
    engine::Ref<RouteProgressTracker> _lapTracker;
    engine::Ref<VOXA::WrongwayTracker> _wrongwayTracker;
    engine::Ref<VOXA::CheckpointRoute> _checkpointRoute;
    engine::Ref<CheckpointNode> _nextCheckpoint;
    engine::Ref<CheckpointNode> _previousCheckpoint;
    // The zone whose hint is shown.
    std::optional<RecommendZone> _currentRecommendZone;
};

}  // namespace VOXA
