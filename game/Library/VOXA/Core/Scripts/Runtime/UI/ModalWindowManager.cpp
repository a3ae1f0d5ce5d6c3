/*
 * Makes and closes dialogs around a single reference to the current one. Show finds a template,
 * closes the current window, makes the new object and lets it fill itself; button clicks and the
 * menu-back event both end in Close. The event is heard only between OnEnable and OnDisable.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {

void ModalWindowManager::Show(ModalWindowProperties& properties, int index) {
    const VOXACore* core = VOXACore::Instance();
    const std::vector<PrefabReference>* templates =
        core ? &core->UISettings().modalWindowPrefabs : nullptr;
    // The index is tested before the list is read: with two templates, 0 and 1 pass, while -1 and
    // 2 give null. A failed lookup returns before the current window is touched, so that one stays
    // open.
    const engine::GameObject* windowTemplate =
        templates && index >= 0 && index < static_cast<int>(templates->size())
            ? (*templates)[static_cast<std::size_t>(index)].Get()
            : nullptr;
    if (windowTemplate == nullptr) {
        engine::Log::Warning(
            "The modal window could not be opened! Please add a modal window prefab for index " +
            std::to_string(index) + "!");
        return;
    }
    // The window shown before goes first, restoring the input mode it changed.
    Close();
    engine::GameObject& made =
        engine::Instantiate(*windowTemplate, &Helpers::GeneralHelper::GetDynamicParent());
    // A window template kept inactive still makes a window that shows (and wires its buttons).
    made.SetActive(true);
    ModalWindow* window = made.GetComponent<ModalWindow>();
    // A template without the window component leaves nothing to show, so the new object is removed
    // again; the earlier window is closed by then.
    if (window == nullptr) {
        engine::Destroy(made);
        return;
    }
    _instance = *window;
    window->Show(properties);
}

void ModalWindowManager::Close() {
    ModalWindow* window = _instance.get();
    // Cleared before the window closes, so IsOpen is already false for whatever runs during that
    // close.
    _instance = nullptr;
    if (window != nullptr) {
        window->Close();
    }
}

bool ModalWindowManager::ClosedByMenuBackThisFrame() const {
    // A window closed in frame 120 makes this true during frame 120 and false from 121 on.
    return _menuBackCloseFrame == engine::Time::frameCount();
}

void ModalWindowManager::OnMenuBack() {
    // Tested before Close empties the reference; a press with no window open must not leave a
    // stamp.
    if (IsOpen()) {
        _menuBackCloseFrame = engine::Time::frameCount();
    }
    Close();
}

void ModalWindowManager::OnEnable() {
    InputManager::MenuBackEvent.AddListener(*this, &ModalWindowManager::OnMenuBack);
}

void ModalWindowManager::OnDisable() {
    InputManager::MenuBackEvent.RemoveListener(*this, &ModalWindowManager::OnMenuBack);
}

void ModalWindowManager::RemapReferences(const engine::ObjectRemap& remap) {
    _instance = remap.Remap(_instance);
}

}  // namespace VOXA
