/*
 * Measures a chain of nodes as a polyline and converts between world positions, lap fractions and
 * metres. Setup captures the points, their cumulative distances and the total length, and writes
 * the links and fractions into the nodes; the path queries then work from that snapshot. Going
 * from position to fraction finds the closest segment and interpolates between its nodes, while
 * the way back searches the cumulative distances. Any change to the node list, its order or the
 * node positions therefore needs another Setup before the queries agree with it.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/Route.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace VOXA {
namespace {

using engine::Vector3;

Vector3 PositionOf(const RouteNode& node) {
    return node.transform().position();
}

// Nearest point to `point` on the segment start..end; a degenerate segment gives its start.
Vector3 NearestOnSegment(const Vector3& start, const Vector3& end, const Vector3& point) {
    // The direction is made unit length, so t is in metres along the segment. On a segment from x
    // = 0 to x = 10, a point at x = 12 gives t = 12, clamped to 10, which is the end point.
    Vector3 direction = end - start;
    const float length = engine::Vec3::Magnitude(direction);
    direction = length > 0.00001f ? direction / length : Vector3{};
    const float t = engine::Mathf::Clamp(engine::Vec3::Dot(point - start, direction), 0.0f, length);
    return start + direction * t;
}

int FloorModulo(int value, int count) {
    // The remainder in C++ takes the sign of the dividend: -1 % 5 is -1, which becomes 4 here. The
    // count must not be zero.
    const int wrapped = value % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

}  // namespace

void Route::Awake() {
    Setup();
}

void Route::Setup() {
    std::erase_if(nodes, [](const engine::Ref<RouteNode>& node) { return !node; });
    const int n = static_cast<int>(nodes.size());
    // Fewer than two nodes have no length. The measurements are emptied, but the links, index and
    // distances already in a remaining node are left as they were.
    if (n < 2) {
        _points.clear();
        _distances.clear();
        _distance = 0.0f;
        return;
    }

    // A looping route gets one more point, a repeat of node 0, so that the closing segment can be
    // interpolated. A square of four nodes with 100 m sides has five points at 0, 100, 200, 300
    // and 400 m.
    const int count = loop ? n + 1 : n;
    _points.assign(static_cast<std::size_t>(count), Vector3{});
    _distances.assign(static_cast<std::size_t>(count), 0.0f);
    float runningSum = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vector3 a = PositionOf(*nodes[static_cast<std::size_t>(i % n)]);
        const Vector3 b = PositionOf(*nodes[static_cast<std::size_t>((i + 1) % n)]);
        _points[static_cast<std::size_t>(i)] = a;
        _distances[static_cast<std::size_t>(i)] = runningSum;
        // The length added on the last pass is never stored, so wrapping b back to the front node
        // does not lengthen an open route.
        runningSum += engine::Vec3::Distance(a, b);
    }

    float total = 0.0f;
    for (int k = 1; k < n; ++k) {
        total += engine::Vec3::Distance(PositionOf(*nodes[static_cast<std::size_t>(k - 1)]),
                                        PositionOf(*nodes[static_cast<std::size_t>(k)]));
    }
    if (loop) {
        total += engine::Vec3::Distance(PositionOf(*nodes.back()), PositionOf(*nodes.front()));
    }

    // The start node is the zero of both kinds of route, also after a reversal re-ordered them.
    nodes.front()->normalizedDistance = 0.0f;
    nodes.front()->distance = 0.0f;
    float runningFraction = 0.0f;
    for (int k = 1; k < n; ++k) {
        const float step =
            engine::Vec3::Distance(PositionOf(*nodes[static_cast<std::size_t>(k - 1)]),
                                   PositionOf(*nodes[static_cast<std::size_t>(k)]));
        // When all nodes stand on one spot the total is 0, and the fractions stay 0 instead of
        // becoming NaN.
        runningFraction += total > 0.0f ? step / total : 0.0f;
        RouteNode& node = *nodes[static_cast<std::size_t>(k)];
        node.normalizedDistance = runningFraction;
        node.distance = runningFraction * total;
    }

    for (int k = 0; k < n; ++k) {
        RouteNode& node = *nodes[static_cast<std::size_t>(k)];
        node.route = this;
        // The index has to be written before the links, because the two neighbour lookups find the
        // node through it.
        node.index = k;
        node.nextNode = GetNextNode(node);
        node.previousNode = GetPreviousNode(node);
    }
    nodes.front()->previousNode = loop ? nodes.back() : engine::Ref<RouteNode>();
    if (!loop) {
        nodes.back()->nextNode = nullptr;
    }
    _distance = total;
}

Vector3 Route::MeasuredPosition(const RouteNode& node) const {
    const auto at = static_cast<std::size_t>(node.index);
    // The identity test rejects an index that is out of date or belongs to another route, since
    // _points matches the list only as it was at the last Setup.
    if (node.index >= 0 && at < nodes.size() && at < _points.size() && nodes[at].get() == &node) {
        return _points[at];
    }
    return PositionOf(node);
}

int Route::ListPosition(const RouteNode& node) const {
    const int at = node.index;
    if (at >= 0 && at < static_cast<int>(nodes.size()) &&
        nodes[static_cast<std::size_t>(at)].get() == &node) {
        return at;
    }
    // The stored index did not lead back to this node, so the list is searched; -1 tells the
    // neighbour lookups that the node is not on this route.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].get() == &node) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

RouteNode* Route::GetNode(int index) const {
    const int count = static_cast<int>(nodes.size());
    if (count == 0) {
        return nullptr;
    }
    if (loop) {
        return nodes[static_cast<std::size_t>(FloorModulo(index, count))].get();
    }
    if (index < 0 || index >= count) {
        return nullptr;
    }
    return nodes[static_cast<std::size_t>(index)].get();
}

RouteNode* Route::GetNextNode(const RouteNode& node) const {
    const int at = ListPosition(node);
    return at < 0 ? nullptr : GetNode(at + 1);
}

RouteNode* Route::GetPreviousNode(const RouteNode& node) const {
    const int at = ListPosition(node);
    return at < 0 ? nullptr : GetNode(at - 1);
}

RouteNode* Route::GetFirstNode() const {
    return GetNode(loop ? 1 : 0);
}

RouteNode* Route::GetLastNode() const {
    // An empty list asks for index -1 here, or 0 on a loop, and GetNode answers null to both.
    return GetNode(loop ? 0 : static_cast<int>(nodes.size()) - 1);
}

RouteNode* Route::GetClosestNode(const Vector3& point) const {
    RouteNode* closest = nullptr;
    float best = engine::Mathf::Infinity;
    for (const auto& entry : nodes) {
        RouteNode* node = entry.get();
        if (!node) {
            continue;
        }
        // Squared distances order the nodes the same way and save the square root. A point with a
        // NaN coordinate is never closer than the start value, so the result is then null.
        const float squared = engine::Vec3::SqrMagnitude(MeasuredPosition(*node) - point);
        if (squared < best) {
            best = squared;
            closest = node;
        }
    }
    return closest;
}

RoutePathPoint Route::GetClosestPointOnPath(const Vector3& point,
                                            const RouteNode* referenceNode) const {
    // A given reference node skips the search over all nodes, but only its two neighbouring
    // segments are considered, however far away the point is.
    RouteNode* c = referenceNode ? const_cast<RouteNode*>(referenceNode) : GetClosestNode(point);
    if (!c) {
        return {};
    }
    // At the open end of a route the node stands in for its missing neighbour, which makes a
    // segment of no length that yields the node's own position.
    RouteNode* nx = c->nextNode ? c->nextNode.get() : c;
    RouteNode* pv = c->previousNode ? c->previousNode.get() : c;
    const Vector3 here = MeasuredPosition(*c);
    const Vector3 a = NearestOnSegment(here, MeasuredPosition(*nx), point);
    const Vector3 b = NearestOnSegment(here, MeasuredPosition(*pv), point);
    // Ties go to the segment behind the reference node.
    if (engine::Vec3::Distance(point, b) <= engine::Vec3::Distance(point, a)) {
        return {b, pv, c};
    }
    return {a, c, nx};
}

float Route::GetPercentageAtPosition(const Vector3& point, const RouteNode* referenceNode) const {
    if (_distance <= 0.0f) {
        return 0.0f;
    }
    const RoutePathPoint closest = GetClosestPointOnPath(point, referenceNode);
    if (!closest.from || !closest.to) {
        return 0.0f;
    }
    const float start = closest.from->normalizedDistance;
    // The closing segment of a loop ends at node 0, whose fraction is 0, so loops use 1 as the end
    // throughout. The span cancels out again: on a 400 m lap, 50 m past the node at 0.25 gives t =
    // 50 / 300, and 0.25 + t * 0.75 = 0.375.
    const float end = loop ? 1.0f : closest.to->normalizedDistance;
    const float span = end - start;
    // Beyond an open route's first or last node the segment has no length: the point is at that
    // node's fraction (0 or 1), not at an undefined one.
    if (span <= 0.0f) {
        return start;
    }
    const float along = engine::Vec3::Distance(closest.point, MeasuredPosition(*closest.from));
    const float t = engine::Mathf::Clamp01(along / (_distance * span));
    return start + t * span;
}

Vector3 Route::GetPositionAtPercentage(float percent) const {
    if (_distances.empty() || _distance <= 0.0f) {
        return Vector3{};
    }
    const int n = static_cast<int>(nodes.size());
    const int last = static_cast<int>(_distances.size()) - 1;
    const float p = engine::Mathf::Clamp01(percent);
    // The first point at or past p (the last one when none is): a binary search, since the
    // AI asks twice a step for every rider; the distances only grow along the route.
    const auto end = _distances.begin() + last;
    // On the 400 m square, p = 0.3 finds point 2 at 0.5, with point 1 at 0.25 before it; u is 0.05
    // / 0.25 = 0.2, which lies 20 m past node 1. The last point is outside the searched range, so
    // k can always index the lists.
    const int k = static_cast<int>(
        std::partition_point(_distances.begin(), end, [&](float d) { return d / _distance < p; }) -
        _distances.begin());
    int i = k - 1;
    // At p = 0 the index before k is -1. A loop wraps it to its last node, and an open route stays
    // on its first point.
    i = loop ? FloorModulo(i, std::max(n, 1)) : std::max(i, 0);
    const float f = _distances[static_cast<std::size_t>(i)] / _distance;
    const float g = _distances[static_cast<std::size_t>(k)] / _distance;
    // Both fractions are equal when i and k are the same point, as at 0 on an open route, and the
    // test avoids dividing zero by zero.
    const float u = f == g ? 0.0f : engine::Mathf::Clamp01((p - f) / (g - f));
    const Vector3& from = _points[static_cast<std::size_t>(i)];
    const Vector3& to = _points[static_cast<std::size_t>(k)];
    return from + (to - from) * u;
}

float Route::GetDistanceAtPosition(const Vector3& point) const {
    return GetPercentageAtPosition(point) * _distance;
}

Vector3 Route::GetPositionAtDistance(float metres) const {
    if (_distance <= 0.0f) {
        return Vector3{};
    }
    // On a 400 m loop, 450 m becomes 1.125 and is clamped to 1, the start point, not 50 m into the
    // next lap.
    return GetPositionAtPercentage(metres / _distance);
}

void Route::Reverse() {
    if (nodes.size() < 2) {
        return;
    }
    std::reverse(nodes.begin(), nodes.end());
    if (loop) {
        // Reversing 0 1 2 3 gives 3 2 1 0; rotating through the reverse iterators moves the last
        // entry to the front, giving 0 3 2 1.
        std::rotate(nodes.rbegin(), nodes.rbegin() + 1, nodes.rend());
    }
    // The hierarchy follows the new order as well, because CheckpointRoute collects its
    // checkpoints in hierarchy order. Its collected list is not touched here, so it shows the new
    // direction only after another SetupCheckpoints.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]) {
            nodes[i]->transform().SetSiblingIndex(static_cast<int>(i));
        }
    }
    // Setup goes first because it drops empty entries, and UpdateNodeRotation dereferences the
    // nodes without testing them.
    Setup();
    UpdateNodeRotation();
}

void Route::UpdateNodeRotation() {
    if (nodes.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        nodes[i]->transform().LookAt(PositionOf(*nodes[i + 1]));
    }
    // The last node is pointed back at the one before it and then given half a turn about the
    // vertical, so it keeps that heading. This holds for a loop too, where it does not turn
    // towards node 0.
    engine::Transform& last = nodes.back()->transform();
    last.LookAt(PositionOf(*nodes[nodes.size() - 2]));
    last.Rotate(Vector3{0.0f, 180.0f, 0.0f}, engine::Space::World);
}

// Only the node references need remapping; the measured points and distances are plain values.
void Route::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& node : nodes) {
        node = remap.Remap(node);
    }
}

}  // namespace VOXA
