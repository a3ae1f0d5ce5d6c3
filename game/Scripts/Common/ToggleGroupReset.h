#pragma once
// Selects the first toggle of its group each time it is enabled, telling that toggle's
// listeners "on" even when it was on already.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/ToggleGroup.h"

class ToggleGroupReset : public engine::Behaviour {
public:
    engine::Ref<engine::ToggleGroup> toggleGroup;

    void Awake() override;
    void OnEnable() override;
    void ResetToggleGroup();
};
