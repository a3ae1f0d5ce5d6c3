#pragma once
// Turns its object's position into a lap fraction and a running total fraction along one route,
// after every frame's updates. Its owner (a racer's competitor record or AI rider) binds the route
// and tells it between which nodes the object is; the lap fraction never passes the next node.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/Route.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteNode.h"

namespace VOXA {

class RouteProgressTracker : public engine::Behaviour {
public:
    // useNextNodeAsClosest: measure around the next node instead of searching the closest one.
    void Setup(Route* route, bool useNextNodeAsClosest);
    void SetNextAndPreviousNode(RouteNode* next, RouteNode* previous);
    void UpdateTotalPercentage(int laps);
    void ResetTotalPercentage();
    float GetLapDistance() const;
    float GetTotalDistance() const;

    float LapPercentage() const { return _lapPercentage; }
    float TotalPercentage() const { return _totalPercentage; }
    // The competitor re-anchors the running total at every checkpoint.
    void SetTotalPercentage(float value) { _totalPercentage = value; }

    Route* route() const { return _route.get(); }
    RouteNode* next() const { return _next.get(); }
    RouteNode* previous() const { return _previous.get(); }

    // One measurement; the engine runs it after every frame's updates.
    void Track();
    void LateUpdate() override;

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    float _lapPercentage = 0.0f;
    float _totalPercentage = 0.0f;
    engine::Ref<Route> _route;
    engine::Ref<RouteNode> _previous;
    engine::Ref<RouteNode> _next;
    float _currentPercentage = 0.0f;
    float _lastPercentage = 0.0f;
    float _lower = 0.0f;
    float _upper = 1.0f;
    bool _useClosestNode = false;
    bool _inFirstSegment = false;
    bool _inLastSegment = false;
};

}  // namespace VOXA
