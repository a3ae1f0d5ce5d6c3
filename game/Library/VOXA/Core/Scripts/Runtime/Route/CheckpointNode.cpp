/*
 * Fits a trigger box to the node's left and right widths and hands a racer that enters it to that
 * racer's competitor, which does the counting. The box copies the widths when Setup runs, so a
 * later width change needs another Setup. The Allow methods combine the node's own flags with the
 * rules of the race in progress.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"

namespace VOXA {

void CheckpointNode::Setup(const RaceSession* /*session*/) {
    auto* box = gameObject().GetComponent<engine::BoxCollider>();
    if (!box) {
        box = &gameObject().AddComponent<engine::BoxCollider>();
    }
    box->SetIsTrigger(true);
    box->SetSize(TriggerSize());
    box->SetCenter(TriggerCenter());
}

engine::Vector3 CheckpointNode::TriggerSize() const {
    return {leftWidth + rightWidth, kTriggerHeight, kTriggerDepth};
}

// With leftWidth 4 and rightWidth 10 the box is 14 wide and its centre sits at x = 3, so it spans
// -4 to 10 around the node.
engine::Vector3 CheckpointNode::TriggerCenter() const {
    return {(rightWidth - leftWidth) * 0.5f, 0.0f, 0.0f};
}

void CheckpointNode::OnTriggerEnter(engine::Collider& other) {
    auto* racer = other.GetComponentInParent<VOXAEntity>();
    if (racer == nullptr || racer->Competitor() == nullptr) {
        return;
    }
    racer->Competitor()->HitCheckpoint(*this);
}

bool CheckpointNode::AllowTimeExtend(const RaceSession* race) const {
    if (!race) {
        return IsTimeExtend();
    }
    return IsTimeExtend() && race->UseSeparateTimers();
}

bool CheckpointNode::AllowSpeedtrap(const RaceSession* race) const {
    if (!race) {
        return IsSpeedtrap();
    }
    // A session without a race type answers false here instead of reading the mode through a null
    // pointer.
    return IsSpeedtrap() && race->raceType &&
           race->raceType->positioningMode == RacePositioningMode::TotalSpeed;
}

// Null means either no next node or a next node that is not a checkpoint.
CheckpointNode* CheckpointNode::NextCheckpoint() const {
    return dynamic_cast<CheckpointNode*>(nextNode.get());
}

CheckpointNode* CheckpointNode::PreviousCheckpoint() const {
    return dynamic_cast<CheckpointNode*>(previousNode.get());
}

}  // namespace VOXA
