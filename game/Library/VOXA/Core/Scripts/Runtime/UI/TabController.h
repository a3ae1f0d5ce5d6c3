#pragma once
// A kit tab strip: its buttons in hierarchy order, one selected at a time, and the tab-change
// input stepping to the neighbouring tab (held at either end). The input is ignored while the
// owning screen is closed or a modal window is open.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TabButton.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"

namespace VOXA {

class TabController : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RegisterTabButton(TabButton& button);
    void UnregisterTabButton(TabButton& button);
    void SelectTab(TabButton& button);
    void ChangeTab(int direction);

    TabButton* Selected() const { return _selected.get(); }
    const std::vector<engine::Ref<TabButton>>& Buttons() const { return _buttons; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void Reorder();

    std::vector<engine::Ref<TabButton>> _buttons;
    engine::Ref<TabButton> _selected;
    engine::Ref<UIScreen> _screen;
};

}  // namespace VOXA
