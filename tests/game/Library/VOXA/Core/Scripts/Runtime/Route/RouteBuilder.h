#pragma once
// Test helper: lays a route of a given type out from a list of points, one child node each, and
// sets it up, as a track author or the level builder would.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace route_test {

template <class RouteT, class NodeT>
RouteT& MakeRoute(const std::vector<engine::Vector3>& points, bool loop,
                  const std::string& name = "Route") {
    engine::GameObject& root = engine::GameObject::Create(name);
    auto& route = root.AddComponent<RouteT>();
    route.loop = loop;
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::GameObject& child = engine::GameObject::Create("Node_" + std::to_string(i));
        child.transform().SetParent(&root.transform());
        child.transform().SetPosition(points[i]);
        route.nodes.emplace_back(&child.AddComponent<NodeT>());
    }
    route.Setup();
    return route;
}

// 10 m square in the ground plane, driven (0,0) -> (10,0) -> (10,10) -> (0,10).
inline std::vector<engine::Vector3> Square() {
    return {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
}

}  // namespace route_test
