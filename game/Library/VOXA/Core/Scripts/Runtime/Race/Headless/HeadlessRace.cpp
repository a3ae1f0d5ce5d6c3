/*
 * Stages a whole race from code and reports it as JSON. Begin builds the track, managers,
 * countdown and session, hooks the competitor events and starts the countdown; from then on the
 * caller steps the engine. Each finish is captured into _results under the racer's start index,
 * and Document merges those with the racers still on track. End undoes all of it and may be called
 * at any time, also on an object that never began. Run wraps the sequence for a single race with a
 * fixed frame time and a time limit.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/Library/Torvel/Scripts/GamePlay/ObjectGroundEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/KitCar/KitCars.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/Torvel/TorvelBikes.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/KitEventLog.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/RaceStage.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/ReplayCheck.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/TestCircuit.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCountdownSequence.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceRewardManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RaceGhostManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RaceReplayManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/RaceGrid.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurfaceManager.h"

namespace VOXA {
namespace {

constexpr const char* kCampaignSession = "VOXA/Sessions/Campaign.json";
constexpr const char* kKnockOutSession = "VOXA/Sessions/KnockOut.json";
constexpr const char* kDriftSession = "VOXA/Sessions/Drift.json";
// As every level template: the player and up to 19 opponents.
constexpr int kGridPlaces = 20;
constexpr float kTestCircuitSpeedKmh = 95.0f;
constexpr float kTestCircuitLineHalfWidth = 5.0f;

using RacerResult = HeadlessRace::RacerResult;

// Empty when the racer has no profile. A profile without a last name gives the first name alone,
// without a trailing space.
std::string RiderName(const engine::GameObject& racer) {
    const auto* definer = racer.GetComponent<ProfileDefiner>();
    if (definer == nullptr || !definer->definition) {
        return {};
    }
    const ProfileDefinition& profile = *definer->definition;
    return profile.lastName.empty() ? profile.firstName
                                    : profile.firstName + " " + profile.lastName;
}

std::string BikeName(const engine::GameObject& racer) {
    const auto* definer = racer.GetComponent<VehicleDefiner>();
    return definer && definer->definition ? definer->definition->objectName : std::string();
}

// Takes a snapshot by value, so the result outlives the racer's object. The caller supplies the
// finish time: the race time at a finish, nothing for a racer still on track.
RacerResult Capture(const Competitor& competitor, int order, std::optional<float> finishTime) {
    RacerResult result;
    const engine::GameObject& racer = competitor.gameObject();
    result.order = order;
    // A final position counts only from 1 upwards; until one is given, the running position stands
    // in.
    result.position =
        competitor.FinalPosition >= 1 ? competitor.FinalPosition : competitor.Position;
    result.name = racer.name();
    result.rider = RiderName(racer);
    result.bike = BikeName(racer);
    result.player = competitor.IsPlayer();
    result.state = RaceManager::StateName(competitor.RaceState());
    result.disqualified = competitor.IsDisqualified;
    result.finishTime = finishTime;
    const float best = competitor.GetBestLapTime();
    // A best lap that is not finite means there is none to report, so the optional stays empty.
    if (std::isfinite(best)) {
        result.bestLap = best;
    }
    result.laps = static_cast<int>(competitor.LapTimes.size());
    result.checkpoints = competitor.TotalCheckpointsPassed;
    if (const auto* drift = racer.GetComponent<DriftController>()) {
        result.driftPoints = drift->TotalPoints;
    }
    return result;
}

// Times that do not exist are written as an empty JSON value instead of a number, so a reader can
// tell them from a time of 0. The drift points appear only for a drift race.
engine::Json ToJson(const RacerResult& result, bool drift) {
    engine::Json racer = engine::Json::object();
    racer["position"] = result.position;
    racer["name"] = result.name;
    racer["rider"] = result.rider;
    racer["bike"] = result.bike;
    racer["player"] = result.player;
    racer["state"] = result.state;
    racer["disqualified"] = result.disqualified;
    racer["finishTime"] =
        result.finishTime ? engine::JsonFloat(*result.finishTime) : engine::Json();
    racer["bestLap"] = result.bestLap ? engine::JsonFloat(*result.bestLap) : engine::Json();
    racer["laps"] = result.laps;
    racer["checkpoints"] = result.checkpoints;
    if (drift) {
        racer["driftPoints"] = result.driftPoints;
    }
    return racer;
}

// The track of the race: the level's, made under the race screen's object by the game's level
// builder, or the round test circuit.
Track* MakeTrack(const HeadlessRaceOptions& options, engine::GameObject& host, std::string& name,
                 engine::Ref<engine::GameObject>& levelObject, std::string& error) {
    // Level 0 selects the test circuit; other numbers go to the level builder.
    const int level = options.level;
    if (level == 0) {
        name = "TestCircuit";
        TestCircuitOptions room;
        room.gridSlots = kGridPlaces;
        room.ground = true;
        // What a bike holds round the circle's bend, with a margin.
        room.aiSpeedLimit = kTestCircuitSpeedKmh;
        // Lines drawn across the middle of the wide road, as on the levels' roads.
        room.aiHalfWidth = kTestCircuitLineHalfWidth;
        // Built under the host's transform, so the circuit is destroyed together with the host in
        // End.
        Track& circuit = TestCircuit::Build(room, &host.transform());
        levelObject = circuit.gameObject();
        // The circuit's ground is asphalt to the bikes' wheels.
        if (engine::Transform* ground = circuit.transform().Find("Ground")) {
            ground->gameObject().AddComponent<Mek::ObjectGroundEntity>(Mek::GroundType::Asphalt);
        }
        return &circuit;
    }
    // The builder is a service that may be absent. An empty Made then takes the same failure path
    // as a level that could not be made.
    ILevelBuilder* builder = GameServices::LevelBuilder();
    const ILevelBuilder::Made made =
        builder ? builder->MakeLevel(level, options.levelsFolder, host, options.renderLevel, error)
                : ILevelBuilder::Made{};
    if (made.level == nullptr) {
        // A message from the builder is kept; the general one only fills the gap.
        if (error.empty()) {
            error = "level " + std::to_string(level) + " has no track";
        }
        return nullptr;
    }
    name = made.level->name();
    // Recorded before the track is checked. A level without a track still returns null, and the
    // caller's End removes it along with the host it was made under.
    levelObject = *made.level;
    if (made.track == nullptr) {
        error = "level " + std::to_string(level) + " has no track";
    }
    return made.track;
}

// The prepared session's player entrant, on its physical bike (ridden when the player rides).
void PreparedPlayer(const RaceSession& session, bool playerRides, RaceEntrant& player) {
    // The first entrant marked as player wins. If there is none, the entrant stays as the caller
    // passed it in.
    for (const RaceEntrant& entrant : session.entrants) {
        if (entrant.isPlayer) {
            player = entrant;
            break;
        }
    }
    player.isPlayer = true;
    // The prefix on the path selects the ridden version of the same bike. An empty path is left
    // alone, since the prefix by itself would name no bike.
    if (playerRides && !player.prefab.path.empty()) {
        player.prefab = PrefabReference(HeadlessRace::kRiddenPrefix + player.prefab.path);
    }
}

// What the game-flow service writes into the shared session from the level: laps, the
// player's entrant on the selected bike, the opponent count with automatic filling.
std::shared_ptr<RaceSession> FillSession(const HeadlessRaceOptions& options, const VOXACore& core) {
    // Drift takes precedence over the mode, so a drift race starts from the drift session even
    // when the mode says knock-out.
    const auto stored = KitAssets::Load<RaceSession>(
        options.drift ? kDriftSession
                      : (options.mode == ModeType::KnockOut ? kKnockOutSession : kCampaignSession));
    // A given session comes before the stored one, and either is copied, so the changes below
    // reach neither the loaded asset nor the caller's object. The copy is shallow: what the
    // session points to, such as its race type, is still shared.
    auto session = options.session ? std::make_shared<RaceSession>(*options.session)
                   : stored        ? std::make_shared<RaceSession>(*stored)
                                   : std::make_shared<RaceSession>();
    session->lapCount = options.laps;
    session->opponentCount = options.opponents;
    RaceEntrant player;
    player.isPlayer = true;
    // A prepared session keeps its own mode and opponent settings. Only its player survives in the
    // entrant list, and the early return means that the mode, vehicle and ghost options below do
    // not apply to it.
    if (options.session) {
        PreparedPlayer(*session, options.playerRides, player);
        session->entrants.clear();
        session->entrants.push_back(player);
        return session;
    }
    session->modeType = options.mode;
    session->autoPopulateOpponents = true;
    session->opponentClass = OpponentClassOptions::All;
    session->entrants.clear();
    // The first catalogue vehicle that has a prefab becomes the player's bike. With none, the
    // entrant keeps an empty prefab.
    for (const auto& vehicle : core.ContentSettings().vehicles) {
        if (vehicle && vehicle->prefab) {
            player.prefab = vehicle->prefab;
            if (options.playerRides) {
                player.prefab = PrefabReference(HeadlessRace::kRiddenPrefix + vehicle->prefab.path);
            }
            break;
        }
    }
    if (options.vehicle == kVehicleKitCar) {
        // Every racer in the kit's own car: the field is named here, not drawn from the bikes.
        player.prefab = KitCars::Register()->prefab;
        // Switched off because the entrants are listed one by one here: with 3 opponents the list
        // holds 4, the player first.
        session->autoPopulateOpponents = false;
        session->entrants.push_back(player);
        RaceEntrant opponent;
        opponent.prefab = player.prefab;
        for (int i = 0; i < options.opponents; ++i) {
            session->entrants.push_back(opponent);
        }
        return session;
    }
    session->entrants.push_back(player);
    if (options.ghost) {
        // The shared race type stays as it is: the session races a copy that allows a ghost.
        auto raceType = session->raceType ? std::make_shared<RaceType>(*session->raceType)
                                          : std::make_shared<RaceType>();
        raceType->allowGhost = true;
        session->raceType = raceType;
        session->enableGhost = true;
    }
    return session;
}

}  // namespace

// Tries the ridden template of every catalogue vehicle and returns the prefixed paths that loaded.
// Only when not a single one loads does it register the catalogue under the prefix instead. An
// empty result tells Begin that there is no bike to ride.
std::vector<std::string> HeadlessRace::RegisterRiddenBikes() {
    std::vector<std::string> registered;
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return registered;
    }
    for (const auto& vehicle : core->ContentSettings().vehicles) {
        if (vehicle && engine::Resources::LoadTemplate(kRiddenPrefix + vehicle->prefab.path)) {
            registered.push_back(kRiddenPrefix + vehicle->prefab.path);
        }
    }
    return registered.empty() ? TorvelBikes::RegisterCatalogue(kRiddenPrefix) : registered;
}

// The seed fills the upper 32 bits and the index the lower: seed 1 and index 2 pack to
// 0x100000002. The index goes through a 32-bit unsigned type so that a negative one cannot spread
// its sign over the seed. Multiplying by an odd number modulo 2^64 maps different inputs to
// different outputs, so no two pairs share a result.
std::uint64_t HeadlessRace::RacerSeed(std::uint32_t seed, int index) {
    // Distinct, well-spread seeds per racer (a 64-bit odd multiplier mix).
    return (static_cast<std::uint64_t>(seed) << 32 | static_cast<std::uint32_t>(index)) *
               0x9E3779B97F4A7C15ull +
           1;
}

void HeadlessRace::RegisterHeadlessVehicles() {
    TorvelBikes::RegisterCatalogue();
}

// The event listeners capture this object, so they must be removed before it goes.
HeadlessRace::~HeadlessRace() {
    End();
}

// Returns false with the reason in _error. A failure after the host is created goes through End,
// which removes what has been built so far but leaves _error alone, so the message survives. The
// opening End lets one object run several races in turn.
bool HeadlessRace::Begin(const HeadlessRaceOptions& options, const EventSink& events) {
    End();
    _options = options;
    _error.clear();
    VOXACore* core = VOXACore::Instance();
    if (core == nullptr || !engine::Engine::Exists()) {
        _error = "the racing kit's settings could not be loaded";
        return false;
    }
    // Seeded before anything is built, so random draws made during the set-up come from the same
    // sequence for the same seed.
    engine::Random::Shared().InitState(options.seed);
    RegisterHeadlessVehicles();

    // Created ahead of the scene, and dropped as the last step of End, so the log is there during
    // both set-up and tear-down.
    if (events) {
        _log.emplace(events);
    }

    engine::GameObject& host = engine::GameObject::Create("GameScene");
    _host = host;
    // An empty vehicle name means the catalogue bikes, and the kit car is the one other choice.
    // Any other name is refused.
    if (options.vehicle == kVehicleKitCar) {
        // The kit car's wheels read their surfaces and lay their marks through the scene's
        // surface registry.
        KitCars::InstallDefaultSurfaces();
        engine::GameObject::CreateChild(host, "WheelSurfaceManager")
            .AddComponent<WheelSurfaceManager>();
    } else if (!options.vehicle.empty()) {
        _error = "no vehicle \"" + options.vehicle + "\" (there is \"" + kVehicleKitCar + "\")";
        End();
        return false;
    }
    Track* track = MakeTrack(options, host, _trackName, _level, _error);
    if (track == nullptr) {
        End();
        return false;
    }

    if (options.playerRides) {
        // The player's input before the racers are spawned: the spawner binds the player's
        // bike to it.
        if (RegisterRiddenBikes().empty()) {
            _error = "no catalogue vehicle has a physical bike to ride";
            End();
            return false;
        }
        engine::GameObject& input = engine::GameObject::Create("PlayerInput");
        // Each object is stored in its member as soon as it exists, so End finds it even when a
        // later step of Begin fails.
        _input = input;
        // The start-up's persistent input manager serves when there is one (a second would
        // take this object down with it); a race begun without the start-up brings its own.
        if (InputManager::Instance() == nullptr) {
            input.AddComponent<InputManager>();
        }
        input.AddComponent<PlayerVehicleInput>();
        input.AddComponent<PauseManager>();
    }

    engine::GameObject& managers = engine::GameObject::Create("RaceManager");
    _managers = managers;
    RaceManager& manager = RaceStage::AddManagers(managers);
    engine::GameObject& countdown = engine::GameObject::Create("CountdownSequence");
    _countdown = countdown;
    _timeline = RaceStage::AddCountdown(countdown);

    _session = FillSession(options, *core);
    // A racer beyond the grid would not be spawned at all: refused rather than raced without.
    const RaceGrid* grid = track->GetRaceGrid(_session->startMode);
    // A track without a grid for this start mode has 0 places, which refuses the race, as the
    // player alone needs one.
    const int places = grid ? static_cast<int>(grid->GetPositions().size()) : 0;
    // A negative opponent count is treated as none. On the test circuit's 20 places, 19 opponents
    // and the player just fit, while 20 opponents need 21 places and are refused.
    const int racers = 1 + std::max(0, options.opponents);
    if (racers > places) {
        _error = _trackName + " has " + std::to_string(places) + " grid places; " +
                 std::to_string(options.opponents) + " opponents and the player need " +
                 std::to_string(racers);
        End();
        return false;
    }
    // The run-time data is shared by the whole kit, so the selection is in place before
    // InitializeRace runs. End clears it again.
    VOXACore::runtimeData.SelectedSession = _session;
    VOXACore::runtimeData.SelectedTrack = _session->track;
    // As the race screen does with the level it made: the track is the session's.
    track->definition = _session->track;

    // Hooked up before InitializeRace, so no start or finish raised from there on is missed.
    // _listening tells End that there is something to remove.
    VOXAEvents::OnCompetitorFinished.AddListener(
        this, [this](Competitor& competitor) { OnCompetitorFinished(competitor); });
    VOXAEvents::OnCompetitorStarted.AddListener(
        this, [this](Competitor& competitor) { OnCompetitorStarted(competitor); });
    _listening = true;

    manager.InitializeRace(_session, track);
    // InitializeRace reports nothing itself, so success is read from the manager. _manager is
    // assigned only afterwards: when this fails, End skips DeInitializeRace and just destroys the
    // objects.
    if (!manager.Initialized()) {
        _error = "the race could not be initialised";
        End();
        return false;
    }
    _manager = manager;
    // Numbers the racers in the order of the entity set. Empty, virtual and competitor-less
    // entries are skipped without using up a number, so a real, a virtual and a real entry give 0
    // and 1. The number therefore equals the racer's place in _racers, which Document relies on.
    if (EntityRuntimeSet* set = manager.Entities()) {
        int index = 0;
        for (const engine::Ref<VOXAEntity>& entry : set->Items()) {
            VOXAEntity* entity = entry.get();
            if (entity == nullptr || entity->IsVirtual() || entity->Competitor() == nullptr) {
                continue;
            }
            _order[entity->Competitor()] = index;
            _racers.emplace_back(entity->Competitor());
            ++index;
        }
    }
    // Comes last, when _order is complete, because the finish handler ignores a competitor it
    // cannot find there.
    manager.ShowCountdown();
    return true;
}

// Captures the racer at the moment of its finish, with the race time as its finish time. Results
// are keyed by start index, so a second event for the same racer replaces its entry and does not
// disturb the count in AllFinished.
void HeadlessRace::OnCompetitorFinished(Competitor& competitor) {
    const auto found = _order.find(&competitor);
    if (found != _order.end()) {
        const RaceManager* manager = _manager.get();
        _results[found->second] =
            Capture(competitor, found->second, manager ? manager->GetRaceTime() : 0.0f);
    }
}

// The player's entrant needs a driver when nobody rides it, so it is given to the AI as soon as it
// starts.
void HeadlessRace::OnCompetitorStarted(Competitor& competitor) {
    if (!_options.playerRides) {
        RaceStage::HandPlayerToAI(competitor);
    }
}

void HeadlessRace::End() {
    // Removed first, so events raised by the tear-down below do not reach the handlers.
    if (_listening) {
        VOXAEvents::OnCompetitorFinished.RemoveListener(this);
        VOXAEvents::OnCompetitorStarted.RemoveListener(this);
        _listening = false;
    }
    // Worked out before the references are reset. An End on an object that built nothing, as in
    // the destructor or at the top of Begin, then leaves the shared run-time data as it is.
    const bool begun = _host || _managers || _countdown || _input;
    // Has to run while the manager and its racers still exist, so it precedes the destruction
    // below.
    if (RaceManager* manager = _manager.get()) {
        manager->DeInitializeRace();
    }
    // The race manager only marks its racers for destruction; they go with the race now.
    for (const engine::Ref<Competitor>& racer : _racers) {
        if (Competitor* competitor = racer.get()) {
            engine::DestroyImmediate(competitor->gameObject());
        }
    }
    // When the player rides, Begin puts a pause manager on the input object. The pause has to be
    // lifted before that object is destroyed in the next loop.
    if (PauseManager::IsPaused()) {
        if (PauseManager* pause = PauseManager::Instance()) {
            pause->Unpause();
        }
    }
    // The host goes last, and with it the track that the racers and managers were using.
    for (engine::Ref<engine::GameObject>* object : {&_countdown, &_managers, &_input, &_host}) {
        if (engine::GameObject* alive = object->get()) {
            engine::DestroyImmediate(*alive);
        }
        object->Reset();
    }
    _manager = nullptr;
    _timeline = nullptr;
    _level = nullptr;
    _racers.clear();
    _order.clear();
    _results.clear();
    _session.reset();
    // Clears the selection that Begin published, so the next race does not find this one's session
    // and track.
    if (begun) {
        VOXACore::runtimeData = {};
    }
    _log.reset();
}

// Runs the same field again without rebuilding the scene; does nothing before a successful Begin.
void HeadlessRace::Restart() {
    RaceManager* manager = _manager.get();
    if (manager == nullptr) {
        return;
    }
    // Knocked-out riders are parked, not gone; a racer whose object went some other way is
    // left out of the new start.
    std::vector<engine::Ref<Competitor>> racers;
    std::map<const Competitor*, int> order;
    // Renumbers without gaps, so index and place in _racers stay equal: if racer 1 of 0, 1 and 2
    // is gone, racer 2 becomes 1. Dropping the lost racer also matters to AllFinished, which would
    // otherwise wait for a result that cannot come.
    for (const engine::Ref<Competitor>& racer : _racers) {
        if (Competitor* competitor = racer.get()) {
            order[competitor] = static_cast<int>(racers.size());
            racers.push_back(racer);
        }
    }
    _racers = std::move(racers);
    _order = std::move(order);
    // Emptied before the restart, so finishes of the new run are not mixed with those of the old
    // one.
    _results.clear();
    manager->RestartRace();
}

// Lists only the racers that still exist, so a place in this list can differ from the racer's
// start index.
std::vector<Competitor*> HeadlessRace::Racers() const {
    std::vector<Competitor*> racers;
    for (const engine::Ref<Competitor>& racer : _racers) {
        if (Competitor* competitor = racer.get()) {
            racers.push_back(competitor);
        }
    }
    return racers;
}

// Counts live racers only: the decrement sits behind the null test, so a lost racer does not use
// up a number. With the first of three gone, index 1 gives the third. A negative or too large
// index gives null.
Competitor* HeadlessRace::Racer(int index) const {
    for (const engine::Ref<Competitor>& racer : _racers) {
        if (Competitor* competitor = racer.get(); competitor && index-- == 0) {
            return competitor;
        }
    }
    return nullptr;
}

Competitor* HeadlessRace::Player() const {
    for (Competitor* competitor : Racers()) {
        if (competitor->IsPlayer()) {
            return competitor;
        }
    }
    return nullptr;
}

// Without the Begun test an idle object would compare 0 results with 0 racers and report a
// finished race. A racer destroyed before its finish still counts in _racers, so the answer then
// stays false.
bool HeadlessRace::AllFinished() const {
    return Begun() && _results.size() == _racers.size();
}

// Has a value only while the timeline is playing and the race is in its countdown state. The
// result is held at 0 or above, because the timeline can still be playing past the start signal.
std::optional<float> HeadlessRace::CountdownRemaining() const {
    const RaceManager* manager = _manager.get();
    const engine::PlayableDirector* timeline = _timeline.get();
    if (manager == nullptr || timeline == nullptr ||
        timeline->state() != engine::PlayState::Playing ||
        manager->CurrentState() != RaceState::Countdown) {
        return std::nullopt;
    }
    return static_cast<float>(
        std::max(0.0, RaceCountdownSequence::kStartSignalTime - timeline->time()));
}

// Can be called in mid-race as well as at the end, but only before End, which drops the manager
// and the results.
engine::Json HeadlessRace::Document() const {
    const RaceManager* manager = _manager.get();
    if (manager == nullptr) {
        return {};
    }
    // A copy, so the provisional entries for unfinished racers do not enter _results and count as
    // finishes.
    std::map<int, RacerResult> results = _results;
    // Racers still on track, as they stand.
    for (std::size_t i = 0; i < _racers.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!results.contains(index)) {
            // A racer that is gone without having finished has nothing to read and is left out of
            // the document.
            if (const Competitor* competitor = _racers[i].get()) {
                results[index] = Capture(*competitor, index, std::nullopt);
            }
        }
    }
    std::vector<RacerResult> ranked;
    for (const auto& [index, racer] : results) {
        ranked.push_back(racer);
    }
    // Orders by position, with ties settled by start index: racers 0, 1 and 2 at positions 2, 1
    // and 2 come out as 1, 0, 2.
    std::stable_sort(ranked.begin(), ranked.end(), [](const RacerResult& a, const RacerResult& b) {
        return a.position != b.position ? a.position < b.position : a.order < b.order;
    });

    engine::Json sessionJson = engine::Json::object();
    sessionJson["id"] = _session ? _session->ID() : std::string();
    sessionJson["mode"] =
        _options.drift ? "drift" : (_options.mode == ModeType::KnockOut ? "knockout" : "campaign");
    sessionJson["level"] = _options.level;
    sessionJson["track"] = _trackName;
    // The manager's session is asked first, as that is the one being raced; the options only serve
    // as a fallback.
    sessionJson["laps"] = manager->Session() ? manager->Session()->lapCount : _options.laps;
    sessionJson["racers"] = RacerCount();
    sessionJson["seed"] = _options.seed;
    sessionJson["state"] = RaceManager::StateName(manager->CurrentState());
    sessionJson["completed"] = AllFinished();
    sessionJson["raceTime"] = engine::JsonFloat(manager->GetRaceTime());
    engine::Json racersJson = engine::Json::array();
    for (const RacerResult& racer : ranked) {
        racersJson.push_back(ToJson(racer, _options.drift));
    }
    engine::Json document = engine::Json::object();
    document["session"] = std::move(sessionJson);
    document["racers"] = std::move(racersJson);
    return document;
}

// Runs one race from start to finish on a local object and returns its result. When Begin fails,
// the result carries the error and no document.
HeadlessRaceResult HeadlessRace::Run(const HeadlessRaceOptions& options, const EventSink& events) {
    HeadlessRaceResult result;
    HeadlessRace race;
    if (!race.Begin(options, events)) {
        result.error = race.error();
        return result;
    }
    engine::Engine& running = engine::Engine::Instance();
    // Truncated to whole frames: a limit of 10 s at a frame of 0.25 s would allow 40 steps. A
    // limit shorter than one frame allows none.
    const int frameLimit = static_cast<int>(options.timeLimitSeconds / kFrameSeconds);
    // Without a recorder manager the replay check is skipped, and the document then has no replay
    // entry.
    RecorderManager* recorders = options.replay ? RecorderManager::Instance() : nullptr;
    std::optional<ReplayCheck> check;
    if (recorders != nullptr) {
        check.emplace();
    }
    // The frame limit is what ends a race in which some racer never finishes.
    while (result.frames < frameLimit && !race.AllFinished()) {
        running.Step(kFrameSeconds);
        ++result.frames;
        // Traced once after every step, so the check sees the recorder at the same rate as the
        // race ran.
        if (check) {
            check->Trace(recorders->ReplayRecorder());
        }
    }
    // Read before the tear-down, since End clears the results and the manager that both calls
    // need.
    result.completed = race.AllFinished();
    result.document = race.Document();
    if (check) {
        // The recorder is verified while the race still exists, ahead of DeInitializeRace.
        result.document["replay"] =
            check->Verify(recorders->ReplayRecorder(), kFrameSeconds).ToJson();
    }

    // Between frames the racers the race manager lets go are gone after one more step.
    VOXAEvents::OnCompetitorFinished.RemoveListener(&race);
    VOXAEvents::OnCompetitorStarted.RemoveListener(&race);
    // The listeners are already removed, so End must not do it again. They go early because the
    // tear-down and the extra step run before End.
    race._listening = false;
    race.Manager()->DeInitializeRace();
    running.Step(kFrameSeconds);
    race.End();
    // Means that the race could be run, not that it was finished: one stopped by the time limit is
    // also ok, with completed false.
    result.ok = true;
    return result;
}

}  // namespace VOXA
