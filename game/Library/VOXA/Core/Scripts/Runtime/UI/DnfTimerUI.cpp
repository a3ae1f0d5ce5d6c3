/*
 * Switches a panel on and off with the DNF timer's events and keeps its text up to date while it
 * is visible. The panel starts hidden, and initialising a race hides it again, so none is carried
 * over from an earlier race. Update only writes the text and leaves visibility to the events.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DnfTimerUI.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"

namespace VOXA {

void DnfTimerUI::Awake() {
    Hide();
}

void DnfTimerUI::OnEnable() {
    // The start event has to arrive while the panel is hidden, so the container must not be an
    // object whose hiding disables this component.
    VOXAEvents::OnDnfTimerStart.AddListener(*this, &DnfTimerUI::Show);
    VOXAEvents::OnDnfTimerStop.AddListener(*this, &DnfTimerUI::Hide);
    VOXAEvents::OnRaceInitialized.AddListener(*this, &DnfTimerUI::Hide);
}

void DnfTimerUI::OnDisable() {
    VOXAEvents::OnDnfTimerStart.RemoveListener(*this, &DnfTimerUI::Show);
    VOXAEvents::OnDnfTimerStop.RemoveListener(*this, &DnfTimerUI::Hide);
    VOXAEvents::OnRaceInitialized.RemoveListener(*this, &DnfTimerUI::Hide);
}

void DnfTimerUI::Update() {
    const engine::GameObject* shown = container.get();
    const RaceManager* race = RaceManager::Instance();
    engine::Text* label = text.get();
    // Tests the whole hierarchy, so a panel hidden by a parent formats nothing either.
    if (shown == nullptr || !shown->activeInHierarchy() || race == nullptr ||
        !race->Initialized() || label == nullptr) {
        return;
    }
    const std::string value = Helpers::UIHelper::FormatTimeText(race->GetDnfTime(), format, false);
    // Frames whose time formats to the same text leave the label untouched.
    if (value != label->text()) {
        label->SetText(value);
    }
}

void DnfTimerUI::SetShown(bool shown) {
    // Compares the panel's own switch, not its visibility: under an inactive parent a switched-on
    // panel must still be switched off, or it would reappear with the parent.
    if (engine::GameObject* panel = container.get(); panel && panel->activeSelf() != shown) {
        panel->SetActive(shown);
    }
}

void DnfTimerUI::RemapReferences(const engine::ObjectRemap& remap) {
    container = remap.Remap(container);
    text = remap.Remap(text);
}

}  // namespace VOXA
