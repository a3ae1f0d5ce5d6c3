#pragma once
// The AI rider on every racer, as the race core switches it: on for opponents, rolling starts
// and finished racers, off otherwise. Switching it gives or withdraws the vehicle's control. It
// keeps the route it follows, its behaviour and the lateral travel offset the race gives it at
// the start. The driving itself (target speed and point, inputs, avoidance, recovery) comes with
// the AI rider's own work; until then a racer's vehicle drives itself while it has control.
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"

namespace VOXA {

class AIRoute;
struct AIBehaviourSettings;

class AIController : public VOXAEntityComponent {
public:
    void Initialize(VOXAEntity& entity) override;

    const std::shared_ptr<AIBehaviourSettings>& Behaviour() const { return behaviour; }
    AIRoute* ActiveRoute() const { return route.get(); }
    bool IsActive() const { return _isActive; }
    float TravelOffset() const { return _travelOffset; }
    // Game time until which the travel offset is held.
    float TravelOffsetHoldUntil() const { return _lastTravelOffsetTime; }

    // None means the AI settings' default behaviour.
    void SetBehaviour(std::shared_ptr<AIBehaviourSettings> settings);
    // Ignored for none or a route of fewer than two nodes.
    void SetRoute(AIRoute* newRoute, bool activate);
    // Ignored until initialised. Gives (on) or withdraws (off) the vehicle's control.
    void ToggleActive(bool on);
    // The point in the route's frame at the closest point of the route: x is metres right of
    // the centre line. Zero without a route.
    engine::Vector3 GetLateralPositionFromCenter(const engine::Vector3& point) const;
    // Holds the lateral offset for `duration` seconds of game time.
    void SetTravelOffset(float value, float duration);

    void RemapReferences(const engine::ObjectRemap& remap) override;

    std::shared_ptr<AIBehaviourSettings> behaviour;
    engine::Ref<AIRoute> route;

private:
    bool _isActive = false;
    float _travelOffset = 0.0f;
    float _lastTravelOffsetTime = 0.0f;
};

}  // namespace VOXA
