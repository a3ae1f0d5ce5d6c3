#pragma once
// Runs one race at a time: the race state machine, the race, session and per-competitor clocks,
// finishing, disqualification and elimination, and most race events. The race scene's
// singleton (found, never created). The race screen calls InitializeRace with the session it
// filled and the level's track, then ShowCountdown; the countdown calls StartRace twice (the
// first leaves PreRace, the second starts every racer); competitors finish in the lap handler;
// RestartRace and DeInitializeRace come from the pause and result popups.
//
// The race works on its own copy of the session (entrants and rewards copied, the rule set
// shared); the game mode is read from the shared selection's session. Calls made while no race
// is set up do nothing, and a second InitializeRace is ignored.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

class Competitor;
class DnfTimer;
class EntityRuntimeSet;
class RacePositioningSystem;
class RaceSpawner;
class Timer;
class Track;
class VOXAEntity;
struct RaceSession;

class RaceManager : public Singleton<RaceManager> {
public:
    static constexpr const char* kStartCountdown = "StartCountdown";

    RaceState CurrentState() const { return _currentState; }
    // The race's own copy; none while no race is set up.
    RaceSession* Session() const { return _session.get(); }
    const std::shared_ptr<RaceSession>& SharedSession() const { return _session; }
    VOXA::Track* Track() const { return _track.get(); }
    bool Initialized() const { return _initialized; }
    bool InfiniteLaps() const { return _infiniteLaps; }
    EntityRuntimeSet* Entities() const;
    RaceSpawner* Spawner() const { return _spawner.get(); }
    RacePositioningSystem* PositioningSystem() const { return _positioningSystem.get(); }
    VOXA::DnfTimer* GetDnfTimer() const { return _dnfTimer.get(); }
    Timer* RaceTimer() const { return _raceTimer.get(); }
    Timer* SessionTimer() const { return _sessionTimer.get(); }
    // The entity's own countdown in a session with per-competitor timers, or none.
    Timer* GetCompetitorTimer(int entityId) const;

    void InitializeRace(const std::shared_ptr<RaceSession>& session, VOXA::Track* track);
    void DeInitializeRace();
    void ShowCountdown();
    void StartRace();
    void StartCountdown();
    void StartRace(VOXAEntity& entity);
    void SetState(RaceState state);
    void FinishRace(Competitor& competitor);
    void Disqualify(Competitor& competitor);
    void ForceFinishRace(bool forceDQ);
    void DisqualifyLastPlace();
    void RestartRace();
    void ExtendCompetitorTimer(Competitor& competitor, float value);
    void AddCompetitorScore(Competitor& competitor, float value);

    float GetRaceTime() const;
    float GetSessionTime() const;
    float GetDnfTime() const;
    // 1-based position in the last ranking; none for 0 or past the end.
    Competitor* GetCompetitorInPosition(int position) const;
    Competitor* GetCompetitorInLastPlace() const;
    Competitor* GetCompetitorWithBestLap() const;

    // Over the last ranking, counting only entities that are not virtual and have a competitor.
    bool AllCompetitorsStarted() const;
    bool AllCompetitorsFinished() const;
    int ActiveCompetitorCount() const;
    int FinishedCompetitorCount() const;
    int DisqualifiedCompetitorCount() const;

    // The game mode, from the shared selection's session (not the race's copy).
    static bool IsKnockOut();
    static std::string StateName(RaceState state);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLapCompleted(Competitor& competitor);
    void OnSessionTimerElapsed();
    void SaveTrackRecord(Competitor& competitor);
    void StopCompetitorTimer(const Competitor& competitor);
    bool RanksByDistance() const;
    // Racers other than `competitor` who have finished and are not disqualified.
    int FinishersAhead(const Competitor& competitor) const;

    RaceState _currentState = RaceState::PreRace;
    std::shared_ptr<RaceSession> _session;
    engine::Ref<VOXA::Track> _track;
    engine::Ref<RaceSpawner> _spawner;
    engine::Ref<RacePositioningSystem> _positioningSystem;
    engine::Ref<Timer> _raceTimer;
    engine::Ref<Timer> _sessionTimer;
    engine::Ref<VOXA::DnfTimer> _dnfTimer;
    // Keyed by the entity's ID.
    std::map<int, engine::Ref<Timer>> _sessionTimers;
    bool _initialized = false;
    bool _infiniteLaps = false;
    // A mass disqualification is under way: one rider's disqualification does not end the race
    // for the others by finishing them.
    bool _disqualifyingAll = false;
    // The laps the race was set up with: a final-lap expiry changes them, a restart restores.
    int _initialLapCount = 0;
    bool _initialInfiniteLaps = false;
};

}  // namespace VOXA
