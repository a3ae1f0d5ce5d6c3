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
#include "engine/physics/MeshCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountdownTimeline.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/KitEventLog.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/RouteTestDriver.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/TestCircuit.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCountdownSequence.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceRewardManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStartCountdownSignal.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStartSignal.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelData.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"

namespace VOXA {
namespace {

constexpr const char* kCampaignSession = "VOXA/Sessions/Campaign.json";
constexpr const char* kKnockOutSession = "VOXA/Sessions/KnockOut.json";

// What is printed of one racer, taken when it finishes (a knocked-out rider's object is gone
// by the end of the race).
struct RacerResult {
    int order = 0;  // entity-set order, for racers that never finish
    int position = 0;
    std::string name;
    std::string rider;
    std::string bike;
    bool player = false;
    std::string state;
    bool disqualified = false;
    std::optional<float> finishTime;
    std::optional<float> bestLap;
    int laps = 0;
    int checkpoints = 0;
};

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

RacerResult Capture(const Competitor& competitor, int order, std::optional<float> finishTime) {
    RacerResult result;
    const engine::GameObject& racer = competitor.gameObject();
    result.order = order;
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
    if (std::isfinite(best)) {
        result.bestLap = best;
    }
    result.laps = static_cast<int>(competitor.LapTimes.size());
    result.checkpoints = competitor.TotalCheckpointsPassed;
    return result;
}

engine::Json ToJson(const RacerResult& result) {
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
    return racer;
}

// The track of the race: the level's, made under the race screen's object from its template
// file or its registered template, or the round test circuit.
Track* MakeTrack(const HeadlessRaceOptions& options, engine::GameObject& host, std::string& name,
                 std::string& error) {
    const int level = options.level;
    if (level == 0) {
        name = "TestCircuit";
        return &TestCircuit::Build({}, &host.transform());
    }
    engine::GameObject* made = nullptr;
    if (!options.levelsFolder.empty()) {
        std::string problem;
        const std::optional<LevelTemplate> data =
            LoadLevelTemplateFile(options.levelsFolder / LevelTemplateFileName(level), problem);
        if (!data) {
            error = problem;
            return nullptr;
        }
        made = &engine::GameObject::Create("Level_" + std::to_string(level));
        made->transform().SetParent(&host.transform());
        AssembleLevel(*data, *made, {.roadGeometry = false});
    } else if (const engine::GameObject* stored =
                   engine::Resources::LoadTemplate(LevelLibrary::ResourcePath(level))) {
        made = &engine::Instantiate(*stored, &host.transform());
        made->SetName(stored->name());
    } else {
        error = "level " + std::to_string(level) + " has no track";
        return nullptr;
    }
    name = made->name();
    // A registered template comes with its road colliders: they go before the first physics
    // step, so nothing is built for them.
    for (engine::MeshCollider* road : made->GetComponentsInChildren<engine::MeshCollider>(true)) {
        engine::DestroyImmediate(*road);
    }
    const auto* data = made->GetComponent<LevelData>();
    Track* track = data ? data->track.get() : nullptr;
    if (track == nullptr) {
        error = "level " + std::to_string(level) + " has no track";
    }
    return track;
}

// What the game-flow service writes into the shared session from the level: laps, the
// player's entrant on the selected bike, the opponent count with automatic filling.
std::shared_ptr<RaceSession> FillSession(const HeadlessRaceOptions& options, const VOXACore& core) {
    const auto stored = KitAssets::Load<RaceSession>(
        options.mode == ModeType::KnockOut ? kKnockOutSession : kCampaignSession);
    auto session =
        stored ? std::make_shared<RaceSession>(*stored) : std::make_shared<RaceSession>();
    session->modeType = options.mode;
    session->lapCount = options.laps;
    session->opponentCount = options.opponents;
    session->autoPopulateOpponents = true;
    session->opponentClass = OpponentClassOptions::All;
    session->entrants.clear();
    RaceEntrant player;
    player.isPlayer = true;
    for (const auto& vehicle : core.ContentSettings().vehicles) {
        if (vehicle && vehicle->prefab) {
            player.prefab = vehicle->prefab;
            break;
        }
    }
    session->entrants.push_back(player);
    return session;
}

}  // namespace

std::uint64_t HeadlessRace::RacerSeed(std::uint32_t seed, int index) {
    // Distinct, well-spread seeds per racer (a 64-bit odd multiplier mix).
    return (static_cast<std::uint64_t>(seed) << 32 | static_cast<std::uint32_t>(index)) *
               0x9E3779B97F4A7C15ull +
           1;
}

void HeadlessRace::RegisterHeadlessVehicles() {
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return;
    }
    for (const auto& vehicle : core->ContentSettings().vehicles) {
        if (!vehicle || vehicle->prefab.path.empty() ||
            engine::Resources::LoadTemplate(vehicle->prefab.path) != nullptr) {
            continue;
        }
        engine::Resources::RegisterTemplate(
            vehicle->prefab.path, [definition = vehicle](engine::GameObject& bike) {
                bike.AddComponent<VehicleDefiner>().definition = definition;
                bike.AddComponent<RouteTestDriver>();
            });
    }
}

