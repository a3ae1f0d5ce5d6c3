#pragma once
// The ways the program runs: headless on the virtual clock with the null renderer; in a window on
// the real clock with OpenGL; rendering a screenshot into a hidden window on the virtual clock; or
// one whole race of the race core, headless. Each returns the process's exit code.
#include "app/CommandLine.h"
#include "game/Art/ShowcaseRace.h"

namespace engine {
class Engine;
}

namespace app {

class ScreenRoute;

// The game's boot in the active scene (the first scene with the navigation manager, which opens
// the top overlay and the loading screen); with --screen also the route to that screen, which it
// returns. `interactive`: a window, whose player answers the consent dialog and closes ads.
ScreenRoute* BootGame(const CommandLine& options, bool interactive);
// Frames until the route's screen stands (at most a minute of game time); true at once without
// a route. False, with the screen reached told on stderr, when it does not arrive.
bool StepToScreen(engine::Engine& engine, const ScreenRoute* route);

// The showcase's race as the options ask (level, seed, laps and opponents), built in the active
// scene: set-up problems are logged, then the log is switched off (the race's state lines would
// drown a terminal). With `playerRides` the player rides a physical bike with a manual gearbox.
game::ShowcaseRace& BuildShowcase(const CommandLine& options, bool playerRides = false);

// The vehicle package's demo scene, built in the active scene; set-up problems are logged.
void BuildDemo();
// The demo scene on the virtual clock with the null renderer, its state printed at the end.
int RunHeadlessDemo(const CommandLine& options);

// The racing kit's demo hub, built in the active scene; in a window, headless (every screen of
// the hub opened and left, then a quick race, its state printed) or as screenshots.
void BuildKitDemo(const CommandLine& options);
int RunHeadlessKitDemo(const CommandLine& options);
int RunKitDemoScreenshot(const CommandLine& options);

int RunHeadless(const CommandLine& options);
int RunWindowed(const CommandLine& options);
int RunScreenshot(const CommandLine& options);
// One whole race of the race core, headless, its result printed as JSON.
int RunHeadlessRace(const CommandLine& options);

}  // namespace app
