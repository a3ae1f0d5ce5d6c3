/*
 * Connects the console window to the game's input. Awake registers the commands and leaves a
 * listener with the window, which then calls OnWindowOpen at each opening or closing.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/VOXATerminal.h"

#include "engine/core/GameObject.h"
#include "engine/services/ConsoleWindow.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/VOXATerminalCommands.h"

namespace VOXA {

void VOXATerminal::Awake() {
    VOXATerminalCommands::Register();
    if (auto* window = gameObject().GetComponent<engine::ConsoleWindow>()) {
        // The listener holds a Ref and not a bare this, so a call that arrives after the terminal
        // is gone finds null and does nothing.
        const engine::Ref<VOXATerminal> self(*this);
        window->SetOpenListener([self](bool open) {
            if (VOXATerminal* terminal = self.get()) {
                terminal->OnWindowOpen(open);
            }
        });
    }
}

void VOXATerminal::OnWindowOpen(bool open) {
    InputManager* input = InputManager::Instance();
    if (input == nullptr) {
        return;
    }
    if (open) {
        input->SetInputMode(InputMode::Disabled);
    } else if (input->ActiveInputMode == InputMode::Disabled) {
        // Reached only if the input is still off. If a command or the game chose another mode
        // while the window was open, that mode stays.
        input->SetInputMode(input->PreviousInputMode);
    }
}

}  // namespace VOXA
