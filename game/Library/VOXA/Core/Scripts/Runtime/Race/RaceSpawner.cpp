/*
 * Builds the racers of a race and places them on the grid. The race-initialised event leads to
 * Setup(), which collects the grid slots and passes on to SpawnEntrants(), where the order of the
 * entrants decides who gets which slot. An entrant's index becomes its StartingPosition, and
 * PlaceOnGrid() uses that number to look the slot up again, so both must follow the same order.
 * Placement stops the body and holds it kinematic until a coroutine lets it go. Opponents without
 * a profile of their own draw one from a pool that shrinks with each draw.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSpawner.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ListExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicleCustomization.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoundingBox.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountrySettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Slipstream.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecordableGhostObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecordableSceneObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Nameplate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

using Helpers::GeneralHelper;
using Helpers::RaceHelper;

// A vehicle prefab may already carry some of these components. Reusing them keeps their set-up
// values and avoids a second copy on the same racer.
template <class T>
T& GetOrAdd(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) {
        return *existing;
    }
    return object.AddComponent<T>();
}

const char* StartModeName(RaceStartMode mode) {
    return mode == RaceStartMode::RollingStart ? "RollingStart" : "StandingStart";
}

// The entrant's colour (a random one, kept in the entrant, when it asks for one) on paint slot
// 0; or, for a vehicle that takes no colour, its livery.
void ApplyLooks(engine::GameObject& racer, RaceEntrant& entrant) {
    if (GeneralHelper::CanApplyColor(racer)) {
        if (entrant.colorSelectMode == ColorSelectionMode::Random) {
            entrant.color = GeneralHelper::GetRandomVehicleColor();
        }
        // Uses whatever colour the entrant now holds, so modes other than Random take the one the
        // session gave.
        GeneralHelper::SetColor(racer, entrant.color, 0);
    } else if (GeneralHelper::CanApplyLivery(racer)) {
        // With other modes the racer keeps the livery it came with.
        if (entrant.colorSelectMode == ColorSelectionMode::Random) {
            GeneralHelper::SetRandomLivery(racer);
        } else if (entrant.colorSelectMode == ColorSelectionMode::Livery) {
            GeneralHelper::SetLivery(racer, entrant.livery);
        }
    }
}

}  // namespace

void RaceSpawner::OnEnable() {
    VOXAEvents::OnRaceInitialized.AddListener(*this, &RaceSpawner::OnRaceInitialized);
}

void RaceSpawner::OnDisable() {
    VOXAEvents::OnRaceInitialized.RemoveListener(*this, &RaceSpawner::OnRaceInitialized);
}

void RaceSpawner::OnRaceInitialized() {
    RaceManager* manager = RaceManager::Instance();
    RaceSession* session = manager ? manager->Session() : nullptr;
    // The spawner of a torn-down race lives to the end of its frame; a new race has its own.
    if (session == nullptr || manager->Spawner() != this) {
        return;
    }
    Setup(*session);
    // Targets stand in as rivals only when there is a single entrant. With 3 target scores, three
    // virtual competitors join that one racer.
    if (session->UseTargetScores() && session->entrants.size() == 1) {
        for (const float score : session->targetScores) {
            CreateVirtualCompetitor(score);
        }
    }
}

// Needs the race manager's track. Without a track, or without a grid for the start mode, it warns
// and returns before anything is spawned.
void RaceSpawner::Setup(RaceSession& session) {
    const RaceManager* manager = RaceManager::Instance();
    _track = manager ? manager->Track() : nullptr;
    RaceGrid* grid = _track ? _track->GetRaceGrid(session.startMode) : nullptr;
    if (grid == nullptr) {
        const std::string mode = StartModeName(session.startMode);
        Logger::LogWarning(*this, "No starting grid [" + mode +
                                      "] was found! Please create a starting grid [" + mode +
                                      "] for the track.");
        return;
    }
    _gridPositions.clear();
    for (engine::Transform* slot : grid->GetPositions()) {
        _gridPositions.emplace_back(slot);
    }
    const std::size_t entrants = session.entrants.size();
    // Drops the slots nobody will use: 8 slots for 5 entrants become 5. With too few slots the
    // list is left as it is, and SpawnEntrants() reports the shortage.
    if (!_gridPositions.empty() && _gridPositions.size() >= entrants) {
        _gridPositions.resize(entrants);
    }
    SpawnEntrants(session);
}

// All or nothing on space: 6 entrants on 5 slots spawn nobody. It reorders the session's entrants
// and may write playerStartPosition and entrant colours, so the session it is given is changed.
void RaceSpawner::SpawnEntrants(RaceSession& session) {
    auto& entrants = session.entrants;
    const int count = static_cast<int>(entrants.size());
    if (count == 0) {
        return;
    }
    if (static_cast<int>(_gridPositions.size()) < count) {
        Logger::LogWarning(*this,
                           "There are not enough spawn points for all the entrants! You are "
                           "trying to spawn " +
                               std::to_string(count) + " entrans but only have " +
                               std::to_string(_gridPositions.size()) + " grid positions!");
        return;
    }

    const auto player = std::find_if(entrants.begin(), entrants.end(),
                                     [](const RaceEntrant& entrant) { return entrant.isPlayer; });
    if (player != entrants.end()) {
        const int from = static_cast<int>(player - entrants.begin());
        // Brings the 1-based position into range before it becomes an index. With 4 entrants, 0
        // becomes 1 (index 0) and 9 becomes 4 (index 3).
        session.playerStartPosition = std::clamp(session.playerStartPosition, 1, count);
        int to = session.playerStartPosition - 1;
        if (session.playerGridStartMode != SelectionMode::Selected) {
            // A random slot is never the last one; without the game's random helper, the first.
            IGlobalFunction* random = GameServices::GlobalFunction();
            to = random != nullptr ? random->RandomInt(0, count - 1) : 0;
        }
        // Must happen before the loop below, which turns each entrant's index into its grid slot.
        Extensions::ListExtensions::Move(entrants, from, to);
    }

    const VOXACore* core = VOXACore::Instance();
    RaceManager* manager = RaceManager::Instance();
    // The manager's answer takes precedence; the session's own rule is asked only when there is no
    // manager.
    const bool infiniteLaps = manager ? manager->InfiniteLaps() : session.IsInfiniteLaps();
    for (int i = 0; i < count; ++i) {
        RaceEntrant& entrant = entrants[static_cast<std::size_t>(i)];
        const engine::GameObject* prefab = entrant.prefab.Get();
        if (prefab == nullptr) {
            // The index still advances, so the slot of an entrant without prefab stays empty and
            // the others keep theirs.
            continue;
        }
        const bool isPlayer = entrant.isPlayer;
        engine::GameObject& racer =
            engine::Instantiate(*prefab, &GeneralHelper::GetDynamicParent());
        VOXAEntity& entity = GetOrAdd<VOXAEntity>(racer);
        ProfileDefiner& profile = GetOrAdd<ProfileDefiner>(racer);
        Competitor& competitor = GetOrAdd<Competitor>(racer);
        AIController& ai = GetOrAdd<AIController>(racer);
        // Switched on at the start of a race whose rule set uses drift handling.
        GetOrAdd<DriftController>(racer).SetEnabled(false);
        GetOrAdd<Repositioner>(racer);
        GetOrAdd<Slipstream>(racer);
        GetOrAdd<RecordableSceneObject>(racer);
        if (isPlayer && session.UseGhostVehicle() && session.enableGhost) {
            GetOrAdd<RecordableGhostObject>(racer);
        }
        // The racer's size for the AI and the respawner, before they are initialised.
        BoundingBox::AddTo(racer);

        if (isPlayer) {
            racer.SetTag("Player");
            racer.SetName("Player");
        } else {
            racer.SetName("Bot_" + std::to_string(i));
        }
        if (auto* looks = racer.GetComponent<IVehicleCustomization>()) {
            looks->Init(!isPlayer);
        }

        // The entrant's own profile wins. Otherwise the player takes the one in the general
        // settings, which may be null, and an opponent takes one from the pool.
        if (entrant.profile) {
            profile.definition = entrant.profile;
        } else if (isPlayer) {
            profile.definition = core ? core->GeneralSettings().playerProfile : nullptr;
        } else {
            profile.definition = GetOpponentProfile();
        }

        // Set before PlaceOnGrid() at the end of the loop, which finds the slot through it.
        competitor.StartingPosition = i;
        competitor.SetState(RaceState::PreRace);
        // A lap count of -1 stands for a race without a lap limit. Without a track the competitor
        // is set up with a null route.
        competitor.Setup(_track ? _track->CheckpointRoute() : nullptr,
                         infiniteLaps ? -1 : session.lapCount);

        if (IVehicle* vehicle = racer.GetComponent<IVehicle>()) {
            vehicle->Initialize();
            vehicle->StartEngine(0.0f);
        }
        entity.Initialize(false);
        entity.SetIsPlayer(isPlayer);
        // Applies to the player's racer too, since every racer is given an AIController above.
        ai.ToggleActive(false);

        if (core != nullptr) {
            if (const engine::GameObject* plateTemplate = core->UISettings().nameplate.Get()) {
                engine::GameObject& plate =
                    engine::Instantiate(*plateTemplate, &GeneralHelper::GetDynamicParent());
                if (Nameplate* nameplate = plate.GetComponent<Nameplate>()) {
                    // Turned off before binding, so that the plate stays with this racer instead
                    // of following whichever entity has the focus.
                    nameplate->autoBindToFocusedEntity = false;
                    nameplate->BindElements(&entity);
                }
            }
        }
        RaceHelper::ToggleGhostedMesh(racer, false);
        ApplyLooks(racer, entrant);
        if (session.raceType) {
            GeneralHelper::SetHandlingMode(racer, session.raceType->vehicleHandlingMode);
        }
        // First chooses who drives, the player or the AI, then switches input control off for
        // both. Nothing in this class switches it on again.
        GeneralHelper::TogglePlayerInput(racer, isPlayer);
        RaceHelper::ToggleAIInput(racer, !isPlayer);
        GeneralHelper::ToggleInputControl(racer, false);

        // The blip templates come from the core settings, so both the minimap and the core must
        // exist.
        if (MinimapManager* minimap = MinimapManager::Instance(); minimap && core) {
            minimap->CreateBlip(isPlayer ? core->UISettings().playerMinimapBlip
                                         : core->UISettings().opponentMinimapBlip,
                                racer.transform());
        }
        // Comes last because it resets and repairs the vehicle, which must have been initialised
        // by then, and may point the camera at the racer.
        PlaceOnGrid(competitor);
    }
}

// Serves a fresh spawn and a restart alike, so it clears whatever the last run left behind:
// motion, route, damage and headlights. Body, AI and vehicle are each optional.
void RaceSpawner::PlaceOnGrid(Competitor& competitor) {
    engine::GameObject& racer = competitor.gameObject();
    IRigidbody* body = racer.GetComponent<IRigidbody>();
    if (body != nullptr) {
        // Clears leftover motion before the move, so that a restarted racer does not carry its old
        // speed onto the grid.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    const int slot = competitor.StartingPosition;
    // A StartingPosition without a slot, or a slot whose transform is gone, leaves the racer where
    // it is; the rest of the reset still runs.
    if (slot >= 0 && slot < static_cast<int>(_gridPositions.size())) {
        if (const engine::Transform* place = _gridPositions[static_cast<std::size_t>(slot)].get()) {
            racer.transform().SetPositionAndRotation(place->position(), place->rotation());
        }
    }
    if (body != nullptr) {
        body->SetIsKinematic(true);
        // The racer is held still on its slot and released later by the coroutine, which runs on
        // the spawner rather than on the racer.
        StartCoroutine(DelayKinematic(engine::Ref<IRigidbody>(body)));
    }
    if (AIController* ai = racer.GetComponent<AIController>()) {
        ai->SetRoute(_track ? _track->GetAIRoute(0) : nullptr, false);
    }
    if (IVehicle* vehicle = racer.GetComponent<IVehicle>()) {
        vehicle->OnReset();
        vehicle->Repair();
        vehicle->SetHeadlightsOn(false);
    }
    if (competitor.IsPlayer()) {
        if (CameraManager* camera = CameraManager::Instance()) {
            camera->SetTarget(&racer.transform());
        }
    }
}

// The handle is taken by value so that it lives in the coroutine's own frame across the wait; a
// reference to the caller's temporary would dangle.
engine::Routine RaceSpawner::DelayKinematic(engine::Ref<IRigidbody> body) {
    co_await engine::WaitSeconds{kKinematicHold};
    // Looked up again after the wait, because the racer may have been destroyed in the meantime.
    if (IRigidbody* held = body.get()) {
        held->SetIsKinematic(false);
    }
}

// Makes a rival that exists only as a result: no vehicle, no grid slot and no route. The one score
// is written to time, speeds, drift points and score alike, so the target is present whichever of
// them is compared.
VOXAEntity& RaceSpawner::CreateVirtualCompetitor(float score) {
    engine::GameObject& object = engine::GameObject::Create("[Virtual Competitor]");
    object.transform().SetParent(&GeneralHelper::GetDynamicParent());
    VOXAEntity& entity = object.AddComponent<VOXAEntity>();
    Competitor& competitor = object.AddComponent<Competitor>();
    DriftController& drift = object.AddComponent<DriftController>();
    entity.Initialize(true);
    // Drift points are whole numbers, so the fraction is cut off: 1500.7 becomes 1500.
    drift.TotalPoints = static_cast<int>(score);
    competitor.TotalRaceTime = score;
    competitor.TotalSpeedtrapSpeed = score;
    competitor.AverageSpeed = score;
    competitor.Score = score;
    // Marks it as already past the race, since it has nothing to drive.
    competitor.SetState(RaceState::PostRace);
    return entity;
}

// Hands out each pool entry once, then makes up numbered profiles. With 2 profiles in the settings
// and 3 opponents, the third is called "AI 1".
std::shared_ptr<ProfileDefinition> RaceSpawner::GetOpponentProfile() {
    const VOXACore* core = VOXACore::Instance();
    if (!_opponentProfilesTaken) {
        // Without this flag an emptied pool would be filled again on the next call and profiles
        // would repeat. It is set even when there is no core, so the settings are looked at just
        // once.
        _opponentProfilesTaken = true;
        if (core != nullptr) {
            // The pool is the spawner's own list; drawing from it does not shorten the one in the
            // settings.
            _opponentProfiles = core->AISettings().opponentProfiles;
            Extensions::ListExtensions::RemoveNullElements(_opponentProfiles);
        }
    }
    if (_opponentProfiles.empty()) {
        auto profile =
            GeneralHelper::CreateProfileDefinition("AI " + std::to_string(_opponentCount));
        const CountrySettings* countries =
            core ? core->GeneralSettings().countrySettings.get() : nullptr;
        if (countries != nullptr && !countries->countries.empty()) {
            profile->nationality = Extensions::ListExtensions::GetRandom(countries->countries);
        }
        ++_opponentCount;
        return profile;
    }
    // The upper bound has to be exclusive, because the result is used directly as an index: 4
    // profiles give 0 to 3.
    const int index = engine::Random::Shared().Range(0, static_cast<int>(_opponentProfiles.size()));
    auto profile = _opponentProfiles[static_cast<std::size_t>(index)];
    // Removes the drawn entry so that the next opponent cannot get it too.
    _opponentProfiles.erase(_opponentProfiles.begin() + index);
    return profile;
}

}  // namespace VOXA
