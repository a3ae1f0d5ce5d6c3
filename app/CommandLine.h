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
    // The level raced ("Level/Level_{n}"); 0 is the built-in round test circuit.
    int level = 1;
    int laps = 3;
    int opponents = 7;
    bool events = false;
    // Renders the frames into a hidden window and writes the last as a PNG here.
    std::optional<std::string> screenshot;
    int width = 1280;
    int height = 720;
    // Render through an OpenGL ES 3.0 context, as on the phones, instead of OpenGL 3.3 core.
    bool gles = false;
    std::string error;

    int FramesOr(int fallback) const { return frames.value_or(fallback); }
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
const char* UsageText();

}  // namespace app
