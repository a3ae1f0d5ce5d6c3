/*
 * Aims the inherited arrow pointer in response to race events instead of searching for a target
 * every frame. The state handler sets the visibility and takes the first aim, while checkpoint
 * hits and restarts go straight to UpdateTarget, which looks up racer and checkpoint afresh and
 * remembers nothing between calls.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceWaypointArrow.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"

namespace VOXA {

void RaceWaypointArrow::OnEnable() {
    VOXAEvents::OnRaceStateChanged.AddListener(*this, &RaceWaypointArrow::OnRaceStateChanged);
    VOXAEvents::OnHitCheckpoint.AddListener(*this, &RaceWaypointArrow::OnHitCheckpoint);
    VOXAEvents::OnRaceRestart.AddListener(*this, &RaceWaypointArrow::OnRaceRestart);
}

void RaceWaypointArrow::OnDisable() {
    VOXAEvents::OnRaceStateChanged.RemoveListener(*this, &RaceWaypointArrow::OnRaceStateChanged);
    VOXAEvents::OnHitCheckpoint.RemoveListener(*this, &RaceWaypointArrow::OnHitCheckpoint);
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &RaceWaypointArrow::OnRaceRestart);
}

void RaceWaypointArrow::OnRaceStateChanged(RaceState state) {
    // Any state but Racing hides the arrow, Countdown and RollingStart included.
    ToggleVisible(state == RaceState::Racing);
    if (state == RaceState::Racing) {
        UpdateTarget();
    }
}

void RaceWaypointArrow::UpdateTarget() {
    const VOXAEntity* focused = Helpers::GeneralHelper::GetFocusedEntity();
    const Competitor* competitor = focused ? focused->Competitor() : nullptr;
    CheckpointNode* next = competitor ? competitor->NextCheckpoint() : nullptr;
    // If any link of the lookup is missing, the target is cleared, so the arrow does not stay on a
    // checkpoint already passed.
    SetTarget(next ? &next->transform() : nullptr);
}

}  // namespace VOXA
