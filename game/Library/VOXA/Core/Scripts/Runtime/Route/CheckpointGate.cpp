#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointGate.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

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
    view.defaultVisual = !timeExtend && !speedtrap && !nextIsFinal;
    view.timeExtendVisual = timeExtend;
    view.speedtrapVisual = speedtrap;
    view.finishVisual = nextIsFinal;
    if (next.IsArrow()) {
        view.arrowTarget = next.NextCheckpoint();
        view.arrow = !nextIsFinal;
    }
    return view;
}

void CheckpointGate::ShowAt(CheckpointNode& next, bool nextIsFinal, const RaceSession* race) {
    engine::Transform& gate = transform();
    gate.SetParent(&next.transform(), false);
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

void CheckpointGate::Hide() {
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
