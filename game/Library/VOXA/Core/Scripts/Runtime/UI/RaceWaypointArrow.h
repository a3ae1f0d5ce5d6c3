#pragma once
// The arrow that points the focused racer at its next checkpoint: visible only while the race
// is racing, re-aimed when racing starts, at every checkpoint hit and at a restart. The race
// screens make it when the UI settings ask for it. The arrow it turns and hides is a child of
// the pointer's object, so hiding it leaves the pointer listening.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ArrowPointer.h"

namespace VOXA {

class CheckpointNode;
class Competitor;

class RaceWaypointArrow : public ArrowPointer {
public:
    // Level on climbs: the arrow points along the road, not into it.
    RaceWaypointArrow() { ignoreYAxis = true; }

    void OnEnable() override;
    void OnDisable() override;

    // The focused racer's next checkpoint, or none.
    void UpdateTarget();

private:
    void OnRaceStateChanged(RaceState state);
    void OnHitCheckpoint(CheckpointNode&, Competitor&) { UpdateTarget(); }
    void OnRaceRestart() { UpdateTarget(); }
};

}  // namespace VOXA
