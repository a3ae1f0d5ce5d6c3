/*
 * Passes clicks and submits to the controller and carries out what the controller decides. The
 * button does not mark itself selected: it calls SelectTab, which calls ToggleActive back on every
 * registered button, and that sets the colour, the page and the flag. Setup has to come first,
 * because until then there is no controller to call.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TabButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TabController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {

void TabButton::Setup(TabController& controller) {
    // A repeated Setup would bind the click a second time.
    if (_init) {
        return;
    }
    _init = true;
    _controller = controller;
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        const engine::Ref<TabButton> self(*this);
        button->onClick.AddListener([self] {
            TabButton* tabButton = self.get();
            TabController* owner = tabButton ? tabButton->_controller.get() : nullptr;
            if (owner != nullptr) {
                owner->SelectTab(*tabButton);
            }
        });
        // The colours are set by this class, so the button's own transition is switched off to
        // keep it from tinting as well.
        button->SetTransition(engine::Selectable::Transition::None);
        engine::Navigation none;
        none.mode = engine::Navigation::Mode::None;
        button->SetNavigation(none);
    }
    // Closed pages are hidden by alpha alone; a page whose object stayed inactive would remain
    // invisible when opened.
    if (Tab* page = tab.get()) {
        page->gameObject().SetActive(true);
    }
}

void TabButton::ToggleActive(bool active) {
    SetGraphicColor(active ? selectedColor : deselectedColor);
    if (Tab* page = tab.get()) {
        // Runs on every selection, not just on changes: a page already closed raises onClose
        // again, and choosing the selected tab again raises its onOpen.
        if (active) {
            page->Open();
        } else {
            page->Close();
        }
    }
    _active = active;
}

void TabButton::Submit() {
    TabController* owner = _controller.get();
    // A button hidden in the hierarchy is not selected, though the sound below still plays.
    if (owner != nullptr && gameObject().activeInHierarchy()) {
        owner->SelectTab(*this);
    }
    PlayHoverSound();
}

void TabButton::OnSelect(engine::BaseEventData&) {
    // The selected tab keeps its colour; the hover colour is for the others.
    if (!_active) {
        SetGraphicColor(hoverColor);
    }
}

void TabButton::OnSubmit(engine::BaseEventData&) {
    Submit();
}

void TabButton::OnPointerClick(engine::PointerEventData&) {
    if (TabController* owner = _controller.get()) {
        owner->SelectTab(*this);
    }
    PlayHoverSound();
}

void TabButton::OnPointerExit(engine::PointerEventData&) {
    if (!_active) {
        SetGraphicColor(deselectedColor);
    }
}

void TabButton::OnEnable() {
    // Before Setup the controller is null and its Awake does the registering; this call brings the
    // button back after it was disabled.
    if (TabController* owner = _controller.get()) {
        owner->RegisterTabButton(*this);
    }
}

void TabButton::OnDisable() {
    // Must come before unregistering: once off the list, SelectTab no longer reaches this button
    // and its page would stay open.
    ToggleActive(false);
    if (TabController* owner = _controller.get()) {
        owner->UnregisterTabButton(*this);
    }
}

void TabButton::SetGraphicColor(const engine::Color& color) {
    if (engine::Graphic* graphic = targetGraphic.get()) {
        graphic->SetColor(color);
    }
}

void TabButton::PlayHoverSound() {
    AudioManager* audio = AudioManager::Instance();
    const VOXACore* core = VOXACore::Instance();
    if (audio != nullptr && core != nullptr) {
        audio->Play(core->UISettings().buttonHoverSound, AudioGroup::UI);
    }
}

void TabButton::RemapReferences(const engine::ObjectRemap& remap) {
    tab = remap.Remap(tab);
    targetGraphic = remap.Remap(targetGraphic);
    _controller = remap.Remap(_controller);
}

}  // namespace VOXA
