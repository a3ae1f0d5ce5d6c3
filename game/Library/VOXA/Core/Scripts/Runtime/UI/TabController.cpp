/*
 * Keeps the list of buttons and the selection. Awake collects and sets up the child buttons; later
 * they add and remove themselves as they are enabled and disabled. The tab-change input goes
 * through ChangeTab, which finds the neighbour and submits it, and that button calls back into
 * SelectTab, the one place where the selection is set.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TabController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"

namespace VOXA {

void TabController::Awake() {
    _screen = gameObject().GetComponentInParent<UIScreen>(true);
    for (TabButton* button : gameObject().GetComponentsInChildren<TabButton>(false)) {
        RegisterTabButton(*button);
        button->Setup(*this);
    }
}

void TabController::OnEnable() {
    InputManager::TabChangedEvent.AddListener(*this, &TabController::ChangeTab);
}

void TabController::OnDisable() {
    InputManager::TabChangedEvent.RemoveListener(*this, &TabController::ChangeTab);
}

void TabController::RegisterTabButton(TabButton& button) {
    // Awake and the button's own OnEnable can both register it; a duplicate would make the input
    // stop twice on one tab.
    const bool known = std::any_of(_buttons.begin(), _buttons.end(),
                                   [&](const auto& entry) { return entry.get() == &button; });
    if (!known) {
        _buttons.emplace_back(button);
    }
    Reorder();
}

void TabController::UnregisterTabButton(TabButton& button) {
    const auto found = std::find_if(_buttons.begin(), _buttons.end(),
                                    [&](const auto& entry) { return entry.get() == &button; });
    if (found != _buttons.end()) {
        _buttons.erase(found);
        // Direction 0 settles the selection again. If the removed button was the selected one, the
        // first remaining tab is taken; otherwise the current tab is submitted once more, with its
        // sound and onOpen.
        ChangeTab(0);
    }
    Reorder();
}

void TabController::SelectTab(TabButton& button) {
    // Set before the loop so that page listeners reading Selected() get the new tab. They run
    // inside the loop, in list order: going from the third tab to the first, the first opens
    // before the third closes. They must not add or remove buttons, as that would change the list
    // being walked.
    _selected = button;
    for (const engine::Ref<TabButton>& entry : _buttons) {
        if (TabButton* other = entry.get()) {
            other->ToggleActive(other == &button);
        }
    }
}

void TabController::ChangeTab(int direction) {
    if (const UIScreen* screen = _screen.get(); screen && !screen->IsOpen()) {
        return;
    }
    if (const ModalWindowManager* modal = ModalWindowManager::Instance();
        modal && modal->IsOpen()) {
        return;
    }
    // Dropped buttons (destroyed ones) are not stepped onto.
    _buttons.erase(std::remove_if(_buttons.begin(), _buttons.end(),
                                  [](const auto& entry) { return entry.get() == nullptr; }),
                   _buttons.end());
    if (_buttons.empty()) {
        return;
    }
    // With nothing selected the step counts from the first tab, so +1 picks the second.
    int index = 0;
    if (const TabButton* selected = _selected.get()) {
        // A selected button no longer in the list leaves -1: a step of +1 gives 0, the first tab,
        // and 0 or -1 is clamped there too.
        index = -1;
        for (std::size_t i = 0; i < _buttons.size(); ++i) {
            index = _buttons[i].get() == selected ? static_cast<int>(i) : index;
        }
    }
    // With three tabs and the last selected, +1 gives 3, clamped to 2, so the last tab is
    // submitted again. The list is not empty here, which keeps the upper bound from falling below
    // 0.
    index = std::clamp(index + direction, 0, static_cast<int>(_buttons.size()) - 1);
    _buttons[static_cast<std::size_t>(index)]->Submit();
}

void TabController::Reorder() {
    // Sibling indices count within one parent, so the buttons should share one. Equal indices keep
    // their registration order, and a destroyed button sorts as 0 until ChangeTab drops it.
    std::stable_sort(_buttons.begin(), _buttons.end(), [](const auto& a, const auto& b) {
        const int ia = a ? a->transform().GetSiblingIndex() : 0;
        const int ib = b ? b->transform().GetSiblingIndex() : 0;
        return ia < ib;
    });
}

void TabController::RemapReferences(const engine::ObjectRemap& remap) {
    for (engine::Ref<TabButton>& button : _buttons) {
        button = remap.Remap(button);
    }
    _selected = remap.Remap(_selected);
    _screen = remap.Remap(_screen);
}

}  // namespace VOXA
