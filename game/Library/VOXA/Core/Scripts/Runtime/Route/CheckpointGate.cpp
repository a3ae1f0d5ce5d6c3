/*
 * Moves one gate from checkpoint to checkpoint with the focused racer. The start and checkpoint
 * events lead to ShowFor, which ignores other racers, works out whether the next checkpoint is the
 * last, and passes it to ShowAt. That attaches the gate there and applies the flags chosen by
 * ViewFor, which itself changes no object. The gate listens only while it is enabled.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointGate.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"

namespace VOXA {
namespace {

void Show(const engine::Ref<engine::GameObject>& visual, bool active) {
    if (engine::GameObject* object = visual.get()) {
        object->SetActive(active);
    }
}

}  // namespace

CheckpointGate::View CheckpointGate::ViewFor(const CheckpointNode& next, bool nextIsFinal,
                                             const RaceSession* race) {
    View view;
    const bool timeExtend = next.AllowTimeExtend(race);
    const bool speedtrap = next.AllowSpeedtrap(race);
    // The plain visual gives way to a special one, while the special ones can combine: a final
    // checkpoint with a time extension shows both.
    view.defaultVisual = !timeExtend && !speedtrap && !nextIsFinal;
    view.timeExtendVisual = timeExtend;
    view.speedtrapVisual = speedtrap;
    view.finishVisual = nextIsFinal;
    if (next.IsArrow()) {
        view.arrowTarget = next.NextCheckpoint();
        // A final checkpoint keeps its target, if it has one, but its arrow stays hidden.
        view.arrow = !nextIsFinal;
    }
    return view;
}

void CheckpointGate::ShowAt(CheckpointNode& next, bool nextIsFinal, const RaceSession* race) {
    engine::Transform& gate = transform();
    gate.SetParent(&next.transform(), false);
    // Hide sets a world position, so the local pose is cleared here to bring the gate back onto
    // the checkpoint.
    gate.SetLocalPosition(engine::Vector3{});
    gate.SetLocalRotation(engine::Quat::Identity);
    const View view = ViewFor(next, nextIsFinal, race);
    Show(defaultVisual, view.defaultVisual);
    Show(timeExtendVisual, view.timeExtendVisual);
    Show(speedtrapVisual, view.speedtrapVisual);
    Show(finishVisual, view.finishVisual);
    if (ArrowPointer* pointer = arrowPointer.get()) {
        pointer->target = view.arrowTarget ? &view.arrowTarget->transform() : nullptr;
        pointer->gameObject().SetActive(view.arrow);
    }
}

void CheckpointGate::OnEnable() {
    VOXAEvents::OnHitCheckpoint.AddListener(*this, &CheckpointGate::OnHitCheckpoint);
    VOXAEvents::OnCompetitorStarted.AddListener(*this, &CheckpointGate::OnCompetitorStarted);
}

void CheckpointGate::OnDisable() {
    VOXAEvents::OnHitCheckpoint.RemoveListener(*this, &CheckpointGate::OnHitCheckpoint);
    VOXAEvents::OnCompetitorStarted.RemoveListener(*this, &CheckpointGate::OnCompetitorStarted);
}

void CheckpointGate::OnHitCheckpoint(CheckpointNode& /*checkpoint*/, Competitor& racer) {
    ShowFor(racer);
}

void CheckpointGate::OnCompetitorStarted(Competitor& racer) {
    ShowFor(racer);
}

void CheckpointGate::ShowFor(Competitor& racer) {
    const VOXAEntity* focused = Helpers::GeneralHelper::GetFocusedEntity();
    // Another racer's event leaves the gate where it stands.
    if (focused == nullptr || racer.Entity() != focused) {
        return;
    }
    CheckpointNode* next = racer.NextCheckpoint();
    const int total = racer.TotalRaceCheckpoints();
    if (next == nullptr || racer.IsFinished() ||
        (total > 0 && racer.TotalCheckpointsPassed >= total)) {
        Hide();
        return;
    }
    // With 12 in total, 11 passed makes the next one final; at 12 passed the gate was already
    // hidden above. A total of 0 marks none as final, and the gate then shows until the racer
    // finishes or has no next checkpoint.
    const bool nextIsFinal = total > 0 && racer.TotalCheckpointsPassed + 1 >= total;
    const RaceManager* manager = RaceManager::Instance();
    ShowAt(*next, nextIsFinal, manager ? manager->Session() : nullptr);
}

void CheckpointGate::Hide() {
    // The gate is moved, not deactivated, so it stays enabled and goes on hearing the events that
    // can show it again.
    transform().SetPosition({0.0f, -10000.0f, 0.0f});
}

void CheckpointGate::RemapReferences(const engine::ObjectRemap& remap) {
    defaultVisual = remap.Remap(defaultVisual);
    finishVisual = remap.Remap(finishVisual);
    timeExtendVisual = remap.Remap(timeExtendVisual);
    speedtrapVisual = remap.Remap(speedtrapVisual);
    arrowPointer = remap.Remap(arrowPointer);
}

}  // namespace VOXA
