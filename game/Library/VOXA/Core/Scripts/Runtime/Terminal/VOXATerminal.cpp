#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/VOXATerminal.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/VOXATerminalCommands.h"

namespace VOXA {

void VOXATerminal::Awake() {
    VOXATerminalCommands::Register();
}

}  // namespace VOXA
