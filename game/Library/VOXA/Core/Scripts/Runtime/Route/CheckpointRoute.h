#pragma once
// The checkpoint route: the race's measuring line, whose nodes are the checkpoints in driving
// order and whose length is the lap length. It also carries the game's recommend zones (lap
// stretches with riding hints) and, during a race, the one gate visual it made for it. Its node
// list and its checkpoint children are the same nodes.
#include <vector>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RecommendZone.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointGate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/Route.h"

namespace VOXA {

class CheckpointRoute : public Route {
public:
    // At race set-up: collects every active checkpoint below the route, in hierarchy order,
    // sizes its trigger, and makes the race's gate when the race settings ask for one.
    void SetupCheckpoints();

    int TotalCheckpointCount() const { return static_cast<int>(_checkpoints.size()); }
    const std::vector<engine::Ref<CheckpointNode>>& checkpoints() const { return _checkpoints; }
    CheckpointGate* checkpointGate() const { return _checkpointGate.get(); }

    // The first zone in list order holding the lap distance (both bounds strict), or none.
    const RecommendZone* GetRecommendZone(float lapDistance) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    std::vector<RecommendZone> recommendZones;
    bool showRecommendZoneGizmos = true;

private:
    // The gate hides before and after the race and goes with the race.
    void HandleRaceStateChanged(RaceState state);
    void HandleRaceDeInitialized();
    void DestroyGate();

    std::vector<engine::Ref<CheckpointNode>> _checkpoints;
    engine::Ref<CheckpointGate> _checkpointGate;
};

}  // namespace VOXA
