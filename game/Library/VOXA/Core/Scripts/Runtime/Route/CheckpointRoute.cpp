#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointRoute.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace VOXA {

void CheckpointRoute::SetupCheckpoints() {
    _checkpoints.clear();
    for (CheckpointNode* checkpoint : gameObject().GetComponentsInChildren<CheckpointNode>()) {
        _checkpoints.emplace_back(checkpoint);
        checkpoint->Setup();
    }
}

const pending::RecommendZone* CheckpointRoute::GetRecommendZone(float lapDistance) const {
    for (const pending::RecommendZone& zone : recommendZones) {
        if (zone.startDistance < lapDistance && lapDistance < zone.endDistance) {
            return &zone;
        }
    }
    return nullptr;
}

void CheckpointRoute::RemapReferences(const engine::ObjectRemap& remap) {
    Route::RemapReferences(remap);
    for (auto& checkpoint : _checkpoints) {
        checkpoint = remap.Remap(checkpoint);
    }
    _checkpointGate = remap.Remap(_checkpointGate);
}

}  // namespace VOXA
