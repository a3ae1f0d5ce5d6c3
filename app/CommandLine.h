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
    int frames = 600;
    std::uint32_t seed = 1;
    // --race: a whole race instead of a number of frames.
    bool race = false;
    bool knockout = false;
    int level = 1;
    int laps = 3;
    int opponents = 7;
    bool events = false;
    std::string error;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
const char* UsageText();

}  // namespace app
