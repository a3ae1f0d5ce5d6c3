/*
 * Runs the game without a window, in fixed steps of a sixtieth of a second, and prints what came
 * of it. RunHeadless picks one kind of run from the options: a demo, a vehicle scene, the boot to
 * a screen, or otherwise the showcase race. The runs here each make their own Engine, seed the
 * shared random source and add a render system before they build their content, and they read
 * their figures while that engine is still alive.
 */
#include <cstdio>
#include <string>

#include "app/Runners.h"
#include "app/ScreenRoute.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "game/Art/PackageScenes.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/GamePlay/DetachableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/TrailerController.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Scenes/SdkStartup/SdkStartup.h"

namespace app {

// The showcase's race on the virtual clock, as fast as the machine allows, with the null
// renderer; the same seed gives the same summary.
namespace {

// A vehicle package scene on the virtual clock: what happened to the bike, printed at the end.
int RunPackageSceneHeadless(const CommandLine& options) {
    engine::Engine engine;
    engine::Random::Shared().InitState(options.seed);
    engine.AddSystem(std::make_unique<engine::RenderSystem>());
    // Needs options.scene to hold a known name, as both dereferences go untested: RunHeadless
    // checks that it is set and ParseCommandLine that it is known.
    game::PackageSceneDirector& director =
        game::BuildPackageScene(*game::PackageSceneNamed(*options.scene));
    engine.Step(1.0 / 60.0, options.FramesOr(600));
    const game::PackageSceneParts& parts = director.parts;
    const Mek::BikeController* bike = parts.bike.get();
    // The line is put together by several printf calls and closed by the newline at the end. A
    // fairing or trailer that the scene lacks is left out, while a missing bike shows as zeros.
    std::printf(
        "headless: scene %s, %d frames (%.2f s): bike at %.1f m/s, x %.1f z %.1f m, heading %.0f",
        options.scene->c_str(), engine::Time::frameCount(), engine::Time::time(),
        bike ? bike->CurrentSpeed() : 0.0f, bike ? bike->transform().position().x : 0.0f,
        bike ? bike->transform().position().z : 0.0f,
        bike ? engine::Quat::EulerAngles(bike->transform().rotation()).y : 0.0f);
    if (bike != nullptr) {
        std::printf(", engine health %.0f%%%s", bike->EngineHealth() * 100.0f,
                    bike->InCrash() ? ", crashed" : "");
        for (const engine::Ref<Mek::Wheel>& wheel : bike->Wheels) {
            if (wheel) {
                std::printf(", %s %.0f%%", wheel->gameObject().name().c_str(),
                            wheel->HealthPercent() * 100.0f);
            }
        }
    }
    if (const Mek::DetachableObject* fairing = parts.fairing.get()) {
        // Detached is asked before loose, so a fairing that reports both is printed as torn off.
        std::printf(", fairing %s", fairing->IsDetached() ? "torn off"
                                    : fairing->IsLoose()  ? "loose"
                                                          : "attached");
    }
    if (const Mek::TrailerController* trailer = parts.trailer.get()) {
        std::printf(", trailer %s at z %.1f m", trailer->ConnectedToCar() ? "hitched" : "parked",
                    trailer->transform().position().z);
    }
    std::printf("\n");
    return 0;
}

// The game's boot on the virtual clock, on to the --screen asked, then the frames; prints what
// stands at the end.
int RunHeadlessBoot(const CommandLine& options) {
    engine::Engine engine;
    engine::Random::Shared().InitState(options.seed);
    engine.AddSystem(std::make_unique<engine::RenderSystem>());
    // StepToScreen follows the route that BootGame hands back; its limit of 3600 frames is one
    // minute of game time.
    const bool arrived = StepToScreen(engine, BootGame(options, false));
    // Taken before the further frames, since frameCount goes on counting: with the default of 60,
    // an arrival at frame 900 ends at 960.
    const int reachedAt = engine::Time::frameCount();
    engine.Step(1.0 / 60.0, options.FramesOr(60));
    std::printf("headless: boot %s %s at frame %d; after %d frames (%.2f s) showing %s\n",
                arrived ? "reached" : "did not reach", options.screen->c_str(), reachedAt,
                engine::Time::frameCount(), engine::Time::time(), ScreenRoute::Showing().c_str());
    // A screen not reached in time still gets its frames and its printed line; the exit code is
    // then 1.
    return arrived ? 0 : 1;
}

}  // namespace

// The first match wins, so --demo given with --scene, which the parser lets through, runs the
// demo. The special runs return before the Engine below is made, because each one makes its own.
int RunHeadless(const CommandLine& options) {
    if (options.demo) {
        return RunHeadlessDemo(options);
    }
    if (options.kitDemo) {
        return RunHeadlessKitDemo(options);
    }
    if (options.scene) {
        return RunPackageSceneHeadless(options);
    }
    if (options.screen) {
        return RunHeadlessBoot(options);
    }
    engine::Engine engine;
    engine::Random::Shared().InitState(options.seed);
    auto& render = engine.AddSystem(std::make_unique<engine::RenderSystem>());
    const game::ShowcaseRace& show = BuildShowcase(options, options.ride);
    // The SDK and the game's services, with nobody at the screen.
    SdkStartup::Start({.interactive = false});
    constexpr double frameSeconds = 1.0 / 60.0;
    engine.Step(frameSeconds, options.FramesOr(600));
    const VOXA::RaceManager* manager = show.race().Manager();
    // Asked after the frames have run; without a manager there is no race to sum up, so the race's
    // own error text is printed instead.
    if (manager == nullptr) {
        std::fprintf(stderr, "bikerace: %s\n", show.race().error().c_str());
        return 1;
    }
    const VOXA::Competitor* leader = manager->GetCompetitorInPosition(1);
    std::string lap = "-";
    if (leader != nullptr) {
        // CurrentLap is capped at the total, so a leader counted on lap 4 of 3 prints as 3/3.
        lap = std::to_string(std::min(leader->CurrentLap, leader->TotalLaps)) + "/" +
              std::to_string(leader->TotalLaps);
    }
    const engine::RenderStats& stats = render.lastFrameStats();
    const VOXA::RaceSession* session = manager->Session();
    // Drift is taken from the command line and knockout from the race's session; with no session,
    // or another mode type, the line says campaign.
    const char* mode = options.drift                                              ? "drift"
                       : session && session->modeType == VOXA::ModeType::KnockOut ? "knockout"
                                                                                  : "campaign";
    std::printf(
        "headless: %d frames (%.2f s, seed %u) on %s: %s, %d racers, leader %s on lap %s at %.0f "
        "m, "
        "%d finished; null renderer drew %d of %d renderers, %d draws; a %s race\n",
        engine::Time::frameCount(), engine::Time::time(), options.seed,
        show.race().TrackName().c_str(),
        VOXA::RaceManager::StateName(manager->CurrentState()).c_str(), show.racerCount(),
        leader ? leader->gameObject().name().c_str() : "none", lap.c_str(),
        leader ? leader->DistanceTravelled : 0.0f, show.race().FinishedCount(),
        stats.visibleRenderers, render.rendererCount(), stats.drawCalls, mode);
    return 0;
}

}  // namespace app
