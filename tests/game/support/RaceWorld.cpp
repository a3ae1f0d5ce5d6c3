/*
 * Sets up and tears down the scene a race test runs in, and gives tests short ways to drive it and
 * read it back. Construction installs the recorders as the game's services; the destructor takes
 * them out again and restores the time scale. A test builds a session and a circuit, passes both
 * to Initialize, calls Start, then steps frames until its condition holds. The lookups read the
 * manager's live entity set on each call, so they follow racers as they come and go.
 */
#include "game/support/RaceWorld.h"

#include <stdexcept>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/support/RouteTestDriver.h"
#include "support/TestBody.h"
#include "support/TestVehicle.h"

namespace game_test {
namespace {

// Gives the initialiser list one object to build on: the race manager goes on it first, and the
// reward manager is then added through manager.gameObject().
engine::GameObject& ManagerObject() {
    return engine::GameObject::Create("RaceManager");
}

}  // namespace

// Members are built in the order the header declares them, not the order written here. log_ stands
// before manager there, so the log subscribes before the race manager exists; moving it below
// would change the order of lines in `events`.
RaceWorld::RaceWorld()
    : hub(kit.UseCodeHub()),
      input(engine::GameObject::Create("InputManager").AddComponent<VOXA::InputManager>()),
      log_(std::make_unique<VOXA::KitEventLog>([this](const std::string& line) {
          // Without the time stamp "[12.34] ".
          events.push_back(line.substr(line.find("] ") + 2));
      })),
      manager(ManagerObject().AddComponent<VOXA::RaceManager>()),
      rewards(manager.gameObject().AddComponent<VOXA::RaceRewardManager>()) {
    // The game's own services, with recorders in place of those the race tests read.
    VOXA::GameServices::Set services = GameServiceSet::Services();
    // The set gets the addresses of this object's own members, so it must not stay installed after
    // they are gone; the destructor uninstalls it first.
    services.analyticManager = &analytics;
    services.sdkManager = &sdk;
    services.gameService = &gameFlow;
    services.zebSceneManager = &popups;
    services.userInfo = &profile;
    services.notificationCenter = &bus;
    VOXA::GameServices::Install(services);
    audio.Install(hub);
    // Solid and ghosted racers on layers of their own, as in the game's settings.
    hub.generalSettings->vehicleLayerIndex.layerIndex = kVehicleLayer;
    hub.generalSettings->ghostLayerIndex.layerIndex = kGhostLayer;
}

// The log goes first, so nothing raised by the rest of the teardown reaches `events`. The time
// scale is set last, so it ends at 1 whatever Unpause leaves behind.
RaceWorld::~RaceWorld() {
    log_.reset();
    VOXA::GameServices::Uninstall();
    if (VOXA::PauseManager::IsPaused()) {
        if (VOXA::PauseManager* pause = VOXA::PauseManager::Instance()) {
            pause->Unpause();
        }
    }
    engine::Time::SetTimeScale(1.0f);
}

VOXA::Track& RaceWorld::Circuit(const VOXA::TestCircuitOptions& options) {
    return VOXA::TestCircuit::Build(options);
}

// With both spreads at zero the pace is exactly `kmh`, with or without a Configure call: 140 km/h
// is 38.9 m/s, or about 0.78 m in a 0.02 s step. Route and zone speed limits still apply.
engine::GameObject& RaceWorld::RiderTemplate(float kmh) {
    engine::GameObject& bike = engine::GameObject::CreateTemplate("TestRider");
    auto& driver = bike.AddComponent<game_test::RouteTestDriver>();
    driver.basePaceKmh = kmh;
    driver.paceSpread = 0.0f;
    driver.lapVariation = 0.0f;
    return bike;
}

engine::GameObject& RaceWorld::StandingTemplate() {
    engine::GameObject& bike = engine::GameObject::CreateTemplate("TestBike");
    bike.AddComponent<testing_support::TestVehicle>();
    bike.AddComponent<testing_support::TestBody>();
    // A look and a collider for the ghost and collision switches to act on. The collider is off:
    // the standing racers overlap on the grid and must not push each other about.
    engine::GameObject& body = engine::GameObject::CreateChild(bike, "Body");
    body.AddComponent<engine::BoxCollider>().SetEnabled(false);
    body.AddComponent<engine::MeshRenderer>();
    return bike;
}

// The player is the first entrant and the opponents follow, so 7 opponents give 8 entrants, all on
// the same template. Without a template each call creates a new rider template.
std::shared_ptr<VOXA::RaceSession> RaceWorld::Session(int opponents, int laps,
                                                      engine::GameObject* templateObject) {
    engine::GameObject& bike = templateObject ? *templateObject : RiderTemplate();
    auto session = std::make_shared<VOXA::RaceSession>();
    session->id.value = "test_session";
    session->raceType = std::make_shared<VOXA::RaceType>();
    session->lapCount = laps;
    session->playerGridStartMode = VOXA::SelectionMode::Selected;
    session->playerStartPosition = 1;
    session->track = std::make_shared<VOXA::TrackDefinition>();
    session->track->id.value = "test_track";
    VOXA::RaceEntrant player;
    player.prefab = VOXA::PrefabReference(bike);
    player.isPlayer = true;
    session->entrants.push_back(player);
    for (int i = 0; i < opponents; ++i) {
        VOXA::RaceEntrant opponent;
        opponent.prefab = VOXA::PrefabReference(bike);
        session->entrants.push_back(opponent);
    }
    return session;
}

// The shared selection and the track's definition are both filled in before InitializeRace, so
// code that reads them during initialisation finds this session.
void RaceWorld::Initialize(const std::shared_ptr<VOXA::RaceSession>& session, VOXA::Track& track) {
    VOXA::VOXACore::runtimeData.SelectedSession = session;
    // As the race screen does: the level's track carries the session's track item.
    track.definition = session->track;
    manager.InitializeRace(session, &track);
}

// Needs Initialize first. Two frames pass in here, 0.04 s, and none after the second StartRace, so
// the caller sees the race just as that call left it.
void RaceWorld::Start() {
    manager.ShowCountdown();
    Step();
    manager.StartRace();
    Step();
    manager.StartRace();
}

// The default limit of 100000 frames is 2000 s of simulated time.
bool RaceWorld::StepUntil(const std::function<bool()>& done, int maxFrames) {
    return kit.world.StepUntil(done, maxFrames, kStep);
}

bool RaceWorld::RunToFinish(int maxFrames) {
    return StepUntil(
        [&] {
            // Both must hold in the same check, the race state and the finish of all competitors,
            // so opponents still riding keep the frames going.
            return manager.CurrentState() == VOXA::RaceState::PostRace &&
                   manager.AllCompetitorsFinished();
        },
        maxFrames);
}

// Empty while the manager has no entity set; entries whose entity is gone are skipped. The
// pointers are plain ones, so fetch them again after racers may have been destroyed.
std::vector<VOXA::VOXAEntity*> RaceWorld::Racers() {
    std::vector<VOXA::VOXAEntity*> racers;
    if (VOXA::EntityRuntimeSet* set = manager.Entities()) {
        for (const auto& entry : set->Items()) {
            if (VOXA::VOXAEntity* entity = entry.get()) {
                racers.push_back(entity);
            }
        }
    }
    return racers;
}

int RaceWorld::RacerCount() {
    return static_cast<int>(Racers().size());
}

// Needs the exact object name. If two racers share it, the first in the set's order is returned;
// with no match the result is null.
VOXA::VOXAEntity* RaceWorld::Racer(const std::string& name) {
    for (VOXA::VOXAEntity* entity : Racers()) {
        if (entity->gameObject().name() == name) {
            return entity;
        }
    }
    return nullptr;
}

// Returns a reference, so a missing racer, or one without a competitor, throws with the name in
// the message instead of giving null.
VOXA::Competitor& RaceWorld::CompetitorOf(const std::string& name) {
    VOXA::VOXAEntity* entity = Racer(name);
    if (entity == nullptr || entity->Competitor() == nullptr) {
        throw std::runtime_error("no racer " + name);
    }
    return *entity->Competitor();
}

std::vector<std::string> RaceWorld::EventsNamed(std::initializer_list<std::string> names) const {
    std::vector<std::string> picked;
    for (const std::string& line : events) {
        for (const std::string& name : names) {
            // The name has to be a whole first word: "Lap" picks "Lap 2" but not "Laps 2". The
            // size test comes first, so the index is only read when the line is longer than the
            // name.
            if (line.rfind(name, 0) == 0 &&
                (line.size() == name.size() || line[name.size()] == ' ')) {
                picked.push_back(line);
                // A line is taken once, even if the same name is passed twice.
                break;
            }
        }
    }
    return picked;
}

// An unknown racer name gives -1 as well, the same as a racer without a "Body" child.
int RaceWorld::BodyLayer(const std::string& name) {
    VOXA::VOXAEntity* racer = Racer(name);
    engine::Transform* body = racer ? racer->transform().Find("Body") : nullptr;
    return body ? body->gameObject().layer() : -1;
}

// False for an unknown name too, so a false result alone does not show that the racer exists.
bool RaceWorld::LooksGhosted(const std::string& name) {
    VOXA::VOXAEntity* racer = Racer(name);
    return racer && VOXA::Helpers::RaceHelper::IsGhostedMesh(racer->gameObject());
}

}  // namespace game_test
