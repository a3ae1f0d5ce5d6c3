/*
 * Shows one racer's drift score by combining events with polling. Drift events open and close the
 * running panel and rewrite the totals, while UpdateUI only refreshes the running points in
 * between. The drift events arrive for all racers, so each handler compares the sender with Own()
 * before acting. The _drifting flag links the two halves: ToggleCanvasGroup sets it together with
 * the panel's visibility, and UpdateUI writes nothing while it is false.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DriftUI.h"

#include <cstdio>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"

namespace VOXA {
namespace {

using Helpers::UIHelper;

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.get()) {
        shown->SetText(text);
    }
}

// One decimal is kept, so 1.5 becomes "x1.5" and 2 becomes "x2.0". An oversized value is cut to
// fit the buffer by snprintf and does not overrun it.
std::string Multiplier(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "x%.1f", static_cast<double>(value));
    return buffer;
}

}  // namespace

// Null while no racer is bound or the racer has no drift controller. The event handlers need no
// extra check for that, since the address of their drift argument never equals null.
DriftController* DriftUI::Own() const {
    const VOXAEntity* entity = Entity();
    return entity ? entity->DriftController() : nullptr;
}

void DriftUI::OnEnable() {
    VOXAEvents::OnDriftStart.AddListener(*this, &DriftUI::OnDriftStart);
    VOXAEvents::OnDriftEnd.AddListener(*this, &DriftUI::OnDriftEnd);
    VOXAEvents::OnDriftPointMultiplierReached.AddListener(*this, &DriftUI::OnMultiplier);
    // A restart carries no drift to compare, so every listening widget refreshes itself from its
    // own racer.
    VOXAEvents::OnRaceRestart.AddListener(*this, &DriftUI::OnRaceRestart);
}

void DriftUI::OnDisable() {
    VOXAEvents::OnDriftStart.RemoveListener(*this, &DriftUI::OnDriftStart);
    VOXAEvents::OnDriftEnd.RemoveListener(*this, &DriftUI::OnDriftEnd);
    VOXAEvents::OnDriftPointMultiplierReached.RemoveListener(*this, &DriftUI::OnMultiplier);
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &DriftUI::OnRaceRestart);
}

void DriftUI::Bind(VOXAEntity* entity) {
    EntityUIComponent::Bind(entity);
    // Needed even though the base call refreshes: Refresh returns early for a racer without a
    // drift controller, which would leave the previous racer's panel open. With a null entity the
    // old racer stays bound, but the panel still closes.
    ToggleCanvasGroup(false);
}

void DriftUI::UpdateUI() {
    const DriftController* drift = Own();
    // Running points every fifth frame: keyed on the frame number, so a second step in the same
    // frame writes the same text.
    if (drift != nullptr && _drifting && engine::Time::frameCount() % 5 == 0) {
        Write(currentPointsText,
              UIHelper::FormatPointsText(static_cast<float>(drift->TotalCurrentPoints()), false));
    }
}

void DriftUI::Refresh() {
    const DriftController* drift = Own();
    if (drift == nullptr) {
        return;
    }
    ToggleCanvasGroup(true);
    // ShowEnd finishes by hiding the panel, so a refresh leaves it closed until the next drift
    // start, even if a drift is running.
    ShowEnd(*drift);
}

void DriftUI::OnDriftStart(DriftController& drift) {
    if (&drift == Own()) {
        ToggleCanvasGroup(true);
    }
}

void DriftUI::OnDriftEnd(DriftController& drift) {
    if (&drift == Own()) {
        ShowEnd(drift);
    }
}

void DriftUI::OnMultiplier(DriftController& drift) {
    if (&drift == Own()) {
        ShowMultiplier(drift);
    }
}

void DriftUI::ShowEnd(const DriftController& drift) {
    const std::string total =
        UIHelper::FormatPointsText(static_cast<float>(drift.TotalPoints), false);
    Write(totalPointsText, total);
    Write(bestPointsText, total);
    ShowMultiplier(drift);
    // Closing comes last and resets only the running points; the total and multiplier written
    // above stay in their labels.
    ToggleCanvasGroup(false);
}

void DriftUI::ShowMultiplier(const DriftController& drift) {
    Write(currentMultiplierText, Multiplier(drift.CurrentMultiplier));
}

void DriftUI::ToggleCanvasGroup(bool shown) {
    _drifting = shown;
    // Reset in both directions, so a new drift opens at zero and not at the last drift's figure,
    // which would otherwise stand until the next fifth frame.
    Write(currentPointsText, UIHelper::FormatPointsText(0.0f, false));
    if (engine::CanvasGroup* panel = currentPanel.get()) {
        // Hiding works through alpha alone. The panel's object is not deactivated here, and its
        // labels can be written while it is invisible.
        Extensions::UIExtensions::SetAlpha(panel, shown ? 1.0f : 0.0f);
    }
}

void DriftUI::RemapReferences(const engine::ObjectRemap& remap) {
    // The base holds the racer and controller references privately, so only this call can remap
    // them.
    EntityUIComponent::RemapReferences(remap);
    totalPointsText = remap.Remap(totalPointsText);
    currentPanel = remap.Remap(currentPanel);
    currentPointsText = remap.Remap(currentPointsText);
    currentMultiplierText = remap.Remap(currentMultiplierText);
    bestPointsText = remap.Remap(bestPointsText);
}

}  // namespace VOXA
