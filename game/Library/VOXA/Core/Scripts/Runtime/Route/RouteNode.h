#pragma once
// One node of a route: a point along the track with usable widths to its left and right. The
// owning Route writes the links, index and distances at its set-up; nodes never link themselves.
// Left and right are along the node object's own right-hand axis, which faces the next node.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace VOXA {

class Route;

class RouteNode : public engine::Behaviour {
public:
    // Editor overlay of the node (sphere and width line); drawn by no run-time code.
    virtual void DrawGizmos() {}

    // The overlay pass's width rule, applied by tools that lay nodes out without an overlay.
    void ApplyCombinedWidth();

    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Ref<Route> route;
    engine::Ref<RouteNode> nextNode;
    engine::Ref<RouteNode> previousNode;
    int index = 0;
    float distance = 0.0f;
    float normalizedDistance = 0.0f;
    float leftWidth = 10.0f;
    float rightWidth = 10.0f;
    float combinedWidth = 20.0f;
    bool combineWidth = true;
};

}  // namespace VOXA
