/*
 * Sends the button's clicks to the UIManager and asks it on every update whether the button should
 * show.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIBackButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"

namespace VOXA {

void UIBackButton::Start() {
    if (engine::Button* back = button.get()) {
        // Going through OpenPreviousScreen gives a click the same modal-window check as the
        // menu-back input. The manager is looked up per click, so a click without one does
        // nothing.
        back->onClick.AddListener([] {
            if (UIManager* manager = UIManager::Instance()) {
                manager->OpenPreviousScreen();
            }
        });
    }
}

void UIBackButton::Update() {
    engine::Button* back = button.get();
    if (back == nullptr) {
        return;
    }
    const UIManager* manager = UIManager::Instance();
    const bool shown = manager != nullptr && manager->HasScreenHistory();
    // SetActive is called only when the state differs, not on every update.
    if (back->gameObject().activeSelf() != shown) {
        back->gameObject().SetActive(shown);
    }
}

void UIBackButton::RemapReferences(const engine::ObjectRemap& remap) {
    button = remap.Remap(button);
}

}  // namespace VOXA
