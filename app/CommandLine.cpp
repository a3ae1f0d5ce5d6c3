#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const auto* end = text.data() + text.size();
    const auto [at, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--frames" && hasValue) {
            const auto frames = ParseNumber<int>(arguments[++i]);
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
        } else {
            line.error = "unknown or incomplete option: " + argument;
            return line;
        }
    }
    return line;
}

const char* UsageText() {
    return "usage: bikerace [options]\n"
           "  --headless      run without a window on the virtual clock (null renderer and audio)\n"
           "  --frames N      frames the headless runner plays, 60 a second (default 600)\n"
           "  --seed S        seed of the shared random source (default 1)\n"
           "  --help          this text\n";
}

}  // namespace app
