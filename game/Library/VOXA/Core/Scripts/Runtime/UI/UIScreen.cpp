#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"

namespace VOXA {

void UIScreen::Open() {
    gameObject().SetActive(true);
}

void UIScreen::Close() {
    gameObject().SetActive(false);
}

bool UIScreen::IsOpen() const {
    return gameObject().activeSelf();
}

void UIScreen::Back() {
    UIScreen* previous = previousScreen.get();
    if (previous == nullptr) {
        return;
    }
    if (UIManager* manager = UIManager::Instance()) {
        manager->OpenScreen(*previous, false);
        return;
    }
    Close();
    previous->Open();
}

void UIScreen::ToggleAlpha() {
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->SetAlpha(group->alpha() > 0.0f ? 0.0f : 1.0f);
    }
}

void UIScreen::Awake() {
    if (!canvasGroup) {
        canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    }
}

void UIScreen::RemapReferences(const engine::ObjectRemap& remap) {
    canvasGroup = remap.Remap(canvasGroup);
    previousScreen = remap.Remap(previousScreen);
}

}  // namespace VOXA
