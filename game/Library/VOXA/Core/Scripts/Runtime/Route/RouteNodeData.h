#pragma once
// A stored layout of a route's nodes, kept by authoring tools so a route can be laid out again.
// Plain shared data; nothing at run time reads it.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace VOXA {

struct NodeData {
    engine::Vector3 position{};
    engine::Quaternion rotation = engine::Quat::Identity;
    float leftWidth = 10.0f;
    float rightWidth = 10.0f;
};

struct RouteNodeData {
    std::vector<NodeData> nodeData;
};

}  // namespace VOXA
