/*
 * Keeps one tab's view visible at a time and reports the content now showing. LoadToggles collects
 * the buttons and hides what the container holds, SetupToggles then groups them, switches the
 * default on and starts listening, and ShowViewForBtn is the one place that swaps views. Toggle
 * changes, SelectTab and the set-up all end there, and it alone sets the selected button.
 * ReloadData repeats the two set-up steps after dropping the old listeners.
 */
#include "game/Scripts/Common/UITabController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"

namespace GameSDK::UI {
namespace {

UITabBtn* SelectedTabButton() {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected ? selected->GetComponent<UITabBtn>() : nullptr;
}

}  // namespace

int UITabController::SelectedTabBtnIndex() const {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (_selectedTabBtn && toggles[i] == _selectedTabBtn) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void UITabController::Awake() {
    engine::ToggleGroup::Awake();
    if (autoLoad) {
        LoadToggles();
    }
}

void UITabController::Start() {
    engine::ToggleGroup::Start();
    if (autoLoad) {
        // SetupToggles reads each button's toggle, which UITabBtn::Awake fills in; a button
        // without one is skipped.
        SetupToggles();
    }
}

void UITabController::LoadToggles() {
    if (!containView) {
        engine::Log::Error("Bat buoc phai co containView");
        return;
    }
    _selectedTabBtn.Reset();
    toggles.clear();
    for (UITabBtn* tab : gameObject().GetComponentsInChildren<UITabBtn>(false)) {
        toggles.emplace_back(tab);
    }
    // Opens SelectTab, which refuses any index until a load has got this far.
    loaded_ = true;
    engine::Transform& container = containView->transform();
    for (int i = 0; i < container.childCount(); ++i) {
        container.GetChild(i).gameObject().SetActive(false);
    }
}

void UITabController::SetupToggles() {
    if (toggles.empty()) {
        return;
    }
    for (const auto& tab : toggles) {
        if (tab && tab->toggle) {
            tab->toggle->SetGroup(this);
        }
    }
    for (const auto& tab : toggles) {
        if (tab && tab->toggle) {
            tab->toggle->SetIsOn(false);
        }
    }
    if (defaultTab < 0 || defaultTab >= static_cast<int>(toggles.size())) {
        // The correction is written back to the field: with 3 tabs, a defaultTab of 5 or -1
        // becomes 0 and stays 0.
        defaultTab = 0;
    }
    UITabBtn* first = toggles[static_cast<std::size_t>(defaultTab)].get();
    if (first && first->toggle) {
        first->toggle->SetIsOn(true);
    }
    // Listening starts only now, so that the set-up itself shows no view but the default one.
    const engine::Ref<UITabController> self(this);
    for (const auto& tab : toggles) {
        if (tab && tab->toggle) {
            const engine::ListenerId id = tab->toggle->onValueChanged.AddListener([self](bool on) {
                if (self) {
                    self->OnToggleChanged(on);
                }
            });
            // The id is kept with its toggle so that ReloadData can take the listener off;
            // otherwise a second set-up would make one change call OnToggleChanged twice.
            listening_.push_back({tab->toggle, id});
        }
    }
    if (first) {
        ShowViewForBtn(*first);
    }
}

void UITabController::ReloadData() {
    for (const Listening& entry : listening_) {
        if (entry.toggle) {
            entry.toggle->onValueChanged.RemoveListener(entry.id);
        }
    }
    listening_.clear();
    toggles.clear();
    LoadToggles();
    SetupToggles();
}

// The event carries only a bool, so the button is worked out from the event system's selected
// object. Switch-offs are ignored, since the tab being switched on does the swap.
void UITabController::OnToggleChanged(bool value) {
    if (!value) {
        return;
    }
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected) {
        return;
    }
    UITabBtn* tab = selected->GetComponent<UITabBtn>();
    if (tab && (!_selectedTabBtn || &tab->gameObject() != &_selectedTabBtn->gameObject())) {
        ShowViewForBtn(*tab);
    } else if (_selectedTabBtn && _selectedTabBtn->toggle) {
        // Switched on by anything but another tab button: the current tab takes it back.
        _selectedTabBtn->toggle->SetIsOn(true);
    }
}

// Unlike OnToggleChanged, this shows the selected button's view again even when it is already the
// current tab.
void UITabController::OnToggleSound(bool value) {
    if (!value) {
        return;
    }
    if (UITabBtn* tab = SelectedTabButton()) {
        ShowViewForBtn(*tab);
    }
}

void UITabController::SelectTab(int tabIndex) {
    if (tabIndex < 0 || !loaded_ || tabIndex >= static_cast<int>(toggles.size())) {
        return;
    }
    for (const auto& tab : toggles) {
        if (tab && tab->toggle) {
            tab->toggle->SetIsOn(false);
        }
    }
    UITabBtn* tab = toggles[static_cast<std::size_t>(tabIndex)].get();
    if (!tab) {
        return;
    }
    if (tab->toggle) {
        tab->toggle->SetIsOn(true);
    }
    // Called directly because the toggle listeners go by the event system's selection, which may
    // be another object when code picks the tab. Coming last, this call decides the view.
    ShowViewForBtn(*tab);
}

void UITabController::ShowViewForBtn(UITabBtn& tab) {
    _selectedTabBtn = &tab;
    for (const auto& each : toggles) {
        if (each) {
            each->Hide();
        }
    }
    if (containView) {
        tab.LoadView(containView->transform());
    }
    // Cleared first so that a tab whose view could not be loaded does not keep the previous tab's
    // content. In that case OnTabChanged is not raised.
    _selectedTabContent.Reset();
    if (tab.cacheView) {
        _selectedTabContent = tab.cacheView->GetComponent<IUITabContentDelegate>();
        tab.cacheView->SetActive(true);
        // The argument is null when the view has no IUITabContentDelegate, so listeners must check
        // it.
        OnTabChanged.Invoke(_selectedTabContent.get());
    }
}

}  // namespace GameSDK::UI
