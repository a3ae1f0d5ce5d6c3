#pragma once
// Puts a race on the track: on OnRaceInitialized it turns the session's entrants into racers on
// the starting grid of the session's start mode (named "Player" and "Bot_<index>", each with
// its race components), makes the virtual competitors of a target-score session, and puts racers
// back on their slots on restart. A racer's body is kinematic for 0.5 s of game time after every
// placement. The race manager adds it at race initialisation; the racers it makes are destroyed
// by the manager's tear-down.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace VOXA {

class Competitor;
class IRigidbody;
class Track;
class VOXAEntity;
struct ProfileDefinition;
struct RaceSession;

class RaceSpawner : public engine::Behaviour {
public:
    static constexpr float kKinematicHold = 0.5f;

    void Setup(RaceSession& session);
    void SpawnEntrants(RaceSession& session);
    void PlaceOnGrid(Competitor& competitor);
    VOXAEntity& CreateVirtualCompetitor(float score);
    std::shared_ptr<ProfileDefinition> GetOpponentProfile();

    // The slots in use: slot i for StartingPosition i.
    const std::vector<engine::Ref<engine::Transform>>& GridPositions() const {
        return _gridPositions;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRaceInitialized();
    engine::Routine DelayKinematic(engine::Ref<IRigidbody> body);

    std::vector<engine::Ref<engine::Transform>> _gridPositions;
    std::vector<std::shared_ptr<ProfileDefinition>> _opponentProfiles;
    bool _opponentProfilesTaken = false;
    engine::Ref<VOXA::Track> _track;
    int _opponentCount = 1;
};

}  // namespace VOXA