HeadlessRaceResult HeadlessRace::Run(const HeadlessRaceOptions& options, const EventSink& events) {
    HeadlessRaceResult result;
    VOXACore* core = VOXACore::Instance();
    if (core == nullptr || !engine::Engine::Exists()) {
        result.error = "the racing kit's settings could not be loaded";
        return result;
    }
    engine::Random::Shared().InitState(options.seed);
    RegisterHeadlessVehicles();

    std::optional<KitEventLog> log;
    if (events) {
        log.emplace(events);
    }

    engine::GameObject& host = engine::GameObject::Create("GameScene");
    std::string trackName;
    Track* track = MakeTrack(options, host, trackName, result.error);
    if (track == nullptr) {
        engine::DestroyImmediate(host);
        return result;
    }

    engine::GameObject& managers = engine::GameObject::Create("RaceManager");
    RaceManager& manager = managers.AddComponent<RaceManager>();
    managers.AddComponent<RaceRewardManager>();
    engine::GameObject& countdown = engine::GameObject::Create("CountdownSequence");
    engine::GameObject& timelineObject = engine::GameObject::Create("Countdown Timeline");
    timelineObject.transform().SetParent(&countdown.transform());
    CountdownTimeline& timeline = timelineObject.AddComponent<CountdownTimeline>();
    timelineObject.AddComponent<RaceStartCountdownSignal>();
    timelineObject.AddComponent<RaceStartSignal>();
    timelineObject.SetActive(false);
    countdown.AddComponent<RaceCountdownSequence>().sequence = timeline;

    const std::shared_ptr<RaceSession> session = FillSession(options, *core);
    VOXACore::runtimeData.SelectedSession = session;
    VOXACore::runtimeData.SelectedTrack = session->track;
    // As the race screen does with the level it made: the track is the session's.
    track->definition = session->track;

    // Each racer's result, in finishing order of the events.
    std::map<int, RacerResult> results;  // by entity-set order
    std::map<const Competitor*, int> order;
    const void* self = &results;
    VOXAEvents::OnCompetitorFinished.AddListener(self, [&](Competitor& competitor) {
        const auto found = order.find(&competitor);
        if (found != order.end()) {
            results[found->second] = Capture(competitor, found->second, manager.GetRaceTime());
        }
    });

    manager.InitializeRace(session, track);
    if (!manager.Initialized()) {
        VOXAEvents::OnCompetitorFinished.RemoveListener(self);
        result.error = "the race could not be initialised";
        engine::DestroyImmediate(countdown);
        engine::DestroyImmediate(managers);
        engine::DestroyImmediate(host);
        VOXACore::runtimeData = {};
        return result;
    }
    std::vector<engine::Ref<Competitor>> racers;
    if (EntityRuntimeSet* set = manager.Entities()) {
        int index = 0;
        for (const engine::Ref<VOXAEntity>& entry : set->Items()) {
            VOXAEntity* entity = entry.get();
            if (entity == nullptr || entity->IsVirtual() || entity->Competitor() == nullptr) {
                continue;
            }
            if (auto* driver = entity->gameObject().GetComponent<RouteTestDriver>()) {
                driver->Configure(RacerSeed(options.seed, index));
            }
            order[entity->Competitor()] = index;
            racers.emplace_back(entity->Competitor());
            ++index;
        }
    }

    manager.ShowCountdown();
    engine::Engine& running = engine::Engine::Instance();
    const int frameLimit = static_cast<int>(options.timeLimitSeconds / kFrameSeconds);
    while (result.frames < frameLimit && results.size() < racers.size()) {
        running.Step(kFrameSeconds);
        ++result.frames;
    }
    result.completed = results.size() == racers.size();
    // Racers still on track when the limit came, as they stand.
    for (std::size_t i = 0; i < racers.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!results.contains(index)) {
            if (const Competitor* competitor = racers[i].get()) {
                results[index] = Capture(*competitor, index, std::nullopt);
            }
        }
    }
    const float raceTime = manager.GetRaceTime();
    const std::string finalState = RaceManager::StateName(manager.CurrentState());

    std::vector<RacerResult> ranked;
    for (const auto& [index, racer] : results) {
        ranked.push_back(racer);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const RacerResult& a, const RacerResult& b) {
        return a.position != b.position ? a.position < b.position : a.order < b.order;
    });

    engine::Json sessionJson = engine::Json::object();
    sessionJson["id"] = session->ID();
    sessionJson["mode"] = options.mode == ModeType::KnockOut ? "knockout" : "campaign";
    sessionJson["level"] = options.level;
    sessionJson["track"] = trackName;
    sessionJson["laps"] = manager.Session() ? manager.Session()->lapCount : options.laps;
    sessionJson["racers"] = static_cast<int>(racers.size());
    sessionJson["seed"] = options.seed;
    sessionJson["state"] = finalState;
    sessionJson["completed"] = result.completed;
    sessionJson["raceTime"] = engine::JsonFloat(raceTime);
    engine::Json racersJson = engine::Json::array();
    for (const RacerResult& racer : ranked) {
        racersJson.push_back(ToJson(racer));
    }
    result.document = engine::Json::object();
    result.document["session"] = std::move(sessionJson);
    result.document["racers"] = std::move(racersJson);

    VOXAEvents::OnCompetitorFinished.RemoveListener(self);
    manager.DeInitializeRace();
    running.Step(kFrameSeconds);
    engine::DestroyImmediate(countdown);
    engine::DestroyImmediate(managers);
    engine::DestroyImmediate(host);
    VOXACore::runtimeData = {};
    result.ok = true;
    return result;
}

}  // namespace VOXA
