/*
 * Asks the UI manager for its screen once, and does nothing without a manager.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OpenUIScreen.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"

namespace VOXA {

void OpenUIScreen::Start() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->OpenScreen(screen, true);
    }
}

}  // namespace VOXA
