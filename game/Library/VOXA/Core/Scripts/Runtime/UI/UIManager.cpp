/*
 * Keeps the list of registered screens and switches between them. OpenScreen is the main path: it
 * finds the screen by id, or has CreateScreen make and register it, then closes whatever is open,
 * opens the screen and records where it came from. ActiveScreen and the screens' PreviousScreen
 * together form the history that HasScreenHistory reads and ClearScreenHistory empties. Screens
 * are held by Ref, so an entry can outlast its screen and loops over the list test for that.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/DontDestroyOnLoad.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"

namespace VOXA {

void UIManager::RegisterScreen(UIScreen& screen) {
    if (!screen.screenID) {
        Logger::LogError(*this,
                         "The screen " + detail::ObjectText(screen.gameObject()) + " has no ID!");
        return;
    }
    if (FindScreen(*screen.screenID) != nullptr) {
        return;
    }
    _screenList.push_back({screen.screenID, engine::Ref<UIScreen>(screen)});
    // Listed first, so the enable this activation runs finds the screen registered.
    screen.gameObject().SetActive(true);
    screen.Initialize();
    // Does nothing unless the screen reports itself open after Initialize.
    CloseScreen(screen.screenID);
}

void UIManager::UnregisterScreen(UIScreen& screen) {
    std::erase_if(_screenList, [&](const Entry& entry) {
        // Entries whose screen no longer exists are dropped in the same pass.
        return entry.screen.get() == &screen || !entry.screen;
    });
}

void UIManager::ForgetScreen(UIScreen& screen) {
    UnregisterScreen(screen);
    if (ActiveScreen.get() == &screen) {
        ActiveScreen = nullptr;
    }
    for (const Entry& entry : _screenList) {
        if (UIScreen* other = entry.screen.get(); other && other->PreviousScreen.get() == &screen) {
            other->PreviousScreen = nullptr;
        }
    }
}

void UIManager::CreateScreen(const std::shared_ptr<UIScreenID>& id, bool open) {
    if (!id) {
        Logger::LogWarning(*this, "The screen you are trying to create is null!");
        return;
    }
    if (FindScreen(*id) != nullptr) {
        return;
    }
    // The mobile template is taken only on a mobile platform and only if the id has one; otherwise
    // the general template serves.
    const PrefabReference& prefab =
        Helpers::GeneralHelper::IsMobilePlatform() && id->screenPrefabMobile
            ? id->screenPrefabMobile
            : id->screenPrefab;
    const engine::GameObject* screenTemplate = prefab.Get();
    const UIScreen* templateScreen =
        screenTemplate ? screenTemplate->GetComponent<UIScreen>() : nullptr;
    if (templateScreen == nullptr) {
        Logger::LogWarning(*this, "The UI screen with ID \"" + id->name +
                                      "\"could not be created! Please ensure it's prefab is "
                                      "assigned or add it to the scene.");
        return;
    }
    // Made under an inactive holder, so that the copy carries the id it is opened by before its
    // own enable registers it.
    engine::GameObject& holder = engine::GameObject::Create("[UIScreen holder]");
    holder.SetActive(false);
    engine::GameObject& made = engine::Instantiate(*screenTemplate, &holder.transform());
    made.GetComponent<UIScreen>()->screenID = id;
    // Moving the copy out of the inactive holder is what lets its enable run, so the id has to be
    // set before either branch.
    if (id->isPersistentScreen) {
        made.transform().SetParent(nullptr, false);
        made.AddComponent<DontDestroyOnLoad>();
    } else {
        made.transform().SetParent(&Helpers::GeneralHelper::GetDynamicParent(), false);
    }
    // Must follow the reparenting, or the copy would be destroyed along with its holder.
    engine::DestroyImmediate(holder);
    if (UIScreen* screen = made.GetComponent<UIScreen>()) {
        // If the copy's enable has already registered it, RegisterScreen finds the id and returns.
        RegisterScreen(*screen);
    }
    if (open) {
        OpenScreen(id, true);
    }
}

void UIManager::OpenScreen(const std::shared_ptr<UIScreenID>& id, bool addToHistory) {
    if (!id) {
        Logger::LogWarning(*this, "The screen you are trying to open is null!");
        return;
    }
    UIScreen* screen = FindScreen(*id);
    if (screen == nullptr) {
        // When creation fails, a warning is logged and nothing has been closed yet, so the current
        // screen stays open.
        CreateScreen(id, true);
        return;
    }
    // Has to come before Open, because the pass covers every registered screen, this one included.
    // Opening a screen that is already open therefore closes and reopens it.
    CloseAllScreens();
    screen->Open();
    // ActiveScreen still names the former screen here, as closing doesn't reset it. Going from A
    // to B with history sets B's PreviousScreen to A. Reopening B while it is active sets nothing,
    // so it doesn't become its own back target. Without history, a PreviousScreen recorded earlier
    // stays.
    if (UIScreen* active = ActiveScreen.get(); active && addToHistory && active != screen) {
        screen->PreviousScreen = *active;
    }
    ActiveScreen = *screen;
}

void UIManager::CloseScreen(const std::shared_ptr<UIScreenID>& id) {
    if (!id) {
        Logger::LogWarning(*this, "The screen you are trying to close is null!");
        return;
    }
    if (UIScreen* screen = FindScreen(*id); screen && screen->IsOpen()) {
        screen->Close();
    }
}

void UIManager::CloseAllScreens() {
    // A copy: a screen's close handler may register or remove screens.
    const std::vector<Entry> entries = _screenList;
    for (const Entry& entry : entries) {
        // Each id is looked up again in the live list, so a screen that an earlier close handler
        // removed is passed over.
        CloseScreen(entry.id);
    }
}

void UIManager::DestroyScreen(const std::shared_ptr<UIScreenID>& id) {
    if (!id) {
        Logger::LogWarning(*this, "The screen you are trying to destroy is null!");
        return;
    }
    if (UIScreen* screen = FindScreen(*id)) {
        // Forgotten before it is destroyed, so that FindScreen stops returning it at once, even if
        // the object lasts until the end of the frame.
        ForgetScreen(*screen);
        engine::Destroy(screen->gameObject());
    }
}

void UIManager::OpenPreviousScreen() {
    // A modal closed by menu-back in this same frame blocks as well; otherwise one press would
    // close the modal and also leave the screen.
    if (const ModalWindowManager* modals = ModalWindowManager::Instance();
        modals && (modals->IsOpen() || modals->ClosedByMenuBackThisFrame())) {
        return;
    }
    if (UIScreen* active = ActiveScreen.get()) {
        active->Back();
    }
}

void UIManager::ClearScreenHistory() {
    for (const Entry& entry : _screenList) {
        if (UIScreen* screen = entry.screen.get()) {
            screen->PreviousScreen = nullptr;
        }
    }
    // With no active screen, the next OpenScreen records no back target either.
    ActiveScreen = nullptr;
}

bool UIManager::HasScreenHistory() const {
    const UIScreen* active = ActiveScreen.get();
    return active != nullptr && active->PreviousScreen.get() != nullptr;
}

void UIManager::SetPointerBehaviour(UIPointerBehaviour behaviour) {
    inputModule.pointerBehavior = behaviour;
}

UIScreen* UIManager::FindScreen(const UIScreenID& id) const {
    for (const Entry& entry : _screenList) {
        // Ids are matched by address, not by name: two id objects with equal names stand for two
        // screens.
        if (entry.id.get() == &id) {
            return entry.screen.get();
        }
    }
    return nullptr;
}

int UIManager::ScreenCount() const {
    // Entries whose screen is gone aren't counted, so the result can be lower than the size of the
    // list.
    return static_cast<int>(std::count_if(_screenList.begin(), _screenList.end(),
                                          [](const Entry& entry) { return bool(entry.screen); }));
}

void UIManager::OnEnable() {
    InputManager::MenuBackEvent.AddListener(*this, &UIManager::OpenPreviousScreen);
}

void UIManager::OnDisable() {
    InputManager::MenuBackEvent.RemoveListener(*this, &UIManager::OpenPreviousScreen);
}

void UIManager::RemapReferences(const engine::ObjectRemap& remap) {
    ActiveScreen = remap.Remap(ActiveScreen);
    for (Entry& entry : _screenList) {
        // Only the screen is remapped. The id keeps its address, which is what FindScreen
        // compares.
        entry.screen = remap.Remap(entry.screen);
    }
}

}  // namespace VOXA
