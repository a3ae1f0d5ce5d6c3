/*
 * Works the racing kit's demo hub by code in place of a player, to check that its screens open and
 * to take pictures of them. The two-argument BuildKitDemo sets up the managers and the hub;
 * TourScreens then opens and leaves every entry, and QuickRace goes on from the hub to a started
 * race. The headless run does both and prints a report, while the screenshot run does the tour
 * alone and saves an image of each screen. Screens change over frames, so each action is followed
 * by some steps before its result is read.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/OffscreenTarget.h"
#include "app/Runners.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "game/Art/KitDemo.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/InitializationLoader.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceSettingsScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TrackSelectScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleSelectScreen.h"

namespace app {
namespace {

using Step = std::function<void(int frames)>;

// "none" covers both no open screen and a screen without an ID.
std::string ScreenName(const game::KitDemo& demo) {
    const VOXA::UIScreen* screen = demo.OpenScreen();
    return screen && screen->ID() ? screen->ID()->name : std::string("none");
}

// Every entry of the hub opened and left again, as a player does with Enter and Escape; each
// line says what opened and where Back went. `shot` is told every screen shown.
bool TourScreens(game::KitDemo& demo, const Step& step, std::vector<std::string>& lines,
                 const std::function<void(const std::string&)>& shot) {
    // Screens are judged by name. A mismatch only clears `ok` and the tour goes on, so `lines`
    // still tells of every entry.
    bool ok = ScreenName(demo) == demo.Hub()->name;
    lines.push_back("hub " + ScreenName(demo));
    shot("hub");
    for (const std::string& id : game::KitDemo::DemoIds()) {
        demo.Open(id);
        step(30);
        const std::string opened = ScreenName(demo);
        shot(id);
        demo.Back();
        step(10);
        const std::string back = ScreenName(demo);
        ok = ok && opened == demo.ScreenOf(id)->name && back == demo.Hub()->name;
        lines.push_back(id + " opened " + opened + ", back to " + back);
    }
    return ok;
}

// The quick race as the player makes it: the first track, the first bike and its first
// colour, the race settings as they open, then the start.
bool QuickRace(game::KitDemo& demo, const Step& step, std::vector<std::string>& lines) {
    demo.Open(game::KitDemo::kQuickRace);
    step(10);
    // dynamic_cast gives null both when no screen is open and when a different one is, so this
    // also checks that the action before it led to the right screen.
    auto* tracks = dynamic_cast<VOXA::TrackSelectScreen*>(demo.OpenScreen());
    if (tracks == nullptr) {
        lines.push_back("quick race: no track screen");
        return false;
    }
    tracks->Select();
    step(10);
    auto* bikes = dynamic_cast<VOXA::VehicleSelectScreen*>(demo.OpenScreen());
    if (bikes == nullptr) {
        lines.push_back("quick race: no bike screen");
        return false;
    }
    bikes->Select();
    step(10);
    // The colour choice is a second stage of the same screen, so `bikes` is used again, and
    // another Select is sent only when that stage is on.
    if (bikes->InColorSelect()) {
        bikes->Select();
        step(10);
    }
    auto* settings = dynamic_cast<VOXA::RaceSettingsScreen*>(demo.OpenScreen());
    if (settings == nullptr) {
        lines.push_back("quick race: no race settings screen");
        return false;
    }
    settings->StartSession();
    step(5);
    return demo.Race() != nullptr;
}

// Only the level and the seed come from the command line; fields not set here keep the defaults of
// ShowcaseOptions. A player who rides also gets the manual gearbox.
game::ShowcaseOptions RaceOptions(const CommandLine& options, bool playerRides) {
    game::ShowcaseOptions race;
    race.level = options.level;
    race.seed = options.seed;
    race.playerRides = playerRides;
    race.manualGearbox = playerRides;
    return race;
}

void BuildKitDemo(const CommandLine& options, bool playerRides) {
    engine::Log::SetSink([](engine::LogType type, std::string_view message) {
        if (type != engine::LogType::Log) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        }
    });
    // The kit's persistent managers (its save among them), keeping this run's screen size.
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const bool fullScreen = engine::Screen::fullScreen();
    // The size has to be read before this call and set again after it, as the stored save can
    // change it in between.
    VOXA::InitializationLoader::Execute();
    engine::Screen::SetResolution(width, height, fullScreen);
    game::KitDemo::Build(RaceOptions(options, playerRides));
    // Done only after Build, so that its warnings still reach stderr. From here on the logger is
    // off, and the runs report failures with their own prints.
    engine::Log::SetSink({});
    engine::Log::SetEnabled(false);
}

}  // namespace

// In a window the player rides the quick race.
void BuildKitDemo(const CommandLine& options) {
    BuildKitDemo(options, true);
}

int RunHeadlessKitDemo(const CommandLine& options) {
    engine::Engine engine;
    engine::Random::Shared().InitState(options.seed);
    engine.AddSystem(std::make_unique<engine::RenderSystem>());
    BuildKitDemo(options, options.ride);
    game::KitDemo* demo = engine::FindObjectOfType<game::KitDemo>();
    const Step step = [&](int frames) { engine.Step(1.0 / 60.0, frames); };
    step(10);
    std::vector<std::string> lines;
    // The short circuits keep a missing demo from being dereferenced and skip the race when the
    // tour failed. The frames below run either way.
    bool ok = demo != nullptr && TourScreens(*demo, step, lines, [](const std::string&) {});
    ok = ok && QuickRace(*demo, step, lines);
    step(options.FramesOr(600));
    const VOXA::RaceManager* race = VOXA::RaceManager::Instance();
    const VOXA::RaceSession* session = demo ? demo->StartedSession().get() : nullptr;
    std::string rewards;
    if (session != nullptr) {
        // Currencies are joined by slashes: 300 and 200 give "300/200".
        for (const VOXA::RaceReward& reward : session->raceRewards) {
            rewards += (rewards.empty() ? "" : "/") + std::to_string(reward.currency);
        }
    }
    std::printf("kit demo: %s\n", ok ? "every screen opened and went back" : "FAILED");
    for (const std::string& line : lines) {
        std::printf("  %s\n", line.c_str());
    }
    std::printf("  quick race: %s, %d laps, %d opponents, rewards %s, after %d frames %s\n",
                race ? "raced" : "not raced", session ? session->lapCount : 0,
                session ? session->opponentCount : 0, rewards.empty() ? "none" : rewards.c_str(),
                engine::Time::frameCount(),
                race ? VOXA::RaceManager::StateName(race->CurrentState()).c_str() : "-");
    // Groups as (ok && race != nullptr) ? 0 : 1, so a race manager has to exist at the end as
    // well.
    return ok && race != nullptr ? 0 : 1;
}

// The hub and every screen it opens in one run: FILE is the hub, FILE-<entry>.png each screen.
int RunKitDemoScreenshot(const CommandLine& options) {
    // The window (and its GL context) outlives the engine below.
    std::optional<OffscreenTarget> target = OpenOffscreenTarget(options);
    if (!target) {
        return 1;
    }
    // The backend moves on into the RenderSystem, which goes with the engine at the end of the
    // inner block, before `target` does.
    std::unique_ptr<engine::RenderBackend> backend = std::move(target->backend);
    int failed = 0;
    {
        engine::Engine engine;
        engine::Random::Shared().InitState(options.seed);
        // Set before BuildKitDemo, which puts back the size it finds.
        engine::Screen::SetResolution(options.width, options.height, false);
        auto& render = engine.AddSystem(std::make_unique<engine::RenderSystem>(std::move(backend)));
        BuildKitDemo(options, options.ride);
        game::KitDemo* demo = engine::FindObjectOfType<game::KitDemo>();
        const Step step = [&](int frames) { engine.Step(1.0 / 60.0, frames); };
        // The parser accepts --frames 0, so at least one frame is forced here: the first shot
        // needs something drawn.
        step(std::max(1, options.FramesOr(30)));
        const std::string& file = *options.screenshot;
        // "kit.png" gives the stem "kit", so an entry called "garage" would go to "kit-garage.png"
        // while the hub keeps the name given.
        const std::string stem =
            file.size() > 4 && file.ends_with(".png") ? file.substr(0, file.size() - 4) : file;
        auto shot = [&](const std::string& name) {
            render.backend().Finish();
            engine::PixelBuffer image;
            const std::string path = name == "hub" ? file : stem + "-" + name + ".png";
            // The file is written only if the pixels could be read. A failure is counted rather
            // than returned, so the remaining screens are still tried.
            if (render.backend().ReadScreenPixels(image.pixels, image.width, image.height) &&
                engine::WritePng(path, image)) {
                std::printf("screenshot: wrote %s (%dx%d)\n", path.c_str(), image.width,
                            image.height);
            } else {
                std::fprintf(stderr, "bikerace: could not write %s\n", path.c_str());
                ++failed;
            }
        };
        std::vector<std::string> lines;
        if (demo == nullptr || !TourScreens(*demo, step, lines, shot)) {
            std::fprintf(stderr, "bikerace: the kit demo's screens did not all open\n");
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace app
