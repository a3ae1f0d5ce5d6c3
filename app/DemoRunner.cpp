/*
 * Builds the vehicle package's demo as a scene and runs it without a window, ending in one line of
 * figures. RunHeadlessDemo seeds the shared random source and adds the render system before
 * BuildDemo loads the scene, then finds the scene's object, steps the clock and reads the racers'
 * progress from it.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/Runners.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "game/Library/Torvel/Scripts/AI/AIPath.h"
#include "game/Library/Torvel/Scripts/AI/DriftAIControl.h"
#include "game/Library/Torvel/Scripts/AI/RaceAIControl.h"
#include "game/Library/Torvel/Scripts/Demo/DemoScene.h"
#include "game/Library/Torvel/Scripts/Demo/SimpleCharacterController.h"

namespace app {

void BuildDemo() {
    engine::Log::SetSink([](engine::LogType type, std::string_view message) {
        if (type != engine::LogType::Log) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        }
    });
    // Loaded as a scene of its own, so that the demo's restart key reloads it.
    Mek::DemoScene::Register();
    // Loading goes by name, so Register has to come first.
    engine::SceneManager::LoadScene(Mek::DemoScene::SceneName);
    engine::Log::SetSink({});
}

int RunHeadlessDemo(const CommandLine& options) {
    engine::Engine engine;
    engine::Random::Shared().InitState(options.seed);
    engine.AddSystem(std::make_unique<engine::RenderSystem>());
    BuildDemo();
    const Mek::DemoScene* demo = engine::FindObjectOfType<Mek::DemoScene>();
    constexpr double frameSeconds = 1.0 / 60.0;
    engine.Step(frameSeconds, options.FramesOr(600));
    if (demo == nullptr || !demo->Path) {
        std::fprintf(stderr, "bikerace: the demo scene was not built\n");
        return 1;
    }
    const float length = demo->Path->Length();
    // `first` keeps this starting zero out of the comparison, where it would beat real progress:
    // laps of 1.5 and 0.8 have to give 0.8.
    float fewestLaps = 0.0f;
    bool first = true;
    for (const auto& racer : demo->Racers) {
        if (racer) {
            // Progress of 450 m on a 300 m loop is 1.5 laps; the floor of 1 m keeps a path of no
            // length from dividing by zero.
            const float laps = racer->ProgressDistance / std::max(length, 1.0f);
            fewestLaps = first ? laps : std::min(fewestLaps, laps);
            first = false;
        }
    }
    std::printf(
        "headless demo: %d frames (%.2f s, seed %u), %zu racers on a %.0f m loop, the slowest "
        "%.2f laps on; pursuer %s, character %s\n",
        engine::Time::frameCount(), engine::Time::time(), options.seed, demo->Racers.size(), length,
        fewestLaps, demo->Pursuer && demo->Pursuer->InPursuit ? "in pursuit" : "idle",
        demo->Character && demo->Character->gameObject().activeSelf() ? "walking" : "riding");
    return 0;
}

}  // namespace app
