/*
 * Tracks a racer's progress from two sources: checkpoint passes, which advance the counters, laps
 * and splits, and a per-frame Update, which reads distance and percentages from the progress
 * tracker. Setup has to come first, as it binds the route, adds the tracker and resets the record.
 * Each accepted pass moves the expected checkpoint on and sets the tracker to match, which keeps
 * the two sources aligned. The race state gates both: passes count only before and during the
 * race, and Update stops once the racer is finished or disqualified.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/ConversionHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/WrongwayTracker.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteProgressTracker.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RaceStateAIBehaviourComposite.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

// Matches by the checkpoint's identity. The pointer leads into the vector, so it must not be used
// after an entry is added.
CheckpointValue* Find(std::vector<CheckpointValue>& values, const CheckpointNode& checkpoint) {
    for (CheckpointValue& entry : values) {
        if (entry.checkpoint == &checkpoint) {
            return &entry;
        }
    }
    return nullptr;
}

// An empty result means there is no entry, which differs from a stored value of 0.
std::optional<float> Lookup(const std::vector<CheckpointValue>& values,
                            const CheckpointNode& checkpoint) {
    for (const CheckpointValue& entry : values) {
        if (entry.checkpoint == &checkpoint) {
            return entry.value;
        }
    }
    return std::nullopt;
}

float RaceClock() {
    const RaceManager* manager = RaceManager::Instance();
    return manager ? manager->GetRaceTime() : 0.0f;
}

}  // namespace

// A 2000 m route over 3 laps gives 6000 m. With infinite laps (-1) the product is negative, so
// GetRemainingDistance tests for that case first.
float Competitor::TotalRaceDistance() const {
    const VOXA::CheckpointRoute* route = _checkpointRoute.get();
    return route ? route->Distance() * static_cast<float>(TotalLaps) : 0.0f;
}

void Competitor::Setup(VOXA::CheckpointRoute* route, int totalLaps) {
    if (route == nullptr || route->nodes.size() <= 1) {
        return;
    }
    engine::GameObject& object = gameObject();
    _lapTracker = object.AddComponent<RouteProgressTracker>();
    VOXA::WrongwayTracker* wrongway = object.GetComponent<VOXA::WrongwayTracker>();
    if (wrongway == nullptr) {
        wrongway = &object.AddComponent<VOXA::WrongwayTracker>();
    }
    _wrongwayTracker = wrongway;
    _checkpointRoute = route;
    TotalLaps = totalLaps;
    CheckpointsPerLap = route->TotalCheckpointCount();
    _lapTracker->Setup(route, false);
    wrongway->Setup(*this);
    // Comes last, because the reset reads the route and both trackers bound above.
    ResetValues();
}

// Leaves the race state as it is; that changes through SetState.
void Competitor::ResetValues() {
    if (IRigidbody* body = gameObject().GetComponent<IRigidbody>(); body && !body->isKinematic()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }

    _nextCheckpoint = nullptr;
    _previousCheckpoint = nullptr;
    if (VOXA::CheckpointRoute* route = _checkpointRoute.get()) {
        // The first target is node 1 on a loop and node 0 otherwise. If that node is not a
        // checkpoint the target stays null, and HitCheckpoint then accepts no pass.
        auto* first = dynamic_cast<CheckpointNode*>(route->GetNode(route->loop ? 1 : 0));
        _nextCheckpoint = first;
        if (first != nullptr) {
            _previousCheckpoint = dynamic_cast<CheckpointNode*>(first->previousNode.get());
        }
    }
    if (RouteProgressTracker* tracker = _lapTracker.get()) {
        tracker->SetNextAndPreviousNode(_nextCheckpoint.get(), _previousCheckpoint.get());
        tracker->ResetTotalPercentage();
    }
    if (VOXA::WrongwayTracker* wrongway = _wrongwayTracker.get()) {
        wrongway->ResetFurthestDistance();
    }

    CurrentCheckpoint = 0;
    CurrentSector = 0;
    TotalSpeedtrapSpeed = 0.0f;
    TotalCheckpointsPassed = 0;
    Score = 0.0f;
    AverageSpeed = 0.0f;
    FinalPosition = -1;
    // Laps count from 1, so CurrentLap - 1 is the number of completed laps.
    CurrentLap = 1;
    IsDisqualified = false;
    LapTimes.clear();
    SplitTimes.clear();
    Speedtraps.clear();
}

void Competitor::UpdateLapStartTime() {
    LapStartTime = RaceClock();
}

float Competitor::GetLapTime() const {
    const RaceManager* manager = RaceManager::Instance();
    return manager ? manager->GetRaceTime() - LapStartTime : 0.0f;
}

float Competitor::GetBestLapTime() const {
    if (LapTimes.empty()) {
        // Infinity makes a racer without a lap compare as slower than one with a time.
        return std::numeric_limits<float>::infinity();
    }
    return *std::min_element(LapTimes.begin(), LapTimes.end());
}

float Competitor::GetLastLapTime() const {
    // Here 0 stands for no completed lap, unlike the infinity of GetBestLapTime.
    return LapTimes.empty() ? 0.0f : LapTimes.back();
}

float Competitor::GetRemainingDistance() const {
    if (TotalLaps < 0) {
        return 0.0f;
    }
    return TotalRaceDistance() - DistanceTravelled;
}

std::optional<float> Competitor::GetSplitTime(const CheckpointNode& checkpoint) const {
    return Lookup(SplitTimes, checkpoint);
}

std::optional<float> Competitor::GetSpeedtrap(const CheckpointNode& checkpoint) const {
    return Lookup(Speedtraps, checkpoint);
}

bool Competitor::IsPreRace() const {
    return _raceState == VOXA::RaceState::PreRace || _raceState == VOXA::RaceState::RollingStart;
}

bool Competitor::IsFinalCheckpoint() const {
    // True while the last checkpoint is still ahead: 3 laps of 8 checkpoints make 24, so it holds
    // once 23 are passed. It is never true with infinite laps.
    return TotalLaps > 0 && TotalLaps * CheckpointsPerLap == TotalCheckpointsPassed + 1;
}

bool Competitor::IsPlayer() const {
    const VOXAEntity* entity = Entity();
    return entity != nullptr && entity->IsPlayer();
}

bool Competitor::IsLookingForwardNextCheckpoint() const {
    const CheckpointNode* next = _nextCheckpoint.get();
    if (next == nullptr) {
        return false;
    }
    const engine::Vector3 toNext = next->transform().position() - transform().position();
    const float length = engine::Vec3::Magnitude(toNext);
    // Almost on top of the checkpoint the direction becomes zero, which avoids dividing by a tiny
    // length and makes the answer false. Otherwise a positive dot product means the checkpoint
    // lies less than 90 degrees off the forward direction.
    const engine::Vector3 direction = length > 1e-5f ? toNext / length : engine::Vector3{};
    return engine::Vec3::Dot(direction, transform().forward()) > 0.0f;
}

void Competitor::HitCheckpoint(CheckpointNode& checkpoint) {
    const bool counts = _raceState == VOXA::RaceState::PreRace ||
                        _raceState == VOXA::RaceState::Racing ||
                        _raceState == VOXA::RaceState::RollingStart;
    // Only the expected checkpoint counts, so triggers hit out of order change nothing.
    if (!counts || _nextCheckpoint != &checkpoint) {
        return;
    }
    // The counters and the target move on before any event is sent, so handlers already see the
    // next checkpoint.
    _previousCheckpoint = checkpoint;
    ++CurrentCheckpoint;
    ++TotalCheckpointsPassed;
    _nextCheckpoint = checkpoint.NextCheckpoint();

    if (IsPlayer()) {
        const int level = GameServices::SelectedLevelIndex();
        // Only level indices 0 to 6 are reported, with level and checkpoint counted from 1: level
        // 0, checkpoint 2 is sent as 1 and 3.
        if (level >= 0 && level <= 6) {
            if (IAnalyticManager* analytics = GameServices::AnalyticManager()) {
                analytics->HitCheckpoint(level + 1, checkpoint.index + 1);
            }
        }
    }

    if (checkpoint.IsSector()) {
        const float lapTime = GetLapTime();
        CheckpointValue* split = Find(SplitTimes, checkpoint);
        if (split == nullptr) {
            split = &SplitTimes.emplace_back(CheckpointValue{checkpoint, 0.0f});
        }
        const float stored = split->value;
        // A new entry holds 0, so the first pass is stored whatever its time. After that only a
        // faster time replaces it: with 32.5 stored, 31.0 is kept and 33.0 is not.
        if (stored == 0.0f || lapTime < stored) {
            split->value = lapTime;
        }
        ++CurrentSector;
        // The difference is taken against the value before this pass: 31.0 against 32.5 sends
        // -1.5. On the first pass it is the whole running lap time.
        VOXAEvents::OnHitSector.Invoke(*this, lapTime - stored);
    }

    const VOXAEntity* entity = Entity();
    const float speed = entity ? entity->CurrentSpeed() : 0.0f;
    // Every accepted checkpoint keeps its highest speed, but only speed traps add to the total,
    // and they add the speed of this pass, not the best one.
    if (CheckpointValue* trap = Find(Speedtraps, checkpoint)) {
        trap->value = std::max(trap->value, speed);
    } else {
        Speedtraps.push_back(CheckpointValue{checkpoint, speed});
    }
    if (checkpoint.IsSpeedtrap()) {
        TotalSpeedtrapSpeed += speed;
        VOXAEvents::OnHitSpeedtrap.Invoke(*this, speed);
    }

    if (checkpoint.IsTimeExtend()) {
        if (RaceManager* manager = RaceManager::Instance()) {
            manager->ExtendCompetitorTimer(*this, checkpoint.TimeExtend());
        }
    }

    // Has to follow the split above, because completing the lap restarts the lap clock and clears
    // the sector count.
    if (CurrentCheckpoint >= CheckpointsPerLap) {
        CompleteLap();
    }

    if (entity != nullptr && Helpers::GeneralHelper::GetFocusedEntity() == entity) {
        if (AudioManager* audio = AudioManager::Instance()) {
            if (const VOXACore* core = VOXACore::Instance()) {
                audio->Play(core->RaceSettings().checkpointHitSound, AudioGroup::UI);
            }
        }
    }

    if (RouteProgressTracker* tracker = _lapTracker.get()) {
        tracker->SetNextAndPreviousNode(_nextCheckpoint.get(), _previousCheckpoint.get());
        const CheckpointNode* previous = _previousCheckpoint.get();
        // The total is counted in laps: a checkpoint at 0.25 of the route in lap 3 gives 2.25.
        // CompleteLap must have raised CurrentLap by this point.
        tracker->SetTotalPercentage((previous ? previous->normalizedDistance : 0.0f) +
                                    static_cast<float>(CurrentLap - 1));
    }

    VOXAEvents::OnHitCheckpoint.Invoke(checkpoint, *this);
}

void Competitor::CompleteLap() {
    // The time is taken before UpdateLapStartTime moves the start to now; the other way round each
    // lap would read about 0.
    LapTimes.push_back(GetLapTime());
    CurrentSector = 0;
    ++CurrentLap;
    CurrentCheckpoint = 0;
    UpdateLapStartTime();
    VOXAEvents::OnLapCompleted.Invoke(*this);
}

void Competitor::SetPosition(int newPosition) {
    if (IsRacing()) {
        // A lower number is a better place. One call counts as one overtake however many places it
        // gains, so going from 5 to 2 adds 1. Handlers of the gain and loss events still read the
        // old Position.
        if (newPosition < Position) {
            ++Overtakes;
            VOXAEvents::OnPositionGained.Invoke(*this);
        } else if (newPosition > Position) {
            VOXAEvents::OnPositionLost.Invoke(*this);
        }
    }
    Position = newPosition;
    // Sent on each call, even when the place is the same or the racer is not racing.
    VOXAEvents::OnRacePositionsChanged.Invoke();
}

void Competitor::SetState(VOXA::RaceState state) {
    // Stored first, so the calls below and the event's handlers see the new state.
    _raceState = state;
    if (state == VOXA::RaceState::PostRace) {
        if (DriftController* drift = gameObject().GetComponent<DriftController>()) {
            drift->CompleteDrift();
            drift->SetEnabled(false);
        }
        // Update no longer writes the percentage after the finish, so it is set to full here. A
        // disqualified racer keeps the last value.
        if (!IsDisqualified) {
            RacePercentage = 100.0f;
        }
    }
    if (const VOXACore* core = VOXACore::Instance()) {
        for (const auto& entry : core->AISettings().raceStateBehaviours) {
            // The first entry for the state wins; with no match the AI behaviour is left alone.
            if (entry && entry->state == state) {
                Helpers::RaceHelper::SetAIBehaviour(gameObject(), entry->behaviour);
                break;
            }
        }
    }
    VOXAEvents::OnCompetitorStateChanged.Invoke(*this, state);
}

void Competitor::Update() {
    const RouteProgressTracker* tracker = _lapTracker.get();
    // Stopping here freezes the time, distance and speeds at their last values.
    if (tracker == nullptr || IsFinished() || IsDisqualified) {
        return;
    }
    const float clock = RaceClock();
    TotalRaceTime = clock;
    DistanceTravelled = tracker->GetTotalDistance();
    LapPercentage = tracker->LapPercentage() * 100.0f;
    // With 1.5 of 3 laps done this gives 50; with infinite laps it stays 0.
    RacePercentage =
        TotalLaps > 0 ? tracker->TotalPercentage() / static_cast<float>(TotalLaps) * 100.0f : 0.0f;
    // Skips the first second, when dividing by a tiny clock would give wild averages; top speed
    // waits for it too. Later, 300 m in 20 s is 15 m/s, or 54 km/h.
    if (DistanceTravelled > 0.0f && clock > 1.0f) {
        AverageSpeed = Helpers::ConversionHelper::MPStoKMH(DistanceTravelled / clock);
        if (const VOXAEntity* entity = Entity()) {
            TopSpeed = std::max(TopSpeed, entity->CurrentSpeed());
        }
    }
    if (IsPlayer() && _checkpointRoute) {
        CheckRecommendZone();
    }
}

void Competitor::CheckRecommendZone() {
    const VOXA::CheckpointRoute* route = _checkpointRoute.get();
    const RouteProgressTracker* tracker = _lapTracker.get();
    if (route == nullptr || tracker == nullptr) {
        return;
    }
    // The lap fraction becomes metres along the route: 0.25 of 2000 m is 500 m.
    const float lapDistance = tracker->LapPercentage() * route->Distance();
    const RecommendZone* zone = route->GetRecommendZone(lapDistance);
    if (zone == nullptr) {
        ResetRecommendation();
        return;
    }
    // The type is a set of flags, with the RecommendZoneType values as bit positions, so one zone
    // can ask for both braking and cornering.
    const int bits = static_cast<int>(zone->type);
    if ((bits & (1 << static_cast<int>(RecommendZoneType::BrakeSuggestion))) != 0) {
        BrakeSuggestion(*zone);
    }
    if ((bits & ((1 << static_cast<int>(RecommendZoneType::TurnLeftSuggestion)) |
                 (1 << static_cast<int>(RecommendZoneType::TurnRightSuggestion)))) != 0) {
        CorneringSuggestion(*zone);
    }
}

void Competitor::BrakeSuggestion(const RecommendZone& zone) {
    ShowHint(zone);
}

void Competitor::CorneringSuggestion(const RecommendZone& zone) {
    ShowHint(zone);
}

void Competitor::ShowHint(const RecommendZone& zone) {
    // This runs each frame inside a zone, so a hint is posted only when the type changes. A zone
    // with both kinds of flag posts once, as the second call finds its own type already shown.
    if (_currentRecommendZone &&
        static_cast<int>(_currentRecommendZone->type) == static_cast<int>(zone.type)) {
        return;
    }
    _currentRecommendZone = zone;
    if (INotificationCenter* bus = GameServices::NotificationCenter()) {
        bus->Post("OnRecommendTrigger",
                  BusPayload{{"type", static_cast<int>(zone.type)}, {"show", true}});
    }
}

void Competitor::ResetRecommendation() {
    // The hide message goes out once on leaving a zone, not on every frame outside one.
    if (!_currentRecommendZone) {
        return;
    }
    _currentRecommendZone.reset();
    if (INotificationCenter* bus = GameServices::NotificationCenter()) {
        bus->Post("OnRecommendTrigger", BusPayload{{"show", false}});
    }
}

void Competitor::RemapReferences(const engine::ObjectRemap& remap) {
    _lapTracker = remap.Remap(_lapTracker);
    _wrongwayTracker = remap.Remap(_wrongwayTracker);
    _checkpointRoute = remap.Remap(_checkpointRoute);
    _nextCheckpoint = remap.Remap(_nextCheckpoint);
    _previousCheckpoint = remap.Remap(_previousCheckpoint);
    // Entries are found by checkpoint identity, so their references must be remapped along with
    // the route's, or lookups would miss them.
    for (CheckpointValue& entry : SplitTimes) {
        entry.checkpoint = remap.Remap(entry.checkpoint);
    }
    for (CheckpointValue& entry : Speedtraps) {
        entry.checkpoint = remap.Remap(entry.checkpoint);
    }
}

}  // namespace VOXA
