#include "game/Scripts/Common/ToggleGroupReset.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

void ToggleGroupReset::Awake() {
    toggleGroup = GetComponent<engine::ToggleGroup>();
}

void ToggleGroupReset::OnEnable() {
    ResetToggleGroup();
}

void ToggleGroupReset::ResetToggleGroup() {
    if (!toggleGroup) {
        return;
    }
    const std::vector<engine::Toggle*> toggles =
        toggleGroup->gameObject().GetComponentsInChildren<engine::Toggle>(false);
    if (toggles.empty()) {
        return;  // nothing to select
    }
    toggles.front()->SetIsOn(true);
    for (std::size_t i = 1; i < toggles.size(); ++i) {
        toggles[i]->SetIsOn(false);
    }
    toggles.front()->onValueChanged.Invoke(toggles.front()->isOn());
}
