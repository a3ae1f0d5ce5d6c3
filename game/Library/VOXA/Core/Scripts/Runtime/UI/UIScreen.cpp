/*
 * Switches a screen between open and closed through its CanvasGroup, whose alpha is also the state
 * that IsOpen reads. Initialize has to run before Open, since it fetches the group and adds the
 * trigger that Open and Close rely on. The enable, disable and destroy callbacks keep the
 * UIManager's view of the screen current, and Back asks that manager for the previous screen
 * instead of opening it directly.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"

namespace VOXA {
namespace {

using Extensions::UIExtensions;

void ClearSelection() {
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->SetSelectedGameObject(nullptr);
    }
}

}  // namespace

void UIScreen::Initialize() {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = _canvasGroup.get()) {
        // Straight to the closed state: a template saved at alpha 0 would otherwise keep its
        // widgets interactable.
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    // The start control is optional. Without one there is no trigger either, and the steps in Open
    // and Close that use them are skipped.
    if (engine::Selectable* start = startSelectable.get()) {
        _seletableEventTrigger = start->gameObject().AddComponent<OnEnableEventTrigger>();
    }
}

void UIScreen::Open() {
    // Opening twice would add a second OnEnableEvent entry, while Close takes off only one.
    if (IsOpen()) {
        return;
    }
    if (engine::CanvasGroup* group = _canvasGroup.get()) {
        // Only the alpha is gradual. The screen takes input from the start of the fade, not from
        // its end.
        StartCoroutine(UIExtensions::Fade(_canvasGroup, fadeDuration, 1.0f));
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    ClearSelection();
    SelectStartElement();
    if (OnEnableEventTrigger* trigger = _seletableEventTrigger.get()) {
        const engine::Ref<UIScreen> self(*this);
        trigger->OnEnableEvent.emplace_back([self] {
            if (UIScreen* screen = self.get()) {
                screen->SelectStartElement();
            }
        });
    }
    if (screenID) {
        if (InputManager* input = InputManager::Instance()) {
            input->SetInputMode(screenID->onOpenInputMode);
        }
    }
    OnOpen.Invoke();
}

void UIScreen::Close() {
    // A fade still running would raise the alpha again after the reset below, and IsOpen would
    // then report a closed screen as open.
    StopAllCoroutines();
    if (engine::CanvasGroup* group = _canvasGroup.get()) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    ClearSelection();
    if (OnEnableEventTrigger* trigger = _seletableEventTrigger.get()) {
        trigger->RemoveLastOnEnable();
    }
    OnClose.Invoke();
}

void UIScreen::Back() {
    UIScreen* previous = PreviousScreen.get();
    if (previous == nullptr) {
        return;
    }
    if (UIManager* manager = UIManager::Instance()) {
        manager->OpenScreen(previous->screenID, false);
    }
}

// Any alpha above 0 counts, so a screen at 0.1 in the middle of its fade is already open. Without
// a canvas group the answer is false.
bool UIScreen::IsOpen() const {
    const engine::CanvasGroup* group = _canvasGroup.get();
    return group != nullptr && group->alpha() > 0.0f && gameObject().activeInHierarchy();
}

void UIScreen::SelectStartElement() {
    engine::Selectable* start = startSelectable.get();
    if (start == nullptr) {
        return;
    }
    start->Select();
    // Shows the selected state even when the control already had the selection.
    engine::BaseEventData none(engine::EventSystem::current());
    start->OnSelect(none);
}

void UIScreen::OnEnable() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->RegisterScreen(*this);
    }
}

void UIScreen::OnDisable() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->UnregisterScreen(*this);
    }
}

void UIScreen::OnDestroy() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->ForgetScreen(*this);
    }
}

void UIScreen::RemapReferences(const engine::ObjectRemap& remap) {
    startSelectable = remap.Remap(startSelectable);
    PreviousScreen = remap.Remap(PreviousScreen);
    _canvasGroup = remap.Remap(_canvasGroup);
    _seletableEventTrigger = remap.Remap(_seletableEventTrigger);
}

}  // namespace VOXA
