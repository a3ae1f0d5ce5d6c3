// The race replay's recording: the cost of one recorded physics step per racer (8 racers with a
// vehicle and a body; the aim is under 0.5 us), and the memory a recorded race holds: the
// headless runner's default race on physical bikes (level 1, the player and 7 AI riders, 3
// laps), recorded from the start to the player's finish (reported in MiB, reserved and in use;
// the aim is under 4 MiB).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "support/TestBody.h"
#include "support/TestVehicle.h"

namespace {

constexpr int kRacers = 8;
constexpr double kMiB = 1024.0 * 1024.0;

void BM_RecordStepPerRacer(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine engine;
    engine::GameObject& managerObject = engine::GameObject::Create("Recorders");
    VOXA::ReplayRecorder& recorder =
        managerObject.AddComponent<VOXA::RecorderManager>().ReplayRecorder();
    for (int i = 0; i < kRacers; ++i) {
        engine::GameObject& racer = engine::GameObject::Create("Racer " + std::to_string(i));
        racer.AddComponent<testing_support::TestVehicle>();
        racer.AddComponent<testing_support::TestBody>();
        recorder.AddRecordableObject(racer);
    }
    recorder.StartRecording();
    // A race's worth of frames at a time; emptying keeps the storage, as between races.
    constexpr int kFramesKept = 3 * 3000;
    int frames = 0;
    for (auto _ : state) {
        recorder.FixedUpdate();
        if (++frames == kFramesKept) {
            frames = 0;
            recorder.DeleteRecordedData();
            recorder.StartRecording();
        }
    }
    // Seconds per racer per step, printed with its SI prefix (n for nanoseconds).
    state.counters["s_per_racer_step"] = benchmark::Counter(
        kRacers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecordStepPerRacer);

void BM_RecordedThreeLapRaceMemory(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    double reserved = 0.0;
    double used = 0.0;
    double frames = 0.0;
    for (auto _ : state) {
        engine::Engine engine;
        engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
        // The level builder makes the level's road, as in the program.
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
        VOXA::HeadlessRaceOptions options;
        options.levelsFolder = BIKERACE_LEVELS_DIR;
        options.renderLevel = false;
        options.laps = 3;
        options.opponents = kRacers - 1;
        VOXA::HeadlessRace race;
        if (!race.Begin(options)) {
            state.SkipWithError(("the race could not be set up: " + race.error()).c_str());
            return;
        }
        const int limit = static_cast<int>(3600.0f / VOXA::HeadlessRace::kFrameSeconds);
        for (int frame = 0; frame < limit && !race.AllFinished(); ++frame) {
            engine.Step(VOXA::HeadlessRace::kFrameSeconds);
        }
        const VOXA::RecorderManager* manager = VOXA::RecorderManager::Instance();
        if (!race.AllFinished() || manager == nullptr) {
            state.SkipWithError("the race did not complete");
            return;
        }
        VOXA::ReplayRecorder& recorder =
            const_cast<VOXA::RecorderManager*>(manager)->ReplayRecorder();
        reserved = used = 0.0;
        for (const auto& recorded : recorder.RecordableObjects()) {
            reserved += recorded->FrameData().Capacity() * sizeof(VOXA::FrameData);
            used += recorded->FrameData().Count() * sizeof(VOXA::FrameData);
        }
        frames = recorder.GetTotalFrames() + 1;
        race.End();
        engine::Resources::Clear();
    }
    state.counters["MiB_reserved"] = benchmark::Counter(reserved / kMiB);
    state.counters["MiB_used"] = benchmark::Counter(used / kMiB);
    state.counters["frames_per_racer"] = benchmark::Counter(frames);
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(sizeof(VOXA::FrameData)));
}
BENCHMARK(BM_RecordedThreeLapRaceMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
