/*
 * Opens a screen through UIManager when the Button on the same object is clicked; without a Button
 * it does nothing.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIOpenScreenButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"

namespace VOXA {

void UIOpenScreenButton::Start() {
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (button == nullptr) {
        return;
    }
    // The listener holds a Ref, so a click after this component is gone does nothing.
    const engine::Ref<UIOpenScreenButton> self(*this);
    button->onClick.AddListener([self] {
        UIManager* manager = UIManager::Instance();
        if (const UIOpenScreenButton* opener = self.get(); opener && manager) {
            manager->OpenScreen(opener->screen, true);
        }
    });
}

}  // namespace VOXA
