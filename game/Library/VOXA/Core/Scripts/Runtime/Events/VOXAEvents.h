#pragma once
// The kit's forty events: how its parts tell each other of entities, the race, competitors,
// checkpoints, drift, cameras, pause, scene loads, music, input devices, replays and crashes.
// They exist for the whole run and are never replaced; subscribers add their handlers when they
// are enabled or created and remove them when disabled or destroyed. Objects pass by reference,
// enumerations and numbers by value; speeds are km/h, times seconds.
#include <string>

#include "game/Library/VOXA/Core/Scripts/Runtime/Events/GameEvent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace engine {
class Transform;
class InputDevice;
}  // namespace engine

namespace VOXA {

class VOXAEntity;
class Competitor;
class CheckpointNode;
class DriftController;
struct CameraPerspective;
struct SoundData;

class VOXAEvents {
public:
    VOXAEvents() = delete;

    static inline GameEvent<VOXAEntity&> OnEntityAdded;
    static inline GameEvent<VOXAEntity&> OnEntityRemoved;

    static inline GameEvent<> OnRaceInitialized;
    static inline GameEvent<> OnRaceDeInitialized;
    static inline GameEvent<RaceState> OnRaceStateChanged;
    static inline GameEvent<> OnRaceRestart;

    static inline GameEvent<Competitor&> OnLapCompleted;
    static inline GameEvent<Competitor&> OnCompetitorStarted;
    static inline GameEvent<Competitor&> OnCompetitorFinished;
    static inline GameEvent<Competitor&, RaceState> OnCompetitorStateChanged;
    static inline GameEvent<> OnRacePositionsChanged;
    static inline GameEvent<Competitor&> OnPositionGained;
    static inline GameEvent<Competitor&> OnPositionLost;
    static inline GameEvent<CheckpointNode&, Competitor&> OnHitCheckpoint;
    // Running lap time minus the best split stored for the checkpoint before this pass.
    static inline GameEvent<Competitor&, float> OnHitSector;
    // The entity's speed at the pass, km/h.
    static inline GameEvent<Competitor&, float> OnHitSpeedtrap;
    // Seconds added to the competitor's own timer.
    static inline GameEvent<Competitor&, float> OnTimerExtended;
    static inline GameEvent<Competitor&, float> OnScoreAdded;
    static inline GameEvent<Competitor&> OnSetNewBestLapTime;
    static inline GameEvent<Competitor&> OnWrongwayStart;
    static inline GameEvent<Competitor&> OnWrongwayStop;
    static inline GameEvent<> OnDnfTimerStart;
    static inline GameEvent<> OnDnfTimerStop;

    static inline GameEvent<DriftController&> OnDriftStart;
    static inline GameEvent<DriftController&> OnDriftPointMultiplierReached;
    // The points banked (points times multiplier, truncated).
    static inline GameEvent<DriftController&, int> OnDriftComplete;
    // The points lost.
    static inline GameEvent<DriftController&, int> OnDriftFail;
    static inline GameEvent<DriftController&> OnDriftEnd;
    static inline GameEvent<DriftController&, const std::string&> OnDriftMessage;

    static inline GameEvent<CameraPerspective&> OnCameraPerspectiveChanged;
    // The new camera target; none when the camera lost its target.
    static inline GameEvent<engine::Transform*> OnCameraTargetChanged;

    static inline GameEvent<> OnGamePaused;
    static inline GameEvent<> OnGameUnpaused;
    static inline GameEvent<> OnBeforeSceneLoad;
    static inline GameEvent<> OnAfterSceneLoad;
    static inline GameEvent<SoundData&> OnMusicPlay;
    static inline GameEvent<engine::InputDevice&> OnInputDeviceChanged;
    static inline GameEvent<> OnReplayStart;
    static inline GameEvent<> OnReplayStop;
    static inline GameEvent<VOXAEntity&> OnVehicleCrash;
};

}  // namespace VOXA
