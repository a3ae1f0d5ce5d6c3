#pragma once
// The kit's UI manager, one per scene: keeps the list of kit screens, opens one at a time by its
// id (making it from the id's template the first time), remembers which screen each was opened
// from for Back, and holds the UI input module's settings.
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
    // Every screen the manager knows, in the order they close; screens made from templates are
    // added at the end.
    std::vector<engine::Ref<UIScreen>> screens;
    // The screen shown last; none when no screen is open.
    engine::Ref<UIScreen> ActiveScreen;
    UIInputModule inputModule;

    // The screen registered under `id`, made under the manager from the id's template on its
    // first open. Without an id, or with a template that makes no screen, only a warning.
    void OpenScreen(const std::shared_ptr<UIScreenID>& id, bool addToHistory);
    // Closes every other open screen and opens this one; with addToHistory, the screen that was
    // active becomes its back target, unless it is this very screen. A screen the manager did
    // not know joins the list.
    void OpenScreen(UIScreen& screen, bool addToHistory);
    // Every listed screen, open or not, in list order.
    void CloseAllScreens();
    // Forgets every back target; no screen counts as active afterwards (none is closed).
    void ClearScreenHistory();
    void SetPointerBehaviour(UIPointerBehaviour behaviour);

    // The listed screen with this id, or none.
    UIScreen* FindScreen(const UIScreenID& id) const;

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    UIScreen* CreateScreen(const std::shared_ptr<UIScreenID>& id);
};

}  // namespace VOXA
