#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"

namespace VOXA {

void CheckpointNode::Setup() {
    // The trigger collider is fitted here once physics colliders are available to the kit.
}

engine::Vector3 CheckpointNode::TriggerSize() const {
    return {leftWidth + rightWidth, kTriggerHeight, kTriggerDepth};
}

engine::Vector3 CheckpointNode::TriggerCenter() const {
    return {(rightWidth - leftWidth) * 0.5f, 0.0f, 0.0f};
}

bool CheckpointNode::AllowTimeExtend(const CheckpointRaceRules& rules) const {
    if (!rules.raceInitialized) {
        return IsTimeExtend();
    }
    return IsTimeExtend() && rules.separateTimers;
}

bool CheckpointNode::AllowSpeedtrap(const CheckpointRaceRules& rules) const {
    if (!rules.raceInitialized) {
        return IsSpeedtrap();
    }
    return IsSpeedtrap() && rules.rankedByTotalSpeed;
}

CheckpointNode* CheckpointNode::NextCheckpoint() const {
    return dynamic_cast<CheckpointNode*>(nextNode.get());
}

CheckpointNode* CheckpointNode::PreviousCheckpoint() const {
    return dynamic_cast<CheckpointNode*>(previousNode.get());
}

}  // namespace VOXA
