/*
 * Shows a canvas group and fills a gauge while a hold input lasts. An input start launches the
 * Fill coroutine, which advances the gauge once a frame; cancel and performed both stop it and
 * hide the group. RepositionInputUI ties these handlers to the input manager's static events
 * between OnEnable and OnDisable.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/HoldInputUI.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/InputInteraction.h"
#include "engine/math/Mathf.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"

namespace VOXA {
namespace {

// Takes a Ref rather than a pointer, so the loop ends if the object goes away while the coroutine
// waits for a frame.
engine::Routine Fill(engine::Ref<HoldInputUI> self) {
    float t = 0.0f;
    while (HoldInputUI* hold = self.get()) {
        if (Gauge* dial = hold->dial.get()) {
            dial->SetValue(HoldInputUI::Progress(t, hold->HoldTime()));
        }
        // Tested after the dial is set, so the last pass shows it full: with a hold of 0.5 s, a t
        // of 0.52 is clamped to 1.
        if (t >= hold->HoldTime()) {
            break;
        }
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
}

}  // namespace

float HoldInputUI::Progress(float elapsed, float holdTime) {
    // A hold that needs no time is complete at once (and must not divide by zero).
    if (!(holdTime > 0.0f)) {
        return 1.0f;
    }
    return engine::Mathf::Clamp01(elapsed / holdTime);
}

void HoldInputUI::Start() {
    // Overwrites any hold time set earlier, so a custom SetHoldTime must come after Start.
    _holdTime = engine::InputInteraction::kDefaultHoldTime;
    if (engine::CanvasGroup* shown = group.get()) {
        shown->SetAlpha(0.0f);
    }
}

void HoldInputUI::OnInputStart() {
    // Ends a fill still running, so a repeated start cannot leave two coroutines writing to the
    // dial.
    StopAllCoroutines();
    if (engine::CanvasGroup* shown = group.get()) {
        shown->SetAlpha(1.0f);
    }
    StartCoroutine(Fill(engine::Ref<HoldInputUI>(*this)));
}

void HoldInputUI::OnInputCancel() {
    Hide();
}

void HoldInputUI::OnInputPerformed() {
    Hide();
}

void HoldInputUI::Hide() {
    StopAllCoroutines();
    if (engine::CanvasGroup* shown = group.get()) {
        shown->SetAlpha(0.0f);
    }
}

void HoldInputUI::RemapReferences(const engine::ObjectRemap& remap) {
    group = remap.Remap(group);
    dial = remap.Remap(dial);
}

void RepositionInputUI::OnEnable() {
    InputManager::RepositionStartEvent.AddListener(*this, &HoldInputUI::OnInputStart);
    InputManager::RepositionCancelEvent.AddListener(*this, &HoldInputUI::OnInputCancel);
    InputManager::RepositionPerformedEvent.AddListener(*this, &HoldInputUI::OnInputPerformed);
}

void RepositionInputUI::OnDisable() {
    InputManager::RepositionStartEvent.RemoveListener(*this, &HoldInputUI::OnInputStart);
    InputManager::RepositionCancelEvent.RemoveListener(*this, &HoldInputUI::OnInputCancel);
    InputManager::RepositionPerformedEvent.RemoveListener(*this, &HoldInputUI::OnInputPerformed);
}

}  // namespace VOXA
