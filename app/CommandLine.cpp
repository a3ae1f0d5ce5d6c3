/*
 * Turns the program's arguments into a CommandLine and words what is wrong with them.
 * ParseCommandLine walks the list once, passing numbers, sizes and names through the small helpers
 * above it, and looks at combinations of options once the whole line is known. Fields filled
 * before a refusal stay filled, so a caller has to look at `error` before it uses the rest.
 * LevelProblem stands apart: it needs the list of levels the program has, which the parser is not
 * given.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "game/Art/PackageScenes.h"
#include "game/Scripts/Common/ScenePath.h"

namespace app {
namespace {

// Takes the text only as one complete number in base ten. from_chars skips no leading blanks and
// accepts no plus sign, and a minus sign only for a signed type, so "-1" is read for an int but
// refused for the seed's unsigned type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto* end = text.data() + text.size();
    const auto [at, failure] = std::from_chars(text.data(), end, value);
    // Both tests are needed: the error code catches empty text, text that does not start with a
    // number and values too large for the type, while `at` short of the end catches trailing
    // characters. "12x" converts to 12 without an error but stops at the x, so it is refused.
    if (failure != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

// Both limits are themselves allowed, and the --size message in ParseCommandLine spells them out
// by hand, so a change here has to be made there too.
constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

// "WxH" with both sides in range.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    // For "1280x720" x is 4, giving "1280" and "720". With nothing after the x, the second substr
    // starts at the text's end, which is allowed and gives an empty piece that ParseNumber
    // refuses; "1x2x3" fails too, as its second piece is "2x3".
    const auto w = ParseNumber<int>(std::string_view(text).substr(0, x));
    const auto h = ParseNumber<int>(std::string_view(text).substr(x + 1));
    if (!w || !h || *w < kSmallestSide || *h < kSmallestSide || *w > kLargestSide ||
        *h > kLargestSide) {
        return false;
    }
    // Written only once both sides have passed, so a refused text leaves the caller's width and
    // height as they were.
    width = *w;
    height = *h;
    return true;
}

bool EndsWithPng(const std::string& path) {
    constexpr std::string_view kSuffix = ".png";
    // A bare ".png" is refused, since a name is needed in front of the suffix; the test also keeps
    // the index below from running under the start of a shorter path.
    if (path.size() <= kSuffix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kSuffix.size(); ++i) {
        const char c = path[path.size() - kSuffix.size() + i];
        // Letter case does not matter, so "shot.PNG" passes. The cast is needed because tolower is
        // undefined for negative char values, which bytes outside ASCII can be.
        if (std::tolower(static_cast<unsigned char>(c)) != kSuffix[i]) {
            return false;
        }
    }
    return true;
}

bool IsScreenName(const std::string& name) {
    return std::find(ScenePath::All.begin(), ScenePath::All.end(), name) != ScenePath::All.end();
}

}  // namespace

// Level 0 passes even when `available` is empty. With levels 1 and 2 available and level 9 asked,
// the text reads "there is no level 9 (the levels are 1, 2, and 0, the round test circuit)".
std::string LevelProblem(const CommandLine& line, const std::vector<int>& available) {
    if (line.level == 0 ||
        std::find(available.begin(), available.end(), line.level) != available.end()) {
        return {};
    }
    std::string known;
    for (const int level : available) {
        known += (known.empty() ? "" : ", ") + std::to_string(level);
    }
    return "there is no level " + std::to_string(line.level) + " (the levels are " +
           (known.empty() ? std::string("none") : known) + ", and 0, the round test circuit)";
}

// The hour covers up to 6 laps (6 x 600 = 3600 s); 7 laps give 4200 s, and the 100 that --laps
// allows give 60000 s. A count below 1 is taken as one lap, which also comes to the hour.
float RaceTimeLimitSeconds(int laps) {
    constexpr float kMinimumSeconds = 3600.0f;
    // Ten minutes a lap: several times the slowest lap of any circuit shipped, so only a race
    // that cannot finish reaches it.
    constexpr float kSecondsPerLap = 600.0f;
    return std::max(kMinimumSeconds, kSecondsPerLap * static_cast<float>(std::max(laps, 1)));
}

// Expects the arguments without the program's name, as the first entry is already read as an
// option. An option given twice takes its later value, and --help does not end the parsing, so a
// bad option after it still sets `error`.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // False for the last argument. An option that needs a value then fails its branch's test
        // and falls through to the final else, hence "incomplete" in that message. Otherwise `++i`
        // takes the next argument whatever it looks like, so "--seed --race" fails on "--race" as
        // a number.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--frames" && hasValue) {
            const auto frames = ParseNumber<int>(arguments[++i]);
            // Zero is a valid count, so code that needs a drawn frame has to raise it itself.
            if (!frames || *frames < 0) {
                line.error = "--frames takes a whole number of frames, 0 or more";
                return line;
            }
            line.frames = *frames;
        } else if (argument == "--seed" && hasValue) {
            const auto seed = ParseNumber<std::uint32_t>(arguments[++i]);
            if (!seed) {
                line.error = "--seed takes a whole number from 0 to 4294967295";
                return line;
            }
            line.seed = *seed;
        } else if (argument == "--race") {
            line.race = true;
        } else if (argument == "--mouse-touch") {
            line.mouseTouch = true;
        } else if (argument == "--gles") {
            line.gles = true;
        } else if (argument == "--events") {
            line.events = true;
        } else if (argument == "--replay") {
            line.replay = true;
        } else if (argument == "--ghost") {
            line.ghost = true;
        } else if (argument == "--demo") {
            line.demo = true;
        } else if (argument == "--kit-demo") {
            line.kitDemo = true;
        } else if (argument == "--ride") {
            line.ride = true;
        } else if (argument == "--mode" && hasValue) {
            const std::string& mode = arguments[++i];
            if (mode != "campaign" && mode != "knockout" && mode != "drift") {
                line.error = "--mode takes campaign, knockout or drift";
                return line;
            }
            // Both flags are set each time, so a later --mode replaces an earlier one; campaign is
            // the case with neither flag.
            line.knockout = mode == "knockout";
            line.drift = mode == "drift";
            line.raceAsked = true;
        } else if (argument == "--level" && hasValue) {
            const auto level = ParseNumber<int>(arguments[++i]);
            // Only the number's form is checked here; whether such a level exists is for
            // LevelProblem to answer.
            if (!level || *level < 0) {
                line.error = "--level takes a level number (0 is the round test circuit)";
                return line;
            }
            line.level = *level;
            line.raceAsked = true;
        } else if (argument == "--vehicle" && hasValue) {
            line.vehicle = arguments[++i];
            if (line.vehicle != "kitcar") {
                line.error = "--vehicle takes kitcar (the racing kit's own car)";
            }
        } else if (argument == "--laps" && hasValue) {
            const auto laps = ParseNumber<int>(arguments[++i]);
            if (!laps || *laps < 1 || *laps > 100) {
                line.error = "--laps takes a whole number from 1 to 100";
                return line;
            }
            line.laps = *laps;
            line.raceAsked = true;
        } else if (argument == "--opponents" && hasValue) {
            const auto opponents = ParseNumber<int>(arguments[++i]);
            if (!opponents || *opponents < 0 || *opponents > 19) {
                line.error = "--opponents takes a whole number from 0 to 19";
                return line;
            }
            line.opponents = *opponents;
            line.raceAsked = true;
        } else if (argument == "--console" && hasValue) {
            line.console = arguments[++i];
        } else if (argument == "--camera" && hasValue) {
            const auto camera = ParseNumber<int>(arguments[++i]);
            if (!camera || *camera < 0) {
                line.error = "--camera takes a perspective number, 0 or more";
                return line;
            }
            line.camera = *camera;
        } else if (argument == "--screenshot" && hasValue) {
            line.screenshot = arguments[++i];
            if (!EndsWithPng(*line.screenshot)) {
                line.error = "--screenshot takes the PNG file to write (a name ending in .png)";
                return line;
            }
        } else if (argument == "--screen" && hasValue) {
            line.screen = arguments[++i];
            if (!IsScreenName(*line.screen)) {
                line.error =
                    "--screen takes the name of one of the game's screens or popups "
                    "(e.g. LoadDataScene, HomeScene, ModeSelectionScene, GameScene, "
                    "ResultPopup)";
                return line;
            }
        } else if (argument == "--scene" && hasValue) {
            line.scene = arguments[++i];
            // RunPackageSceneHeadless looks the name up again and dereferences the result
            // untested, so it relies on this refusal.
            if (!game::PackageSceneNamed(*line.scene)) {
                line.error = "--scene takes crash, tow or dashboard";
                return line;
            }
        } else if (argument == "--size" && hasValue) {
            if (!ParseSize(arguments[++i], line.width, line.height)) {
                line.error = "--size takes WIDTHxHEIGHT in pixels, each from 16 to 8192";
                return line;
            }
        } else {
            line.error = "unknown or incomplete option: " + argument;
            return line;
        }
    }
    // Combinations are checked after the loop because the options may come in any order. Each
    // failing check overwrites `error`, so when several fail the last message is the one left.
    if (line.scene && line.race) {
        line.error = "--scene plays a vehicle scene, not a race: it cannot go with --race";
    }
    if (line.console && !line.race) {
        line.error = "--console scripts a race: it goes with --race";
    }
    if (line.demo && line.race) {
        line.error = "--demo shows the vehicle package's demo scene: it does not go with --race";
    }
    if (line.kitDemo && (line.race || line.demo || line.scene)) {
        line.error =
            "--kit-demo shows the racing kit's demo hub: it goes with none of --race, "
            "--demo and --scene";
    }
    // StartsRace also covers the options that only shape a race, so "--screen HomeScene --laps 5"
    // is refused without any --race.
    if (line.screen && (line.StartsRace() || line.scene || line.demo || line.kitDemo)) {
        line.error =
            "--screen boots the game into its menus: it does not go with a race "
            "(--race, --level, --laps, --opponents, --mode), --scene, --demo or --kit-demo";
    }
    if (line.headless && line.screenshot) {
        line.error = "--screenshot renders with OpenGL and cannot be headless";
    } else if (line.headless && line.gles) {
        line.error = "--gles renders with OpenGL ES and cannot be headless";
    }
    return line;
}

// The text is one string literal that lives for the whole run, so the caller frees nothing. The
// defaults in it (seed 1, level 1, 3 laps, 7 opponents, 1280x720) are written by hand and have to
// follow the ones in CommandLine.
const char* UsageText() {
    return "usage: bikerace [options]\n"
           "  (no option)       open the game's window at its boot: the loading screen, then the\n"
           "                    menus (the headless runner when there is no display)\n"
           "  --headless        run without a window on the virtual clock (null renderer and "
           "audio)\n"
           "  --frames N        frames to run, 60 a second (headless: 600; screenshot: 60;\n"
           "                    a window runs until closed)\n"
           "  --seed S          seed of the shared random source (default 1)\n"
           "  --level N         race the level straight away (default 1; 0 is the round test\n"
           "                    circuit); --laps, --opponents and --mode race straight away too\n"
           "  --race            play one whole race headless and print its result as JSON\n"
           "  --mode M          the race's mode: campaign (default), knockout or drift (scored\n"
           "                    by drift points)\n"
           "  --laps L          laps of the race (default 3)\n"
           "  --vehicle kitcar  every racer drives the racing kit's own car\n"
           "  --opponents K     AI riders beside the player (default 7)\n"
           "  --camera P        the camera perspective shown first (0 chase, 1 far, 2 rider, "
           "3 side)\n"
           "  --events          with --race, also print every race event as it is raised\n"
           "  --replay          with --race, then play its replay through and check every\n"
           "                    racer's pose at every frame against the race as ridden\n"
           "  --ghost           the player races the ghost of their best lap\n"
           "  --console FILE    with --race, run the developer console commands of FILE, one a\n"
           "                    line (\"@SECONDS command\" waits for that game time)\n"
           "  --ride            headless or in a screenshot, the player's racer is the physical\n"
           "                    bike (in a window the player always rides it)\n"
           "  --demo            the vehicle package's demo scene: AI bikes on a loop and a\n"
           "                    character who walks to a bike (F gets on and off)\n"
           "  --kit-demo        the racing kit's demo hub: its screens, the bike showroom and a\n"
           "                    quick race (with --screenshot, FILE and FILE-<screen>.png for\n"
           "                    the hub's screens)\n"
           "  --screenshot FILE render the frames in a hidden window and write the last as a PNG\n"
           "                    (works under xvfb-run without a display)\n"
           "  --scene NAME      headless or in a screenshot, a vehicle package scene instead of\n"
           "                    the race: crash, tow or dashboard\n"
           "  --screen NAME     boot the game and go to that screen or popup (LoadDataScene,\n"
           "                    HomeScene, ModeSelectionScene, GameScene, ResultPopup, ...),\n"
           "                    then run the frames (window, headless or screenshot)\n"
           "  --size WxH        window or screenshot size in pixels (default 1280x720)\n"
           "  --mouse-touch     in a window, the left mouse button is a finger on the touch\n"
           "                    screen\n"
           "  --gles            render through OpenGL ES 3.0 (the phones' API) instead of\n"
           "                    OpenGL 3.3 core\n"
           "  --help            this text\n";
}

}  // namespace app
