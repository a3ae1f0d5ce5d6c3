// One bike's own physics step: the controller (measurement, engine, gearbox, brakes, steering,
// lean) and its two wheels, on scripted physics parts so that no physics world is stepped. The
// bike rides a weaving line at speed, so gear choice, steering and lean all do work.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Library/Torvel/Scripts/Balance/BikeSetup.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/support/ScriptedParts.h"

namespace {

void BM_BikeComponentsStep(benchmark::State& state) {
    engine::Engine engine;
    engine::Log::SetEnabled(false);
    engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
    const std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup("torvel_700");
    if (!setup) {
        state.SkipWithError("no bike set-up");
        return;
    }
    Mek::BikeController& bike = Mek::BikeBuilder::Spawn(*setup, torvel_test::ScriptedPhysics(),
                                                        {0, 0, 0}, engine::Quat::Identity);
    auto& driver = bike.gameObject().AddComponent<torvel_test::Driver>();
    bike.CarControl.Reset(&driver);
    auto* body = bike.GetComponent<torvel_test::ScriptedBody>();
    Mek::Wheel* front = bike.FrontWheel();
    Mek::Wheel* rear = bike.RearWheel();
    auto* frontCollider = front->GetComponent<torvel_test::ScriptedWheel>();
    auto* rearCollider = rear->GetComponent<torvel_test::ScriptedWheel>();
    engine.Step(0.02);  // wakes everything; the frame's delta is the fixed step from here on

    driver.throttle = 1.0f;
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.02f;
        driver.steer = 0.5f * std::sin(t * 0.7f);
        const float speed = 20.0f + 10.0f * std::sin(t * 0.1f);
        body->v = {0.0f, 0.0f, speed};
        const float rpm = speed / (2.0f * 3.14159f * 0.31f) * 60.0f;
        frontCollider->spin = rpm;
        rearCollider->spin = rpm * 1.02f;
        rearCollider->hit.forwardSlip = 0.02f;
        bike.FixedUpdate();
        front->FixedUpdate();
        rear->FixedUpdate();
        benchmark::DoNotOptimize(bike.EngineRPM());
    }
    state.counters["us_per_bike_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BikeComponentsStep);

}  // namespace
