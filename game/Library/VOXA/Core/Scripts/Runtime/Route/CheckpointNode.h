#pragma once
// A checkpoint: a route node of the checkpoint route that is a trigger box across the track,
// spanning exactly from its left edge to its right edge, with its flags. A racer crossing the
// trigger of its next checkpoint counts the pass (the competitor keeps the books; it ignores
// checkpoints other than its next one).
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteNode.h"

namespace VOXA {

struct RaceSession;

class CheckpointNode : public RouteNode {
public:
    // Trigger box height and depth along the track, metres.
    static constexpr float kTriggerHeight = 20.0f;
    static constexpr float kTriggerDepth = 5.0f;

    // Gives the node its trigger box for this race, re-using one that is there (the session is
    // not consulted).
    void Setup(const RaceSession* session = nullptr);
    void SetType(CheckpointType flags) { type = flags; }

    // Width across (left + right), height, depth along the track.
    engine::Vector3 TriggerSize() const;
    // Offset of the box centre in the node's own axes.
    engine::Vector3 TriggerCenter() const;

    bool IsSector() const { return HasFlag(type, CheckpointType::Sector); }
    bool IsTimeExtend() const { return HasFlag(type, CheckpointType::TimeExtend); }
    bool IsSpeedtrap() const { return HasFlag(type, CheckpointType::Speedtrap); }
    bool IsArrow() const { return HasFlag(type, CheckpointType::Arrow); }
    float TimeExtend() const { return timeExtend; }

    // `race` is the session of the race in progress, none outside a race (in the menus).
    // Outside a race the flag alone; in a race only when the session runs one timer per
    // competitor.
    bool AllowTimeExtend(const RaceSession* race) const;
    // Outside a race the flag alone; in a race only when its rule set ranks by total speed.
    bool AllowSpeedtrap(const RaceSession* race) const;

    // A racer's collider (or one below the racer's object) entering the box hands this checkpoint
    // to the racer's competitor; anything else touching it is ignored.
    void OnTriggerEnter(engine::Collider& other) override;

    CheckpointNode* NextCheckpoint() const;
    CheckpointNode* PreviousCheckpoint() const;

    CheckpointType type = CheckpointType::None;
    float timeExtend = 30.0f;
};

}  // namespace VOXA
