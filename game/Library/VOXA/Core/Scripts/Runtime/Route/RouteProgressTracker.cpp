/*
 * Measures its object's place on the bound route after the frame's updates and adds the change in
 * lap fraction to a running total. Setup must bind a route first, as Track does nothing without
 * one. The owner has to keep the next and previous nodes current, since they set the upper limit
 * and tell Track when the object is near the start line.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteProgressTracker.h"

#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace VOXA {

void RouteProgressTracker::Setup(Route* route, bool useNextNodeAsClosest) {
    _route = route;
    _useClosestNode = useNextNodeAsClosest;
}

void RouteProgressTracker::SetNextAndPreviousNode(RouteNode* next, RouteNode* previous) {
    _next = next;
    _previous = previous;
    _lower = previous ? previous->normalizedDistance : 0.0f;
    _upper = next ? next->normalizedDistance : 1.0f;
}

void RouteProgressTracker::UpdateTotalPercentage(int laps) {
    // The total counts in laps: two laps and a previous node at 0.25 give 2.25.
    _totalPercentage = _lower + static_cast<float>(laps);
}

void RouteProgressTracker::ResetTotalPercentage() {
    _totalPercentage = 0.0f;
}

float RouteProgressTracker::GetLapDistance() const {
    const Route* route = _route.get();
    return route ? _lapPercentage * route->Distance() : 0.0f;
}

float RouteProgressTracker::GetTotalDistance() const {
    const Route* route = _route.get();
    return route ? _totalPercentage * route->Distance() : 0.0f;
}

void RouteProgressTracker::LateUpdate() {
    Track();
}

void RouteProgressTracker::Track() {
    Route* route = _route.get();
    if (!route) {
        return;
    }
    RouteNode* next = _next.get();
    _inFirstSegment = route->loop && next && next == route->GetFirstNode();
    _inLastSegment = route->loop && next && next == route->GetLastNode();
    _lastPercentage = _lapPercentage;

    float current =
        route->GetPercentageAtPosition(transform().position(), _useClosestNode ? next : nullptr);
    // Around the start line the closing segment measures close to 1 just after the line and the
    // first segment close to 0 just before it.
    if (_inFirstSegment && current > 0.5f && current < 1.0f) {
        current = 0.0f;
    } else if (_inLastSegment && current > 0.0f && current < 0.5f) {
        current = 1.0f;
    }
    // A NaN added to the running total would stay there through all later additions.
    if (std::isnan(current)) {
        current = 0.0f;
    }
    _currentPercentage = current;
    if (_inLastSegment) {
        _upper = 1.0f;
    }
    // A next node at fraction 0, such as the start node, would otherwise hold the lap fraction at
    // 0.
    const float cap = _upper > 0.001f ? _upper : 1.0f;
    _lapPercentage = engine::Mathf::Clamp(current, 0.0f, cap);

    // A jump (crossing the line, a respawn) is not progress.
    if (_lapPercentage < 0.5f * _lastPercentage || _lapPercentage > 2.0f * _lastPercentage) {
        // Going from 0.98 to 0.01 is below half of the last value, so the step counts as 0 rather
        // than -0.97. A first move away from exactly 0 is also more than double and adds nothing,
        // while 0.30 to 0.31 adds 0.01.
        _lastPercentage = _lapPercentage;
    }
    _totalPercentage += _lapPercentage - _lastPercentage;
}

void RouteProgressTracker::RemapReferences(const engine::ObjectRemap& remap) {
    _route = remap.Remap(_route);
    _previous = remap.Remap(_previous);
    _next = remap.Remap(_next);
}

}  // namespace VOXA
