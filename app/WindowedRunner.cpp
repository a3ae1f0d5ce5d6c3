#include <cstdio>
#include <string>

#include "app/Runners.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/Art/GameSounds.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Scenes/SdkStartup/SdkStartup.h"

namespace app {

int RunWindowed(const CommandLine& options) {
    engine::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.gles = options.gles;
    std::string why;
    // The window (and its GL context) outlives the engine, whose renderer uses the context.
    auto window = engine::Window::Open(settings, &why);
    if (!window) {
        std::printf("bikerace: no window (%s); running the headless runner\n", why.c_str());
        return RunHeadless(options);
    }
    auto backend = engine::CreateGlRenderBackend({}, &why);
    if (!backend) {
        std::printf("bikerace: OpenGL is not usable (%s); running the headless runner\n",
                    why.c_str());
        window.reset();
        return RunHeadless(options);
    }
    engine::EngineSettings engineSettings;
    engineSettings.clock = std::make_shared<engine::RealClock>();
    engine::Engine engine(engineSettings);
    engine::Random::Shared().InitState(options.seed);
    auto& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
    // Real touches always arrive as fingers; the mouse only when asked.
    input.SetMouseEmulatesTouch(options.mouseTouch);
    auto& render = engine.AddSystem(std::make_unique<engine::RenderSystem>(std::move(backend)));
    // The sound card, or (said once) silence.
    engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioSystem::OpenDevice()));
    game::GameSounds::Install(BIKERACE_SOUNDS_DIR);
    // In a window the player rides.
    if (options.demo) {
        BuildDemo();
    } else if (options.kitDemo) {
        BuildKitDemo(options);
    } else if (options.StartsRace()) {
        // A race asked for on the command line, straight away (for development).
        BuildShowcase(options, true);
        // The SDK and the game's services for the run; the player answers consent and closes ads.
        SdkStartup::Start({.interactive = true});
    } else {
        // The game: the loading screen, then the menus (and, with --screen, on to that one).
        BootGame(options, true);
    }

    engine::FramePacer pacer(engine::Application::targetFrameRate());
    const int limit = options.FramesOr(-1);
    int frames = 0;
    int framesThisSecond = 0;
    double secondStarted = engine.clock().Seconds();
    while (window->PumpEvents() && !engine::Application::quitRequested() &&
           (limit < 0 || frames < limit)) {
        pacer.SetTargetFrameRate(engine::Application::targetFrameRate());
        engine.Frame();
        window->SwapBuffers();
        ++frames;
        ++framesThisSecond;
        const double now = engine.clock().Seconds();
        if (now - secondStarted >= 1.0) {
            const engine::RenderStats& stats = render.lastFrameStats();
            const char* keys = options.demo ? " draws (WASD: walk or ride, F: get on or off, C: "
                                              "camera, F3: restart, -/=: time scale)"
                               : options.StartsRace()
                                   ? " draws (C: camera, -/=: rider, `: console, Esc: pause)"
                                   : " draws";
            window->SetTitle("Bike Race - " + std::to_string(framesThisSecond) + " fps, " +
                             std::to_string(stats.drawCalls) + keys);
            framesThisSecond = 0;
            secondStarted = now;
        }
        pacer.Wait();
    }
    engine.SendApplicationQuit();
    std::printf("bikerace: %d frames in a window (%s)\n", frames, window->driverName().c_str());
    return 0;
}

}  // namespace app
