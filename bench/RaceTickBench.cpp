// One fixed step of a running race per frame: every racer's test driver, checkpoint probe,
// competitor record and lap tracker, the wrong-way tracker, the positions (ten times a second)
// and the race clocks; with 8 and with 20 racers. Reports nanoseconds per racer per step.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/support/RouteTestDriver.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/TestCircuit.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RacePositioningSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace {

// A race of `racers` riding a round circuit, started and settled into racing.
class BenchRace {
public:
    explicit BenchRace(int racers) {
        engine::Log::SetEnabled(false);
        auto hub = std::make_shared<VOXA::VOXACore>();
        hub->generalSettings = std::make_shared<VOXA::VOXAGeneralSettings>();
        hub->generalSettings->entitySet = std::make_shared<VOXA::EntityRuntimeSet>();
        hub->raceSettings = std::make_shared<VOXA::VOXARaceSettings>();
        hub->aiSettings = std::make_shared<VOXA::VOXAAISettings>();
        hub->uiSettings = std::make_shared<VOXA::VOXAUISettings>();
        VOXA::VOXACore::SetInstance(hub);

        VOXA::TestCircuitOptions options;
        options.gridSlots = racers;
        options.radius = 400.0f;
        options.checkpoints = 12;
        options.aiNodes = 96;
        VOXA::Track& track = VOXA::TestCircuit::Build(options);
        engine::GameObject& bike = engine::GameObject::CreateTemplate("BenchRider");
        bike.AddComponent<game_test::RouteTestDriver>();

        auto session = std::make_shared<VOXA::RaceSession>();
        session->raceType = std::make_shared<VOXA::RaceType>();
        session->lapCount = 1000;  // never over while measured
        session->playerGridStartMode = VOXA::SelectionMode::Selected;
        for (int i = 0; i < racers; ++i) {
            VOXA::RaceEntrant entrant;
            entrant.prefab = VOXA::PrefabReference(bike);
            entrant.isPlayer = i == 0;
            session->entrants.push_back(entrant);
        }
        VOXA::VOXACore::runtimeData.SelectedSession = session;
        manager = &engine::GameObject::Create("RaceManager").AddComponent<VOXA::RaceManager>();
        manager->InitializeRace(session, &track);
        int index = 0;
        for (const auto& entry : hub->generalSettings->entitySet->Items()) {
            entry->gameObject().GetComponent<game_test::RouteTestDriver>()->Configure(
                VOXA::HeadlessRace::RacerSeed(1, index++));
        }
        manager->ShowCountdown();
        engine.Step(0.02);
        manager->StartRace();
        engine.Step(0.02);
        manager->StartRace();
        engine.Step(0.02, 500);  // up to speed and spread out
    }
    ~BenchRace() {
        VOXA::VOXACore::runtimeData = {};
        VOXA::VOXACore::SetInstance(nullptr);
    }

    engine::Engine engine;
    VOXA::RaceManager* manager = nullptr;
};

void BM_RaceTick(benchmark::State& state) {
    const int racers = static_cast<int>(state.range(0));
    BenchRace race(racers);
    for (auto _ : state) {
        race.engine.Step(0.02);  // one fixed step and one frame
    }
    if (race.manager->CurrentState() != VOXA::RaceState::Racing) {
        state.SkipWithError("the race did not stay in the racing state");
    }
    state.SetItemsProcessed(state.iterations() * racers);
    state.counters["ns_per_racer_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * racers,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaceTick)->Arg(8)->Arg(20)->Unit(benchmark::kMicrosecond);

// One ranking of the field alone (done ten times a second and at every finish).
void BM_UpdatePositions(benchmark::State& state) {
    const int racers = static_cast<int>(state.range(0));
    BenchRace race(racers);
    VOXA::RacePositioningSystem& positioning = *race.manager->PositioningSystem();
    for (auto _ : state) {
        positioning.UpdatePositions();
    }
    state.counters["ns_per_racer"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * racers,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdatePositions)->Arg(8)->Arg(20);

}  // namespace
