#pragma once
// The one gate visual of a race, moved onto the next checkpoint of the racer the camera follows
// and dressed for it (plain, finish, time extension, speed trap, arrow to the one after). Made
// from the race settings' gate template when a race is set up; every visual is optional. It
// follows the focused racer by itself: at its start and at each of its checkpoint passes.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ArrowPointer.h"

namespace VOXA {

class Competitor;

class CheckpointGate : public engine::Behaviour {
public:
    // Which visuals show for a next checkpoint, and where the arrow points (none: hidden).
    struct View {
        bool defaultVisual = false;
        bool finishVisual = false;
        bool timeExtendVisual = false;
        bool speedtrapVisual = false;
        bool arrow = false;
        CheckpointNode* arrowTarget = nullptr;
    };
    // `race`: the session of the race in progress (see CheckpointNode::AllowTimeExtend).
    static View ViewFor(const CheckpointNode& next, bool nextIsFinal, const RaceSession* race);

    // Spans the checkpoint (a child at zero offset and rotation) and shows its view.
    void ShowAt(CheckpointNode& next, bool nextIsFinal, const RaceSession* race);
    // Out of sight: far below the world origin.
    void Hide();

    // Stands on the racer's next checkpoint when the racer is the one the camera follows; hides
    // once that racer has no checkpoint left.
    void ShowFor(Competitor& racer);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Ref<engine::GameObject> defaultVisual;
    engine::Ref<engine::GameObject> finishVisual;
    engine::Ref<engine::GameObject> timeExtendVisual;
    engine::Ref<engine::GameObject> speedtrapVisual;
    // Shown on an arrow checkpoint, aimed at the checkpoint after it.
    engine::Ref<ArrowPointer> arrowPointer;

private:
    void OnHitCheckpoint(CheckpointNode& checkpoint, Competitor& racer);
    void OnCompetitorStarted(Competitor& racer);
};

}  // namespace VOXA
