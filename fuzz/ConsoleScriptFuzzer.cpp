// A console script as `--console` reads it: ConsoleScript::Parse, then every parsed command
// given to the developer console with the kit's commands registered, in a running engine with
// no race loaded (as at the menus).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/DeveloperConsole.h"
#include "fuzz/FuzzSupport.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/ConsoleScript.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/VOXATerminalCommands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static engine::Engine running;
    static const bool registered = [] {
        VOXA::VOXATerminalCommands::Register();
        return true;
    }();
    (void)registered;
    std::string error;
    const auto lines = VOXA::ConsoleScript::Parse(std::string(fuzz::AsText(data, size)), error);
    for (const auto& line : lines) {
        engine::DeveloperConsole::Instance().Execute(line.command);
    }
    return 0;
}
