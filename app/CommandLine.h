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
    std::string error;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
const char* UsageText();

}  // namespace app
