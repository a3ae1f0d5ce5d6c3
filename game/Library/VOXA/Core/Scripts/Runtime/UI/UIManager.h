#pragma once
// The kit's screen manager, one per scene (found, never made): the registry of kit screens keyed
// by their id asset, one open screen at a time, the screen to go back to for each screen, the
// menu-back input and the UI input module's pointer behaviour. A screen of an id that is not
// registered is made from the id's template when it is first opened or created. ActiveScreen is
// the screen opened last through the manager; closing screens leaves it, and a destroyed screen
// is forgotten as active screen and as every screen's back target at once, not a frame later.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIInputModule.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIPointerBehaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

class UIManager : public Singleton<UIManager> {
public:
    engine::Ref<UIScreen> ActiveScreen;
    UIInputModule inputModule;

    // Adds a screen under its id: activates it, initialises it and leaves it closed. A screen
    // without an id is refused (an error); an id already registered keeps its first screen.
    void RegisterScreen(UIScreen& screen);
    // Removes the entry of this screen (an entry held by another screen of the same id stays).
    void UnregisterScreen(UIScreen& screen);
    // Unregisters a screen that is going, and clears every reference to it.
    void ForgetScreen(UIScreen& screen);
    // Makes, registers and (with open) opens the screen of an id; nothing when registered.
    void CreateScreen(const std::shared_ptr<UIScreenID>& id, bool open);
    // Closes every screen and opens this one; a screen made here is opened with history.
    void OpenScreen(const std::shared_ptr<UIScreenID>& id, bool addToHistory);
    void CloseScreen(const std::shared_ptr<UIScreenID>& id);
    // Every registered screen, in registration order. ActiveScreen stays as it was.
    void CloseAllScreens();
    void DestroyScreen(const std::shared_ptr<UIScreenID>& id);
    // The menu-back input: the active screen's Back, unless a modal window is open.
    void OpenPreviousScreen();
    // Empties every registered screen's back target, then ActiveScreen.
    void ClearScreenHistory();
    bool HasScreenHistory() const;
    void SetPointerBehaviour(UIPointerBehaviour behaviour);

    // The registered screen of an id, or none.
    UIScreen* FindScreen(const UIScreenID& id) const;
    int ScreenCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    struct Entry {
        std::shared_ptr<UIScreenID> id;
        engine::Ref<UIScreen> screen;
    };
    std::vector<Entry> _screenList;
};

}  // namespace VOXA
