#pragma once
// A race scene for tests in one line: the kit world with a settings hub made in code, the race
// manager and reward manager on one object, every outside call recorded (RaceRecorders), and
// every kit event written to `events` as it is raised. Circuits, racer templates and sessions
// are made in code; frames are physics steps of 0.02 s.
//   RaceWorld race;
//   auto session = race.Session(7, 3);           // the player and 7 riders, 3 laps
//   race.Initialize(session, race.Circuit());
//   race.Start();                                // ShowCountdown and both start calls
//   race.StepUntil([&] { return race.manager.AllCompetitorsFinished(); });
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/KitEventLog.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/TestCircuit.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceRewardManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/support/KitAudio.h"
#include "game/support/RaceRecorders.h"
#include "support/KitWorld.h"

namespace game_test {

class RaceWorld {
public:
    static constexpr double kStep = 0.02;
    static constexpr int kVehicleLayer = 8;
    static constexpr int kGhostLayer = 10;

    RaceWorld();
    ~RaceWorld();
    RaceWorld(const RaceWorld&) = delete;
    RaceWorld& operator=(const RaceWorld&) = delete;

    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;

    RecordingAnalytics analytics;
    RecordingSDK sdk;
    FakeGameFlow gameFlow;
    RecordingPopups popups;
    FakeProfile profile;
    RecordingBus bus;
    // The kit's input manager (its modes follow the race state).
    VOXA::InputManager& input;
    RecordingCamera camera;
    KitAudio audio;

    // Every kit event as "Name args", in the order raised (the log listens before any race
    // part, so a lap event is written before what its handlers do).
    std::vector<std::string> events;

private:
    std::unique_ptr<VOXA::KitEventLog> log_;

public:
    VOXA::RaceManager& manager;
    VOXA::RaceRewardManager& rewards;

    // A round circuit (see TestCircuit).
    VOXA::Track& Circuit(const VOXA::TestCircuitOptions& options = {});
    // A racer template that rides the route (a RouteTestDriver with pace `kmh`, no spread).
    engine::GameObject& RiderTemplate(float kmh = 140.0f);
    // A racer template that stays where it is put: TestVehicle and TestBody, with a child
    // "Body" holding a renderer and a (switched off) box collider.
    engine::GameObject& StandingTemplate();

    // The player and `opponents` riders on the template (the rider template by default), a
    // default lap-based rule set, a session and a track definition with IDs.
    std::shared_ptr<VOXA::RaceSession> Session(int opponents, int laps,
                                               engine::GameObject* templateObject = nullptr);
    // Puts the session into the shared selection, gives the track the session's track item and
    // initialises the race with them.
    void Initialize(const std::shared_ptr<VOXA::RaceSession>& session, VOXA::Track& track);
    // ShowCountdown, then both start calls of the countdown (with a frame before each, so the
    // positions are ranked as they are in a played countdown).
    void Start();

    void Step(int frames = 1) { kit.world.Step(frames, kStep); }
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 100000);
    bool RunToFinish(int maxFrames = 100000);

    VOXA::VOXAEntity* Racer(const std::string& name);
    VOXA::Competitor& CompetitorOf(const std::string& name);
    std::vector<VOXA::VOXAEntity*> Racers();
    int RacerCount();
    // The layer of the racer's "Body" collider (-1 without one) and whether it looks ghosted.
    int BodyLayer(const std::string& name);
    bool LooksGhosted(const std::string& name);

    // The events whose name starts with one of the prefixes, in order.
    std::vector<std::string> EventsNamed(std::initializer_list<std::string> names) const;
    void ClearEvents() { events.clear(); }
};

}  // namespace game_test
