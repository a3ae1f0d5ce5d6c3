#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/OffscreenTarget.h"
#include "app/Runners.h"
#include "app/ScreenRoute.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "game/Art/GameSounds.h"
#include "game/Art/PackageScenes.h"
#include "game/Art/ShowcaseRace.h"

namespace app {

// N frames on the virtual clock (so the same options give the same picture), drawn into an
// offscreen framebuffer of the asked size, the last one written as a PNG.
int RunScreenshot(const CommandLine& options) {
    // The window (and its GL context) outlives the engine below.
    std::optional<OffscreenTarget> target = OpenOffscreenTarget(options);
    if (!target) {
        return 1;
    }
    std::unique_ptr<engine::RenderBackend> backend = std::move(target->backend);
    int written = 1;
    bool arrived = true;
    {
        engine::Engine engine;
        engine::Random::Shared().InitState(options.seed);
        engine::Screen::SetResolution(options.width, options.height, false);
        auto& render = engine.AddSystem(std::make_unique<engine::RenderSystem>(std::move(backend)));
        if (options.scene) {
            game::BuildPackageScene(*game::PackageSceneNamed(*options.scene));
        } else if (options.demo) {
            BuildDemo();
        } else if (options.screen) {
            game::GameSounds::Install(BIKERACE_SOUNDS_DIR);
            // Whatever the way there reaches is drawn; what stopped it is told, and the exit
            // status says so.
            arrived = StepToScreen(engine, BootGame(options, false));
        } else {
            // The race's sounds run as in the window, on the silent device, so that the picture
            // shows what the window shows (the music's toast among it).
            game::GameSounds::Install(BIKERACE_SOUNDS_DIR);
            BuildShowcase(options, options.ride);
        }
        const int frames = std::max(1, options.FramesOr(60));
        engine.Step(1.0 / 60.0, frames);
        render.backend().Finish();
        engine::PixelBuffer image;
        if (!render.backend().ReadScreenPixels(image.pixels, image.width, image.height)) {
            std::fprintf(stderr, "bikerace: could not read the rendered pixels back\n");
        } else if (engine::WritePng(*options.screenshot, image)) {
            std::printf("screenshot: wrote %s (%dx%d, %d frames, %d draws)\n",
                        options.screenshot->c_str(), image.width, image.height, frames,
                        render.lastFrameStats().drawCalls);
            written = 0;
        } else {
            std::fprintf(stderr, "bikerace: could not write %s\n", options.screenshot->c_str());
        }
    }
    return written != 0 ? written : (arrived ? 0 : 3);
}

}  // namespace app
