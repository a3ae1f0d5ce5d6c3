/*
 * Extends the base screen's Back with two more steps: the race is unpaused, then input returns to
 * gameplay mode. Either step is skipped when its manager is absent.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/PauseScreen.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"

namespace VOXA {

void PauseScreen::Back() {
    UIScreen::Back();
    if (PauseManager* pause = PauseManager::Instance()) {
        pause->Unpause();
    }
    if (InputManager* input = InputManager::Instance()) {
        input->SetInputMode(InputMode::Gameplay);
    }
}

}  // namespace VOXA
