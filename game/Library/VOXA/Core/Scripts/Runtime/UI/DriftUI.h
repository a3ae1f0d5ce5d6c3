#pragma once
// The text widget of one racer's drift: the banked total, and a panel with the running drift's
// points and multiplier, shown from a drift's start to its end. The race core's drift scoring
// keeps no running angle, time or distance yet, so the panel shows points and multiplier only.
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIComponent.h"

namespace VOXA {

class DriftController;

class DriftUI : public EntityUIComponent {
public:
    engine::Ref<engine::Text> totalPointsText;
    engine::Ref<engine::CanvasGroup> currentPanel;
    engine::Ref<engine::Text> currentPointsText;
    engine::Ref<engine::Text> currentMultiplierText;
    engine::Ref<engine::Text> bestPointsText;

    void OnEnable() override;
    void OnDisable() override;

    void Bind(VOXAEntity* entity) override;
    void UpdateUI() override;
    void Refresh() override;
    void Destroy() override {}

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    DriftController* Own() const;
    void OnDriftStart(DriftController& drift);
    void OnDriftEnd(DriftController& drift);
    void OnMultiplier(DriftController& drift);
    void OnRaceRestart() { Refresh(); }
    void ToggleCanvasGroup(bool shown);
    void ShowEnd(const DriftController& drift);
    void ShowMultiplier(const DriftController& drift);

    bool _drifting = false;
};

}  // namespace VOXA
