#pragma once
// Race-wide rules and cues: rule sets offered by the menus, checkpoint gates, music playlists,
// cue sounds, the did-not-finish rule, replays, trackside-camera states, rolling starts,
// ghosting of disqualified racers, the pre-race skip and wrong-way tracking.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

struct RaceType;
struct SoundList;

enum class DnfTimerStartMode { Off = 0, AfterFirstFinish = 1, AfterHalfFinish = 2 };

struct VOXARaceSettings : DataAsset {
    std::vector<std::shared_ptr<RaceType>> raceTypes;
    PrefabReference checkpointGate;
    bool showCheckpointGates = false;
    std::shared_ptr<SoundList> preRaceMusic;
    std::shared_ptr<SoundList> raceMusic;
    std::shared_ptr<SoundList> postRaceMusic;
    std::string checkpointHitSound = "checkpoint";
    std::string raceFinishSound = "race_finish";
    std::string raceDisqualifySound = "race_dq";
    DnfTimerStartMode dnfTimerStartMode = DnfTimerStartMode::Off;
    float dnfTimeLimit = 60.0f;
    bool enableReplay = true;
    // A bit set: bit i is the race state numbered i.
    RaceState cinematicCameraStates = static_cast<RaceState>(0);
    float rollingStartCountdownWait = 5.0f;
    bool ghostDisqualifiedCompetitors = true;
    bool skipPreRaceState = false;
    bool wrongwayTracking = true;
};

void ReadFrom(const engine::Json& json, VOXARaceSettings& settings);

}  // namespace VOXA
