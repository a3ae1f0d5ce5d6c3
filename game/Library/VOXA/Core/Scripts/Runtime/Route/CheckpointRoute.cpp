/*
 * Gathers the checkpoints below the route, sizes their triggers and keeps at most one gate object
 * for the race. SetupCheckpoints builds that state, and the race events subscribed to in OnEnable
 * later hide or destroy the gate. This class only hides the gate; showing it is left to users of
 * checkpointGate().
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointRoute.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void CheckpointRoute::SetupCheckpoints() {
    // Clearing first lets set-up run again without listing a checkpoint twice.
    _checkpoints.clear();
    for (CheckpointNode* checkpoint : gameObject().GetComponentsInChildren<CheckpointNode>()) {
        _checkpoints.emplace_back(checkpoint);
        checkpoint->Setup();
    }

    // A gate left from an earlier set-up without a de-initialisation would otherwise linger.
    DestroyGate();
    const VOXACore* core = VOXACore::Instance();
    if (!core) {
        return;
    }
    const VOXARaceSettings& settings = core->RaceSettings();
    const engine::GameObject* gateTemplate = settings.checkpointGate.Get();
    if (!settings.showCheckpointGates || !gateTemplate) {
        return;
    }
    engine::GameObject& gateObject =
        engine::Instantiate(*gateTemplate, &Helpers::GeneralHelper::GetDynamicParent());
    auto* gate = gateObject.GetComponent<CheckpointGate>();
    if (!gate) {
        gate = &gateObject.AddComponent<CheckpointGate>();
    }
    _checkpointGate = gate;
    // The gate stays hidden until something outside this class shows it.
    gate->Hide();
}

const RecommendZone* CheckpointRoute::GetRecommendZone(float lapDistance) const {
    for (const RecommendZone& zone : recommendZones) {
        // With zones 100 to 200 and 200 to 300, a distance of exactly 200 is in neither. The
        // returned pointer refers into recommendZones, so changing that list can invalidate it.
        if (zone.startDistance < lapDistance && lapDistance < zone.endDistance) {
            return &zone;
        }
    }
    return nullptr;
}

void CheckpointRoute::OnEnable() {
    VOXAEvents::OnRaceStateChanged.AddListener(*this, &CheckpointRoute::HandleRaceStateChanged);
    VOXAEvents::OnRaceDeInitialized.AddListener(*this, &CheckpointRoute::HandleRaceDeInitialized);
}

// A disabled route hears no race events, so its gate then stays until the next set-up or until the
// route is destroyed.
void CheckpointRoute::OnDisable() {
    VOXAEvents::OnRaceStateChanged.RemoveListener(*this, &CheckpointRoute::HandleRaceStateChanged);
    VOXAEvents::OnRaceDeInitialized.RemoveListener(*this,
                                                   &CheckpointRoute::HandleRaceDeInitialized);
}

void CheckpointRoute::OnDestroy() {
    // The gate hangs under the run-time root, not under the level: it goes with its route.
    DestroyGate();
}

void CheckpointRoute::HandleRaceStateChanged(RaceState state) {
    if (state != RaceState::PostRace && state != RaceState::PreRace) {
        return;
    }
    if (CheckpointGate* gate = _checkpointGate.get()) {
        gate->Hide();
    }
}

void CheckpointRoute::HandleRaceDeInitialized() {
    DestroyGate();
}

// Without a gate this only clears the reference, so set-up, de-initialisation and destruction can
// call it in any order. It removes the gate's whole object, not just the component.
void CheckpointRoute::DestroyGate() {
    if (CheckpointGate* gate = _checkpointGate.get()) {
        engine::Destroy(gate->gameObject());
    }
    _checkpointGate = nullptr;
}

void CheckpointRoute::RemapReferences(const engine::ObjectRemap& remap) {
    Route::RemapReferences(remap);
    // The base class remaps its node list only; this second list of the same nodes needs its own
    // pass.
    for (auto& checkpoint : _checkpoints) {
        checkpoint = remap.Remap(checkpoint);
    }
    // A gate belongs to the race of the route it was made for, never to a copy.
    _checkpointGate = nullptr;
}

}  // namespace VOXA
