/*
 * Ties a button to selection, scrolling and sound. Pointer events only select the button; the
 * resulting OnSelect does the scrolling and raises onSelect, so selection by other means takes the
 * same path. Clicks arrive separately through the Button's own onClick, which Start connects to
 * HandleClick.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UISelectionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {

void UISelectionHandler::Start() {
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        _button = *button;
        const engine::Ref<UISelectionHandler> self(*this);
        button->onClick.AddListener([self] {
            if (UISelectionHandler* handler = self.get()) {
                handler->HandleClick();
            }
        });
    }
    _scroll = GetComponentInParent<engine::ScrollRect>(true);
}

void UISelectionHandler::SelectButton() {
    // A button that is not interactable is left unselected, so hovering over it does not scroll
    // the list.
    if (engine::Button* button = _button.get(); button && button->IsInteractable()) {
        button->Select();
    }
}

void UISelectionHandler::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    SelectButton();
}

void UISelectionHandler::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    SelectButton();
}

void UISelectionHandler::OnSelect(engine::BaseEventData& /*eventData*/) {
    const InputManager* input = InputManager::Instance();
    const engine::InputDevice* device = input ? input->ActiveInputDevice() : nullptr;
    // The device is recognised by its display name. With no input manager or no active device this
    // is false, so the list still scrolls unless the platform is mobile.
    const bool mouse = device && device->displayName().find("Mouse") != std::string::npos;
    if (!mouse && !Helpers::GeneralHelper::IsMobilePlatform()) {
        Extensions::UIExtensions::FocusOnItem(_scroll.get(),
                                              gameObject().GetComponent<engine::RectTransform>());
    }
    onSelect.Invoke();
}

void UISelectionHandler::HandleClick() {
    // The sound needs both the audio manager and the core settings, but onClick is raised even
    // when either is absent.
    if (AudioManager* audio = AudioManager::Instance()) {
        if (const VOXACore* core = VOXACore::Instance()) {
            audio->Play(core->UISettings().buttonClickSound, AudioGroup::UI);
        }
    }
    onClick.Invoke();
}

void UISelectionHandler::RemapReferences(const engine::ObjectRemap& remap) {
    _button = remap.Remap(_button);
    _scroll = remap.Remap(_scroll);
}

}  // namespace VOXA
