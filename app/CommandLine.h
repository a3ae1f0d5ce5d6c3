#pragma once
// The program's options. Parsing never exits; it reports what is wrong in `error`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool help = false;
    bool headless = false;
    // Frames to run: the headless runner's default is 600, a screenshot's 60; a window runs
    // until closed unless given.
    std::optional<int> frames;
    std::uint32_t seed = 1;
    // --race: one whole race of the race core instead of a number of frames.
    bool race = false;
    bool knockout = false;
    // --mode drift: the drift session, scored by drift points.
    bool drift = false;
    // The level raced ("Level/Level_{n}"); 0 is the built-in round test circuit.
    int level = 1;
    // A race was shaped on the command line (--level, --laps, --opponents or --mode): the window
    // and the screenshot go straight into it instead of booting the game.
    bool raceAsked = false;
    // --screen NAME: boot the game and go to that screen or popup (a ScenePath name) by the
    // game's own way there, then run the frames (window, headless or screenshot).
    std::optional<std::string> screen;
    int laps = 3;
    int opponents = 7;
    // The race camera's perspective shown first (0 the first); none: the one kept in the save.
    std::optional<int> camera;
    bool events = false;
    // --replay: with --race, the race's replay is played through afterwards and checked against
    // the race as it was ridden.
    bool replay = false;
    // --ghost: the player races the ghost of their best lap, whatever the session says.
    bool ghost = false;
    // Developer console commands to run as the race goes (with --race), one per line.
    std::optional<std::string> console;
    // --ride: the player rides a physical bike headless and in screenshots too (a window always
    // lets the player ride).
    bool ride = false;
    // --demo: the vehicle package's demo scene instead of the race (window, headless or
    // screenshot).
    bool demo = false;
    // --kit-demo: the racing kit's demo hub with its front-end screens and quick race.
    bool kitDemo = false;
    // --scene NAME: one of the vehicle package's own scenes ("crash", "tow", "dashboard")
    // instead of the race, headless or in a screenshot.
    std::optional<std::string> scene;
    // --vehicle kitcar: every racer in the racing kit's own car; empty: the catalogue's bikes.
    std::string vehicle;
    // Renders the frames into a hidden window and writes the last as a PNG here.
    std::optional<std::string> screenshot;
    int width = 1280;
    int height = 720;
    // Render through an OpenGL ES 3.0 context, as on the phones, instead of OpenGL 3.3 core.
    bool gles = false;
    // --mouse-touch: in a window, the left mouse button is a finger on the touch screen (to
    // try the touch controls without one).
    bool mouseTouch = false;
    std::string error;

    int FramesOr(int fallback) const { return frames.value_or(fallback); }
    // The program races straight away rather than booting into the menus.
    bool StartsRace() const { return race || raceAsked; }
};

// Why the asked level cannot be raced (empty when it can): level 0 is built in; any other
// must be among `available`, the levels the program has.
std::string LevelProblem(const CommandLine& line, const std::vector<int>& available);

// Game time a whole race may take before it is left as it stands: room for the slowest
// field on the longest circuit for every lap asked for, and never less than an hour.
float RaceTimeLimitSeconds(int laps);

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
const char* UsageText();

}  // namespace app
