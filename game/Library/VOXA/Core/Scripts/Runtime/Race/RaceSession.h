#pragma once
// One race event as content: its game mode, rule set, start, laps, opponents, time limit,
// entrants, target scores, rewards and track. The game fills the shared session before a race;
// the race manager then works on a copy (entrants and rewards copied, the rule set shared), so a
// race never changes the session the menus filled.
#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEntrant.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceReward.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ItemDefinition.h"

namespace VOXA {

struct RaceType;
struct TrackDefinition;
struct VehicleClass;
struct AIBehaviourSettings;

struct RaceSession : ItemDefinition {
    ModeType modeType = ModeType::Campaign;
    RaceSessionType sessionType = RaceSessionType::Race;
    std::shared_ptr<RaceType> raceType;
    RaceStartMode startMode = RaceStartMode::StandingStart;
    int lapCount = 3;
    int opponentDifficulty = 0;
    int opponentCount = 3;
    SelectionMode playerGridStartMode = SelectionMode::Random;
    // 1-based grid slot when the mode is Selected; clamped when spawning.
    int playerStartPosition = 0;
    float sessionTimeLimit = 60.0f;
    bool enableGhost = true;
    bool disableCollision = false;
    std::vector<RaceEntrant> entrants;
    std::vector<float> targetScores;
    bool autoPopulateOpponents = false;
    OpponentClassOptions opponentClass = OpponentClassOptions::SameAsPlayer;
    std::shared_ptr<VehicleClass> opponentVehicleClass;
    // Entry i rewards finishing position i + 1.
    std::vector<RaceReward> raceRewards;
    std::shared_ptr<TrackDefinition> track;
    bool saveRecords = true;

    // Rule questions; a session without rule set answers no.
    bool IsInfiniteLaps() const;
    bool IsSoloSession() const;
    bool UseGlobalTimer() const;
    bool UseSeparateTimers() const;
    bool IsTimedSession() const;
    bool UseTargetScores() const;
    RacePositioningMode GetPositioningMode() const;
    bool UseGhostVehicle() const;

    // The difficulty at opponentDifficulty, else the AI settings' default behaviour, else a new
    // behaviour with the defaults.
    std::shared_ptr<AIBehaviourSettings> GetAiDifficulty() const;

    // -1 with records off; else the best position stored under the ID, 0 when none.
    int LoadBestPosition() const;
    void SaveBestPosition(int position) const;

    // Rule clean-up at race start: a default rule set when none is named, infinite laps for a
    // time-based rule set (on the shared rule set), at least minLaps laps.
    void Setup();
    // Solo sessions keep only the player; with autoPopulateOpponents, opponentCount entrants
    // from the vehicle catalogue (by class), shuffled and repeated as needed.
    void PopulateOpponents(engine::Random& random = engine::Random::Shared());
};

void ReadFrom(const engine::Json& json, RaceSession& session);

}  // namespace VOXA
