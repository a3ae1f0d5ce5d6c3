/*
 * Converts the racing line between its stored fraction, -1 to 1 across the node's width, and
 * metres from the node, and drops branches that are empty at creation.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AINode.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/math/Mathf.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"

namespace VOXA {

void AINode::Awake() {
    std::erase_if(branchRoutes, [](const engine::Ref<AIRoute>& branch) { return !branch; });
}

float AINode::RacingLineOffset() const {
    const float t = engine::Mathf::Clamp01((racingLineOffset + 1.0f) * 0.5f);
    // With widths of 4 left and 6 right, a stored 0 gives 1 m: the middle of the width, not the
    // node itself.
    return -leftWidth + (leftWidth + rightWidth) * t;
}

void AINode::SetRacingLineOffset(float metres) {
    const float span = leftWidth + rightWidth;
    // A node without width would divide by zero below.
    if (span == 0.0f) {
        racingLineOffset = -1.0f;
        return;
    }
    const float t = engine::Mathf::Clamp01((metres + leftWidth) / span);
    racingLineOffset = 2.0f * t - 1.0f;
}

void AINode::RemapReferences(const engine::ObjectRemap& remap) {
    RouteNode::RemapReferences(remap);
    for (auto& branch : branchRoutes) {
        branch = remap.Remap(branch);
    }
}

}  // namespace VOXA
