// level_builder --out OUTPUT_FOLDER CIRCUIT.json [CIRCUIT.json ...]
// Builds level templates from circuit files; runs as a build step and by hand.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/level_builder/LevelBuilderCommand.h"

int main(int argc, char** argv) {
    // The engine's file helpers log through the engine logger; in a tool that is standard error.
    engine::Log::SetSink([](engine::LogType, std::string_view line) { std::cerr << line << "\n"; });
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return RunLevelBuilder(arguments, std::cout, std::cerr);
}
