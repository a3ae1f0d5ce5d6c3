#pragma once
// A route: an ordered chain of RouteNodes along the track, measured as a polyline (the checkpoint
// route, the AI routes and the camera route are routes). Setup captures the node positions and
// writes every node's links and distances; moving nodes afterwards changes nothing until the next
// Setup. Percentages are fractions 0..1 of the route's length, distances metres.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteNodeData.h"

namespace VOXA {

// The closest point on a route's path and the segment (from node, to node) it lies on. The nodes
// are valid for the current call only.
struct RoutePathPoint {
    engine::Vector3 point{};
    RouteNode* from = nullptr;
    RouteNode* to = nullptr;
};

class Route : public engine::Behaviour {
public:
    // A route is measured when its object is created.
    void Awake() override;

    // Rebuilds the measured polyline and the node links from `nodes` (empty entries are dropped).
    void Setup();

    // Looping: the index wraps (negative indices from the end). Open: none outside the list.
    RouteNode* GetNode(int index) const;
    RouteNode* GetNextNode(const RouteNode& node) const;
    RouteNode* GetPreviousNode(const RouteNode& node) const;
    // Looping: node 1, the first node after the start line; open: node 0.
    RouteNode* GetFirstNode() const;
    // Looping: node 0, the start-and-finish node; open: the last node.
    RouteNode* GetLastNode() const;
    // Nearest node by straight-line distance; the first listed wins a tie.
    RouteNode* GetClosestNode(const engine::Vector3& point) const;

    // Measured on the two segments around the reference node (the closest node when none).
    RoutePathPoint GetClosestPointOnPath(const engine::Vector3& point,
                                         const RouteNode* referenceNode = nullptr) const;
    float GetPercentageAtPosition(const engine::Vector3& point,
                                  const RouteNode* referenceNode = nullptr) const;
    // The fraction is clamped to 0..1 (values past 1 do not wrap).
    engine::Vector3 GetPositionAtPercentage(float percent) const;
    float GetDistanceAtPosition(const engine::Vector3& point) const;
    engine::Vector3 GetPositionAtDistance(float metres) const;
    float Distance() const { return _distance; }

    // Reverses the driving direction; a looping route keeps its start node first.
    virtual void Reverse();
    // Editor overlay only.
    virtual void DrawRoute() {}
    // Turns every node to face along the direction of travel.
    void UpdateNodeRotation();

    // The polyline of the last Setup (a looping route repeats its first node at the end) and the
    // cumulative distance to each of its points.
    const std::vector<engine::Vector3>& points() const { return _points; }
    const std::vector<float>& distances() const { return _distances; }

    void RemapReferences(const engine::ObjectRemap& remap) override;

    std::vector<engine::Ref<RouteNode>> nodes;
    bool loop = false;
    float defaultNodeWidth = 20.0f;
    bool showRoute = true;
    bool showNodeInfo = true;
    engine::Color gizmoColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    std::shared_ptr<const RouteNodeData> routeNodeData;

private:
    int ListPosition(const RouteNode& node) const;
    // Where a listed node stood at the last Setup (queries run every frame for every racer and
    // read no transforms); a node not listed at that Setup reads its object.
    engine::Vector3 MeasuredPosition(const RouteNode& node) const;

    std::vector<engine::Vector3> _points;
    std::vector<float> _distances;
    float _distance = 0.0f;
};

}  // namespace VOXA
