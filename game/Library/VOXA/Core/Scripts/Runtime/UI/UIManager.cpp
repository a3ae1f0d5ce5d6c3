#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"

namespace VOXA {

void UIManager::OpenScreen(const std::shared_ptr<UIScreenID>& id, bool addToHistory) {
    UIScreen* screen = nullptr;
    if (id) {
        screen = FindScreen(*id);
        // A new screen is opened like any other: the open ones close and the history applies,
        // so the first open of the pause screen over the race HUD can still go back to it.
        if (screen == nullptr) {
            screen = CreateScreen(id);
        }
    }
    if (screen == nullptr) {
        Logger::LogWarning(*this, "The screen you are trying to open is null!");
        return;
    }
    OpenScreen(*screen, addToHistory);
}

void UIManager::OpenScreen(UIScreen& screen, bool addToHistory) {
    const bool listed =
        std::any_of(screens.begin(), screens.end(),
                    [&](const engine::Ref<UIScreen>& s) { return s.get() == &screen; });
    if (!listed) {
        screens.emplace_back(screen);
    }
    for (const engine::Ref<UIScreen>& listedScreen : screens) {
        UIScreen* other = listedScreen.get();
        if (other != nullptr && other != &screen && other->IsOpen()) {
            other->Close();
        }
    }
    UIScreen* const previous = ActiveScreen.get();
    if (addToHistory && previous != nullptr && previous != &screen) {
        screen.previousScreen = previous;
    }
    screen.Open();
    ActiveScreen = screen;
}

void UIManager::CloseAllScreens() {
    for (const engine::Ref<UIScreen>& listedScreen : screens) {
        if (UIScreen* screen = listedScreen.get()) {
            screen->Close();
        }
    }
}

void UIManager::ClearScreenHistory() {
    for (const engine::Ref<UIScreen>& listedScreen : screens) {
        if (UIScreen* screen = listedScreen.get()) {
            screen->previousScreen = nullptr;
        }
    }
    ActiveScreen = nullptr;
}

void UIManager::SetPointerBehaviour(UIPointerBehaviour behaviour) {
    inputModule.pointerBehavior = behaviour;
}

UIScreen* UIManager::FindScreen(const UIScreenID& id) const {
    for (const engine::Ref<UIScreen>& listedScreen : screens) {
        UIScreen* screen = listedScreen.get();
        if (screen != nullptr && screen->screenID.get() == &id) {
            return screen;
        }
    }
    return nullptr;
}

UIScreen* UIManager::CreateScreen(const std::shared_ptr<UIScreenID>& id) {
    const engine::GameObject* screenTemplate = id->screenPrefab.Get();
    if (screenTemplate == nullptr) {
        return nullptr;
    }
    engine::GameObject& made = engine::Instantiate(*screenTemplate, &transform());
    UIScreen* screen = made.GetComponent<UIScreen>();
    if (screen == nullptr) {
        engine::Destroy(made);
        return nullptr;
    }
    screen->screenID = id;
    screens.emplace_back(*screen);
    return screen;
}

void UIManager::RemapReferences(const engine::ObjectRemap& remap) {
    for (engine::Ref<UIScreen>& screen : screens) {
        screen = remap.Remap(screen);
    }
    ActiveScreen = remap.Remap(ActiveScreen);
}

}  // namespace VOXA
