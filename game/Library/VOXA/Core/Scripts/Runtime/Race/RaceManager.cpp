/*
 * Runs one race from set-up to tear-down. InitializeRace copies the session and creates the
 * helpers and timers; the state then moves through PreRace, Countdown or RollingStart, Racing and
 * PostRace, each change passing through SetState, which applies its side effects and raises the
 * event. StartRace is called once to leave PreRace and again to release the racers. Laps, timers
 * and disqualifications end in FinishRace, which fixes a racer's final position. RestartRace
 * reuses the same racers and timers, while DeInitializeRace destroys them.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DnfTimer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RacePositioningSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSpawner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Timer.h"

namespace VOXA {
namespace {

using Helpers::GeneralHelper;
using Helpers::RaceHelper;

// Null while the core settings do not exist; callers then use their own fallbacks, such as a
// rolling start wait of 0.
const VOXARaceSettings* RaceSettings() {
    const VOXACore* core = VOXACore::Instance();
    return core ? &core->RaceSettings() : nullptr;
}

void SetInputMode(InputMode mode) {
    if (InputManager* input = InputManager::Instance()) {
        input->SetInputMode(mode);
    }
}

// A copy: racers may be finished, destroyed or added while the list is walked.
std::vector<engine::Ref<VOXAEntity>> Snapshot(EntityRuntimeSet* set) {
    // A missing set gives an empty list, so callers can loop without a check of their own.
    return set ? set->Items() : std::vector<engine::Ref<VOXAEntity>>{};
}

// A component of the object that is not on its way out (a tear-down and a new race may share a
// frame), added when there is none.
template <class T>
T& GetOrAdd(engine::GameObject& object) {
    for (T* existing : object.GetComponents<T>()) {
        if (!existing->IsDestroyPending()) {
            return *existing;
        }
    }
    return object.AddComponent<T>();
}

// Used for the timers, which go together with the objects that carry them. The manager's helper
// components must not go through here, because they sit on its own object and would take it along.
void DestroyObjectOf(engine::Component* component) {
    if (component != nullptr) {
        engine::Destroy(component->gameObject());
    }
}

}  // namespace

EntityRuntimeSet* RaceManager::Entities() const {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->GeneralSettings().entitySet.get() : nullptr;
}

Timer* RaceManager::GetCompetitorTimer(int entityId) const {
    const auto found = _sessionTimers.find(entityId);
    // An entry can outlive its timer. The lookup then returns null, just as for an id that was
    // never entered.
    return found == _sessionTimers.end() ? nullptr : found->second.get();
}

// Reads the shared selection and not the race's own copy, so it also answers before a race is
// initialised, and it follows a selection that changes during one.
bool RaceManager::IsKnockOut() {
    const RaceSession* selected = VOXACore::runtimeData.SelectedSession.get();
    return selected != nullptr && selected->modeType == ModeType::KnockOut;
}

std::string RaceManager::StateName(RaceState state) {
    switch (state) {
        case RaceState::PreRace:
            return "PreRace";
        case RaceState::Countdown:
            return "Countdown";
        case RaceState::Racing:
            return "Racing";
        case RaceState::PostRace:
            return "PostRace";
        case RaceState::RollingStart:
            return "RollingStart";
    }
    // Reached only by a value outside the enumeration, which is written as its number: 7 gives
    // "7".
    return std::to_string(static_cast<int>(state));
}

void RaceManager::OnEnable() {
    VOXAEvents::OnLapCompleted.AddListener(*this, &RaceManager::OnLapCompleted);
}

void RaceManager::OnDisable() {
    VOXAEvents::OnLapCompleted.RemoveListener(*this, &RaceManager::OnLapCompleted);
}

// Prepares a race but does not change the race state; ShowCountdown or another SetState call does
// that. A second call while a race is initialised does nothing, so the old race has to be torn
// down first.
void RaceManager::InitializeRace(const std::shared_ptr<RaceSession>& session, VOXA::Track* track) {
    if (_initialized) {
        return;
    }
    if (!session || track == nullptr) {
        Logger::LogWarning(*this,
                           "A race session and a track are required to initialize the race!");
        return;
    }
    // A copy, because opponents are filled in and the lap count may be overwritten below, when the
    // final lap is fixed and on a restart. Working on the original would carry those changes into
    // the next race.
    _session = std::make_shared<RaceSession>(*session);
    _track = track;

    _session->PopulateOpponents();
    _session->Setup();
    track->Setup();
    if (track->IsPointToPoint()) {
        // Such a track cannot be lapped, so reaching its end once completes the race. This comes
        // before the initial lap count is stored, so a restart also gets 1.
        _session->lapCount = 1;
    }

    RacePositioningSystem& positioning = GetOrAdd<RacePositioningSystem>(gameObject());
    positioning.PositioningMode = _session->GetPositioningMode();
    positioning.Sort = _session->raceType->positionSortMode;
    _positioningSystem = positioning;

    _raceTimer = GeneralHelper::CreateTimer(0.0f, false, false, nullptr, nullptr, nullptr, nullptr,
                                            "Timer_Race", false);
    _dnfTimer = GetOrAdd<VOXA::DnfTimer>(gameObject());
    _infiniteLaps = _session->IsInfiniteLaps();
    // Kept because the FinalLap action overwrites both values during a race; RestartRace puts them
    // back.
    _initialLapCount = _session->lapCount;
    _initialInfiniteLaps = _infiniteLaps;

    if (_session->UseGlobalTimer()) {
        const bool eliminates = _session->raceType->globalTimerElapsedAction ==
                                GlobalTimerElapsedAction::DisqualifyLastPlace;
        // The callback holds a checked reference, so a timer that elapses after the manager has
        // gone does nothing.
        engine::Ref<RaceManager> self(*this);
        _sessionTimer = GeneralHelper::CreateTimer(
            _session->sessionTimeLimit, true, eliminates,
            [self] {
                if (RaceManager* manager = self.get()) {
                    manager->OnSessionTimerElapsed();
                }
            },
            nullptr, nullptr, nullptr, "Timer_Session", false);
    }

    _spawner = GetOrAdd<RaceSpawner>(gameObject());
    // Set before the event, so that a listener can already call StartRace and the other methods
    // that return early without it.
    _initialized = true;
    VOXAEvents::OnRaceInitialized.Invoke();
}

void RaceManager::DeInitializeRace() {
    if (!_initialized) {
        return;
    }
    // A rolling start still counting down must not reach a race that is gone.
    CancelInvoke(kStartCountdown);
    _session.reset();
    _track = nullptr;

    // The spawner, the positioning system and the DNF timer are removed as components, since their
    // object is the manager's own; the other timers are destroyed with their objects.
    if (RaceSpawner* spawner = _spawner.get()) {
        engine::Destroy(*spawner);
    }
    if (RacePositioningSystem* positioning = _positioningSystem.get()) {
        engine::Destroy(*positioning);
    }
    for (const auto& [id, timer] : _sessionTimers) {
        DestroyObjectOf(timer.get());
    }
    _sessionTimers.clear();
    DestroyObjectOf(_raceTimer.get());
    if (VOXA::DnfTimer* dnf = _dnfTimer.get()) {
        engine::Destroy(*dnf);
    }
    DestroyObjectOf(_sessionTimer.get());
    _spawner = nullptr;
    _positioningSystem = nullptr;
    _raceTimer = nullptr;
    _sessionTimer = nullptr;

    // The racers' whole objects go. The walk uses a copy, as destroyed racers may leave the entity
    // set.
    for (const engine::Ref<VOXAEntity>& entry : Snapshot(Entities())) {
        if (VOXAEntity* entity = entry.get()) {
            engine::Destroy(entity->gameObject());
        }
    }
    if (SaveManager* save = SaveManager::Instance()) {
        save->Save();
    }
    // Cleared before the event, so listeners find no race in progress.
    _initialized = false;
    VOXAEvents::OnRaceDeInitialized.Invoke();
    _dnfTimer = nullptr;
}

void RaceManager::ShowCountdown() {
    // Enters PreRace, not Countdown: the countdown timeline begins with PreRace, and Countdown
    // follows from StartRace.
    SetState(RaceState::PreRace);
}

// What a call does depends on the current state. In PreRace it only leads to Countdown, at once
// for a standing start or after a wait for a rolling one. In any other state it releases every
// racer, so a standing start needs two calls: the first locks the controls, the second starts the
// race.
void RaceManager::StartRace() {
    if (!_initialized) {
        return;
    }
    const RaceStartMode startMode = _session->startMode;
    if (_currentState == RaceState::PreRace && startMode == RaceStartMode::StandingStart) {
        for (const engine::Ref<VOXAEntity>& entry : Snapshot(Entities())) {
            if (VOXAEntity* entity = entry.get()) {
                // Nobody may drive while the countdown runs; StartRace for each racer gives the
                // controls back.
                GeneralHelper::ToggleInputControl(entity->gameObject(), false);
            }
        }
        if (_initialized) {
            SetState(RaceState::Countdown);
        }
        return;
    }
    if (_currentState == RaceState::PreRace && startMode == RaceStartMode::RollingStart) {
        for (const engine::Ref<VOXAEntity>& entry : Snapshot(Entities())) {
            if (VOXAEntity* entity = entry.get()) {
                engine::GameObject& object = entity->gameObject();
                // During a rolling start the AI drives every vehicle, the player's included, and
                // the player's own input stays off until that racer is started.
                RaceHelper::ToggleAIInput(object, true);
                GeneralHelper::TogglePlayerInput(object, false);
                GeneralHelper::ToggleInputControl(object, true);
            }
        }
        SetState(RaceState::RollingStart);
        const VOXARaceSettings* settings = RaceSettings();
        // Scheduled under a name, so that a restart or a tear-down can cancel it. Without settings
        // the wait is 0.
        Invoke(kStartCountdown, settings ? settings->rollingStartCountdownWait : 0.0f,
               [this] { StartCountdown(); });
        return;
    }
    for (const engine::Ref<VOXAEntity>& entry : Snapshot(Entities())) {
        if (VOXAEntity* entity = entry.get()) {
            StartRace(*entity);
        }
    }
}

void RaceManager::StartCountdown() {
    // The delayed call may still arrive when there is no race, and is then ignored.
    if (_initialized) {
        SetState(RaceState::Countdown);
    }
}

// Releases one racer: controls first, then timers, then the racer's state, and last the race state
// and the events. Racers may be started singly or by the loop in StartRace; the race as a whole
// counts as Racing once the last of them has started.
void RaceManager::StartRace(VOXAEntity& entity) {
    if (!_initialized) {
        return;
    }
    Competitor* competitor = entity.Competitor();
    // A racer that has started or finished is not started again: that would put a finished
    // racer back on track and restart a running racer's lap clock.
    if (competitor != nullptr && (competitor->IsRacing() || competitor->IsFinished())) {
        return;
    }
    engine::GameObject& object = entity.gameObject();
    const bool isPlayer = entity.IsPlayer();

    RaceHelper::ToggleAIInput(object, !isPlayer);
    GeneralHelper::TogglePlayerInput(object, isPlayer);
    GeneralHelper::ToggleInputControl(object, true);
    RaceHelper::SetAIBehaviour(object, _session->GetAiDifficulty());
    // With collisions disabled in the session, the opponents also turn see-through, while the
    // player's vehicle keeps its normal look.
    RaceHelper::ToggleVehicleCollision(object, !_session->disableCollision);
    RaceHelper::ToggleGhostedMesh(object, !isPlayer && _session->disableCollision);

    // The timer is made at the racer's first start and kept for later ones; after a restart, which
    // only resets it, the id is found here and the same timer runs again. When it elapses, its
    // racer is disqualified.
    if (_session->UseSeparateTimers() && !_sessionTimers.contains(entity.ID())) {
        engine::Ref<Competitor> own(competitor);
        engine::Ref<RaceManager> self(*this);
        Timer& timer = GeneralHelper::CreateTimer(
            _session->sessionTimeLimit, true, false,
            [self, own] {
                RaceManager* manager = self.get();
                Competitor* timedOut = own.get();
                if (manager != nullptr && timedOut != nullptr) {
                    manager->Disqualify(*timedOut);
                }
            },
            nullptr, nullptr, nullptr, "Timer_" + object.name(), false);
        _sessionTimers[entity.ID()] = timer;
    }

    // Null unless the race type uses separate timers. The race timer and the session timer are
    // shared, so every racer that starts asks them to run.
    if (Timer* own = GetCompetitorTimer(entity.ID())) {
        own->StartTimer();
    }
    if (Timer* race = _raceTimer.get()) {
        race->StartTimer();
    }
    if (Timer* session = _sessionTimer.get()) {
        session->StartTimer();
    }

    if (competitor != nullptr) {
        // The lap clock is set at the release, so waiting on the grid does not count towards the
        // first lap.
        competitor->UpdateLapStartTime();
        competitor->SetState(RaceState::Racing);
    }
    if (DriftController* drift = entity.DriftController()) {
        drift->SetEnabled(_session->raceType->vehicleHandlingMode == VehicleHandlingMode::Drift);
    }

    if (isPlayer) {
        IZebSceneManager* navigation = GameServices::ZebSceneManager();
        const IUserInfo* profile = GameServices::UserInfo();
        // At most one popup opens for a start. The accelerate lesson comes first, and the
        // challenge introduction waits until that one is completed and a knock-out race is
        // started.
        if (navigation != nullptr && profile != nullptr) {
            if (!profile->IsTutorialCompleted(TutorialStepEnum::AccelerateButton)) {
                navigation->PopUp(GameServices::kTutorialPopup, TutorialStepEnum::AccelerateButton,
                                  GameServices::kTutorialPopupAlpha);
            } else if (!profile->IsTutorialCompleted(TutorialStepEnum::ChallengeIntro) &&
                       IsKnockOut()) {
                navigation->PopUp(GameServices::kTutorialPopup, TutorialStepEnum::ChallengeIntro,
                                  GameServices::kTutorialPopupAlpha);
            }
        }
    }

    if (AIController* ai = object.GetComponent<AIController>()) {
        // The offset is measured from where the vehicle stands at this moment, so it has to be on
        // its starting place already. Without a track the duration passed is -1.
        const VOXA::Track* track = _track.get();
        ai->SetTravelOffset(ai->GetLateralPositionFromCenter(object.transform().position()).x,
                            track ? track->raceStartOffsetDuration : -1.0f);
    }

    // With three racers, the first two leave the race state as it is and the third moves it to
    // Racing. The racer's own state must be set before this test, or the last start would not be
    // seen.
    if (AllCompetitorsStarted()) {
        SetState(RaceState::Racing);
    }
    if (competitor != nullptr) {
        VOXAEvents::OnCompetitorStarted.Invoke(*competitor);
    }
    GameServices::PostNitroChange(true);
}

void RaceManager::SetState(RaceState state) {
    // Stored before the side effects, because the PreRace branch may call StartRace, which decides
    // by this value what to do.
    _currentState = state;
    engine::Log::Info("SetState: " + StateName(state));
    const VOXARaceSettings* settings = RaceSettings();

    switch (state) {
        case RaceState::PreRace: {
            // A knock-out race sends a fixed metric. Other races report the level, whose 0-based
            // index is raised by one: index 4 is sent as 5, and a negative index, meaning no
            // selection, sends nothing.
            if (IsKnockOut()) {
                if (IAnalyticManager* analytics = GameServices::AnalyticManager()) {
                    analytics->SendMessage("challenge_knockout_start");
                }
            } else if (ISDKManager* sdk = GameServices::SDKManager()) {
                const int level = GameServices::SelectedLevelIndex();
                if (level >= 0) {
                    sdk->PushStartLevelAnalytics(level + 1);
                }
            }
            SetInputMode(InputMode::Disabled);
            if (RacePositioningSystem* positioning = _positioningSystem.get()) {
                // FinishRace switches the ranking off once everyone has finished, so a restarted
                // race needs it on again.
                positioning->SetEnabled(true);
            }
            if (settings != nullptr && settings->skipPreRaceState) {
                // A nested state change: StartRace moves on to Countdown or RollingStart and
                // raises that event before this call is done. The event at the end of this call
                // then carries the new state a second time, so listeners must bear a repeat.
                StartRace();
            }
            GameServices::PostNitroChange(false);
            break;
        }
        case RaceState::Countdown: {
            SetInputMode(InputMode::Gameplay);
            // Nitro stays off through the countdown; the release of a racer turns it on.
            GameServices::PostNitroChange(false);
            const bool rolling = _session && _session->startMode == RaceStartMode::RollingStart;
            for (const engine::Ref<VOXAEntity>& entry : Snapshot(Entities())) {
                if (VOXAEntity* entity = entry.get(); entity && entity->Competitor()) {
                    // After a rolling start the racers are already moving, so they keep the
                    // RollingStart state although the race itself is in Countdown.
                    entity->Competitor()->SetState(rolling ? RaceState::RollingStart
                                                           : RaceState::Countdown);
                }
            }
            break;
        }
        case RaceState::Racing:
            break;
        case RaceState::PostRace:
            SetInputMode(InputMode::Disabled);
            break;
        case RaceState::RollingStart:
            SetInputMode(InputMode::Gameplay);
            for (const engine::Ref<VOXAEntity>& entry : Snapshot(Entities())) {
                if (VOXAEntity* entity = entry.get(); entity && entity->Competitor()) {
                    entity->Competitor()->SetState(RaceState::RollingStart);
                }
            }
            break;
    }

    if (CameraManager* camera = CameraManager::Instance()) {
        // The setting is a bit mask with one bit for each state number. A mask of 9 has bits 0 and
        // 3 set, so the route cameras run in PreRace and PostRace and are off in Countdown, which
        // is bit 1. Without settings the mask is 0 and they stay off.
        const auto states = settings ? static_cast<long long>(settings->cinematicCameraStates) : 0;
        camera->ToggleRouteCameras(((states >> static_cast<int>(state)) & 1) != 0);
    }
    // The current state, which a nested call (skipPreRaceState) may already have moved on.
    VOXAEvents::OnRaceStateChanged.Invoke(_currentState);
}

void RaceManager::StopCompetitorTimer(const Competitor& competitor) {
    // Does nothing when the lookup finds no timer, as in races without separate timers.
    if (Timer* own = GetCompetitorTimer(competitor.gameObject().GetInstanceID())) {
        own->StopTimer();
    }
}

// Ends the race for one racer, whether by crossing the line, by disqualification or by a forced
// finish. A racer who is already finished is left alone, which lets callers overlap: a lap that
// triggers a forced finish may ask again for the same racer.
void RaceManager::FinishRace(Competitor& competitor) {
    if (competitor.IsFinished()) {
        return;
    }
    engine::GameObject& object = competitor.gameObject();
    // The AI takes over the finished vehicle, the player's too, so that it keeps driving without
    // input.
    RaceHelper::ToggleAIInput(object, true);
    GeneralHelper::TogglePlayerInput(object, false);
    competitor.SetState(RaceState::PostRace);
    StopCompetitorTimer(competitor);

    if (RacePositioningSystem* positioning = _positioningSystem.get()) {
        // The ranking is brought up to date first, as the position is copied from it in the next
        // step.
        positioning->UpdatePositions();
    }
    competitor.FinalPosition = competitor.Position;
    // A disqualified racer keeps the ranked position. For the others, the count of earlier
    // finishers caps it: ranked third with one finisher ahead gives min(3, 1 + 1) = 2. This holds
    // only when distance decides; in a points race, crossing the line early earns no place.
    if (!competitor.IsDisqualified && RanksByDistance()) {
        // Across the line before everyone still racing, whatever their distance says: a racer
        // who crosses in the same step but is measured a little further on has not finished.
        competitor.FinalPosition =
            std::min(competitor.FinalPosition, FinishersAhead(competitor) + 1);
    }

    if (competitor.IsPlayer()) {
        const VOXARaceSettings* settings = RaceSettings();
        if (AudioManager* audio = AudioManager::Instance(); audio && settings) {
            audio->Play(competitor.IsDisqualified ? settings->raceDisqualifySound
                                                  : settings->raceFinishSound,
                        AudioGroup::Music);
        }
        // The race enters PostRace as soon as the player is done, even if opponents are still on
        // the track; the timers and the ranking run on until the last of them finishes.
        SetState(RaceState::PostRace);
    } else if (IsKnockOut()) {
        // Knocked out: parked off the track, not destroyed, so that a restart races with every
        // opponent again. Parked at the end of the frame, as the contact that finished it may
        // still be being delivered.
        engine::Ref<Competitor> out(competitor);
        engine::Engine::Instance().QueueEndOfFrame([out] {
            Competitor* parked = out.get();
            // Checked again at the end of the frame: a restart in between has put the racer back
            // to PreRace, and it must not be switched off then.
            if (parked != nullptr && parked->IsFinished()) {
                parked->gameObject().SetActive(false);
            }
        });
    }

    if (AllCompetitorsFinished()) {
        if (Timer* session = _sessionTimer.get()) {
            session->StopTimer();
        }
        if (Timer* race = _raceTimer.get()) {
            race->StopTimer();
        }
        if (RacePositioningSystem* positioning = _positioningSystem.get()) {
            positioning->SetEnabled(false);
        }
        // The player's own finish may have entered this state already, and entering it twice would
        // raise the event twice.
        if (_currentState != RaceState::PostRace) {
            SetState(RaceState::PostRace);
        }
    }
    // Raised last, when the final position and the race state are settled.
    VOXAEvents::OnCompetitorFinished.Invoke(competitor);
}

bool RaceManager::RanksByDistance() const {
    const RacePositioningSystem* positioning = _positioningSystem.get();
    // Without a positioning system, distance is assumed.
    return positioning == nullptr || positioning->PositioningMode == RacePositioningMode::Distance;
}

int RaceManager::FinishersAhead(const Competitor& competitor) const {
    int ahead = 0;
    for (const engine::Ref<VOXAEntity>& entry : Snapshot(Entities())) {
        const VOXAEntity* entity = entry.get();
        const Competitor* other = entity ? entity->Competitor() : nullptr;
        // A final position of at least 1 marks a racer who has been given a place. Virtual and
        // disqualified racers take none, and the racer asked about is left out because its own
        // position is already filled in.
        if (other != nullptr && other != &competitor && !entity->IsVirtual() &&
            !other->IsDisqualified && other->FinalPosition >= 1) {
            ++ahead;
        }
    }
    return ahead;
}

void RaceManager::Disqualify(Competitor& competitor) {
    if (competitor.IsFinished() || competitor.IsDisqualified) {
        return;
    }
    // Set before FinishRace, which reads it to skip the place cap and to choose the sound, and
    // before the active count below, which must no longer include this racer.
    competitor.IsDisqualified = true;
    engine::GameObject& object = competitor.gameObject();
    RaceHelper::ToggleVehicleCollision(object, false);
    const VOXARaceSettings* settings = RaceSettings();
    RaceHelper::ToggleGhostedMesh(
        object, !competitor.IsPlayer() && settings && settings->ghostDisqualifiedCompetitors);
    FinishRace(competitor);
    // When one active racer is left, or the player is out, the rest are finished in their present
    // order. With three racers of whom one is out already, a second disqualification leaves one,
    // who finishes at once. While everybody is being disqualified this is held back.
    if (!_disqualifyingAll && (ActiveCompetitorCount() == 1 || competitor.IsPlayer())) {
        ForceFinishRace(false);
    }
}

void RaceManager::ForceFinishRace(bool forceDQ) {
    // Every finish and disqualification ranks the field again with the final positions given
    // so far. Finishing in rank order (leader first) and disqualifying from the back keeps the
    // final positions a sequence; the entity set's order would give some racers the same place.
    std::vector<engine::Ref<VOXAEntity>> order = Snapshot(Entities());
    if (RacePositioningSystem* positioning = _positioningSystem.get()) {
        positioning->UpdatePositions();
        // A copy of the ranking, because each finish updates the positions while this loop is
        // still walking.
        order = positioning->SortedList();
    }
    if (forceDQ) {
        // A ranking of A, B, C is then disqualified as C, B, A.
        std::reverse(order.begin(), order.end());
    }
    // Everyone still racing is disqualified, the player too; the player's disqualification
    // must not turn the others' into finishes.
    const bool outer = !_disqualifyingAll;
    if (forceDQ) {
        _disqualifyingAll = true;
    }
    for (const engine::Ref<VOXAEntity>& entry : order) {
        VOXAEntity* entity = entry.get();
        Competitor* competitor = entity ? entity->Competitor() : nullptr;
        // Racers who have finished, or have not started, are passed over. The state is read at
        // each turn, as an earlier finish may have changed it.
        if (competitor == nullptr || !competitor->IsRacing()) {
            continue;
        }
        if (forceDQ) {
            Disqualify(*competitor);
        } else {
            FinishRace(*competitor);
        }
    }
    if (forceDQ && outer) {
        _disqualifyingAll = false;
    }
}

void RaceManager::DisqualifyLastPlace() {
    // The count of active racers serves as a position: of five racers with two disqualified, the
    // one in place 3 is last. This relies on disqualified racers being ranked behind the active
    // ones. A count of 0 finds nobody.
    if (Competitor* last = GetCompetitorInPosition(ActiveCompetitorCount())) {
        Disqualify(*last);
    }
}

// Rewinds the race without creating anything anew: timers are reset, the lap rules restored and
// every racer put back on the grid with controls locked. The restart event goes out before
// PreRace, so that listeners can clear the old race before the new one begins.
void RaceManager::RestartRace() {
    if (!_initialized) {
        return;
    }
    // A rolling start still counting down belongs to the race being thrown away.
    CancelInvoke(kStartCountdown);
    if (Timer* race = _raceTimer.get()) {
        race->ResetTimer();
    }
    for (const auto& [id, timer] : _sessionTimers) {
        if (Timer* own = timer.get()) {
            own->ResetTimer();
        }
    }
    if (Timer* session = _sessionTimer.get()) {
        session->ResetTimer();
    }
    // A final-lap expiry fixed the laps of the race being thrown away.
    _session->lapCount = _initialLapCount;
    _infiniteLaps = _initialInfiniteLaps;

    for (const engine::Ref<VOXAEntity>& entry : Snapshot(Entities())) {
        VOXAEntity* entity = entry.get();
        if (entity == nullptr) {
            continue;
        }
        Competitor* competitor = entity->Competitor();
        // A knocked-out racer parked off the track races again.
        if (!entity->gameObject().activeSelf()) {
            // Done before the racer is placed and reset, so that the steps below work on an active
            // object.
            entity->gameObject().SetActive(true);
        }
        if (RaceSpawner* spawner = _spawner.get(); spawner && competitor) {
            spawner->PlaceOnGrid(*competitor);
        }
        if (!entity->IsVirtual()) {
            if (competitor != nullptr) {
                competitor->ResetValues();
                // -1 stands for a race without a lap limit; the lap check must then look at
                // _infiniteLaps, since any lap number is greater than -1.
                competitor->TotalLaps = _infiniteLaps ? -1 : _session->lapCount;
            }
            if (DriftController* drift = entity->DriftController()) {
                drift->ResetValues();
            }
            if (competitor != nullptr) {
                competitor->SetState(RaceState::PreRace);
            }
            // The vehicle's own reset with its entity (the bike bridge resets the bike and
            // refills its nitro).
            if (auto* part = dynamic_cast<VOXAEntityComponent*>(entity->Vehicle())) {
                part->ResetValues();
            }
        }
        if (competitor != nullptr) {
            competitor->UpdateLapStartTime();
        }
        engine::GameObject& object = entity->gameObject();
        const bool isPlayer = entity->IsPlayer();
        RaceHelper::ToggleAIInput(object, !isPlayer);
        GeneralHelper::TogglePlayerInput(object, isPlayer);
        // Input sources are already assigned to the AI or the player, but the vehicle does not
        // take control until the racer is started.
        GeneralHelper::ToggleInputControl(object, false);
    }
    VOXAEvents::OnRaceRestart.Invoke();
    SetState(RaceState::PreRace);
}

void RaceManager::ExtendCompetitorTimer(Competitor& competitor, float value) {
    Timer* own = GetCompetitorTimer(competitor.gameObject().GetInstanceID());
    // Without a timer of its own the racer gets no extra time and no event is raised.
    if (own == nullptr) {
        return;
    }
    own->AddTimerValue(value);
    VOXAEvents::OnTimerExtended.Invoke(competitor, value);
}

void RaceManager::AddCompetitorScore(Competitor& competitor, float value) {
    // A negative value lowers the score, and the event passes on the change, not the new total.
    competitor.Score += value;
    VOXAEvents::OnScoreAdded.Invoke(competitor, value);
}

float RaceManager::GetRaceTime() const {
    const Timer* race = _raceTimer.get();
    return race ? race->Value() : 0.0f;
}

// Gives the clock that limits the race: the focused racer's own timer or the global one. A race
// decided by laps alone has no limit and gives 0, as does a timer that does not exist.
float RaceManager::GetSessionTime() const {
    if (!_initialized || !_session || !_session->raceType ||
        _session->raceType->raceDurationMode == RaceDurationMode::LapBased) {
        return 0.0f;
    }
    if (_session->raceType->timerMode == RaceTimerMode::PerCompetitor) {
        const VOXAEntity* focused = GeneralHelper::GetFocusedEntity();
        const Timer* own = focused ? GetCompetitorTimer(focused->ID()) : nullptr;
        return own ? own->Value() : 0.0f;
    }
    const Timer* session = _sessionTimer.get();
    return session ? session->Value() : 0.0f;
}

float RaceManager::GetDnfTime() const {
    const VOXA::DnfTimer* dnf = _dnfTimer.get();
    return dnf ? dnf->GetRemainingTime() : 0.0f;
}

Competitor* RaceManager::GetCompetitorInPosition(int position) const {
    const RacePositioningSystem* positioning = _positioningSystem.get();
    // Positions count from 1, so the leader is entry 0 of the ranking; a position outside the
    // ranking gives null.
    if (positioning == nullptr || position < 1 ||
        position > static_cast<int>(positioning->SortedList().size())) {
        return nullptr;
    }
    const VOXAEntity* entity =
        positioning->SortedList()[static_cast<std::size_t>(position - 1)].get();
    return entity ? entity->Competitor() : nullptr;
}

Competitor* RaceManager::GetCompetitorInLastPlace() const {
    return GetCompetitorInPosition(ActiveCompetitorCount());
}

Competitor* RaceManager::GetCompetitorWithBestLap() const {
    const RacePositioningSystem* positioning = _positioningSystem.get();
    if (positioning == nullptr) {
        return nullptr;
    }
    Competitor* best = nullptr;
    for (const engine::Ref<VOXAEntity>& entry : positioning->SortedList()) {
        const VOXAEntity* entity = entry.get();
        Competitor* competitor = entity ? entity->Competitor() : nullptr;
        // The comparison is strict, so on equal times the racer ranked higher is kept.
        if (competitor != nullptr &&
            (best == nullptr || competitor->GetBestLapTime() < best->GetBestLapTime())) {
            best = competitor;
        }
    }
    return best;
}

namespace {

// The counted competitors of a ranking: real racers with a competitor record.
template <class Visit>
void ForEachCounted(const RacePositioningSystem* positioning, Visit&& visit) {
    if (positioning == nullptr) {
        return;
    }
    for (const engine::Ref<VOXAEntity>& entry : positioning->SortedList()) {
        const VOXAEntity* entity = entry.get();
        if (entity != nullptr && !entity->IsVirtual() && entity->Competitor() != nullptr) {
            visit(*entity->Competitor());
        }
    }
}

}  // namespace

// True for an empty ranking as well, since nobody is left waiting.
bool RaceManager::AllCompetitorsStarted() const {
    bool all = true;
    ForEachCounted(_positioningSystem.get(),
                   [&](const Competitor& competitor) { all = all && competitor.IsRacing(); });
    return all;
}

bool RaceManager::AllCompetitorsFinished() const {
    bool all = true;
    ForEachCounted(_positioningSystem.get(), [&](const Competitor& competitor) {
        // A disqualified racer no longer holds up the end of the race, whatever its state.
        all = all && (competitor.IsFinished() || competitor.IsDisqualified);
    });
    return all;
}

// Finished racers still count as active; only disqualified ones drop out. Five racers, two
// finished and one disqualified, give 4 here, 2 finished and 1 disqualified from the methods
// below.
int RaceManager::ActiveCompetitorCount() const {
    int count = 0;
    ForEachCounted(_positioningSystem.get(), [&](const Competitor& competitor) {
        count += competitor.IsDisqualified ? 0 : 1;
    });
    return count;
}

int RaceManager::FinishedCompetitorCount() const {
    int count = 0;
    ForEachCounted(_positioningSystem.get(), [&](const Competitor& competitor) {
        count += competitor.IsFinished() && !competitor.IsDisqualified ? 1 : 0;
    });
    return count;
}

int RaceManager::DisqualifiedCompetitorCount() const {
    int count = 0;
    ForEachCounted(_positioningSystem.get(), [&](const Competitor& competitor) {
        count += competitor.IsDisqualified ? 1 : 0;
    });
    return count;
}

void RaceManager::OnLapCompleted(Competitor& competitor) {
    if (!_initialized) {
        return;
    }
    // When the second-last racer completes the lap, the one behind is out: with four active, place
    // 3 crossing the line removes place 4. With two active, the leader's lap removes the other,
    // and the single racer left is finished by Disqualify.
    if (_session->raceType->disqualifyLastPlaceEachLap &&
        competitor.Position == ActiveCompetitorCount() - 1) {
        DisqualifyLastPlace();
    }
    // CurrentLap has already moved on when the event arrives, so a three-lap race ends when it
    // reaches 4.
    if (!_infiniteLaps && competitor.CurrentLap > competitor.TotalLaps) {
        FinishRace(competitor);
    }
    if (competitor.IsPlayer()) {
        // Comes after the finish, so the last lap of a race can set a record too.
        SaveTrackRecord(competitor);
    }
}

void RaceManager::SaveTrackRecord(Competitor& competitor) {
    const VOXA::Track* track = _track.get();
    const TrackDefinition* definition = track ? track->definition.get() : nullptr;
    const float bestLap = competitor.GetBestLapTime();
    // A lap event without a completed lap (a final-lap expiry) has no time to record.
    if (definition == nullptr || !std::isfinite(bestLap)) {
        return;
    }
    const float best = track->GetBestLap();
    // A stored 0 means there is no record yet. With 60 stored, a lap of 62.5 is ignored and one of
    // 58 is saved; an equal time changes nothing.
    if (best == 0.0f || best > bestLap) {
        definition->SaveBestLap(bestLap);
        VOXAEvents::OnSetNewBestLapTime.Invoke(competitor);
    }
}

// Acts on the global timer as the race type demands: finish everyone in rank order, drop the last
// racer, or let the leader's current lap be the final one.
void RaceManager::OnSessionTimerElapsed() {
    if (!_initialized) {
        return;
    }
    switch (_session->raceType->globalTimerElapsedAction) {
        case GlobalTimerElapsedAction::Finish:
            ForceFinishRace(false);
            break;
        case GlobalTimerElapsedAction::DisqualifyLastPlace:
            DisqualifyLastPlace();
            break;
        case GlobalTimerElapsedAction::FinalLap: {
            Competitor* leader = GetCompetitorInPosition(1);
            if (leader == nullptr) {
                break;
            }
            // With the leader on lap 3, every racer gets 3 as its total, so crossing the line at
            // the end of that lap finishes the race. Racers further back must still complete lap
            // 3.
            const int finalLap = leader->CurrentLap;
            _session->lapCount = finalLap;
            // Without this, a race that began with endless laps would never pass the lap test in
            // OnLapCompleted.
            _infiniteLaps = false;
            for (const engine::Ref<VOXAEntity>& entry : Snapshot(Entities())) {
                VOXAEntity* entity = entry.get();
                if (Competitor* competitor = entity ? entity->Competitor() : nullptr) {
                    competitor->TotalLaps = finalLap;
                    // Announces the new total through the lap event, which this manager hears as
                    // well. A racer on lap 3 of 3 is not finished by it, because the test needs a
                    // lap above the total.
                    VOXAEvents::OnLapCompleted.Invoke(*competitor);
                }
            }
            break;
        }
    }
}

}  // namespace VOXA
