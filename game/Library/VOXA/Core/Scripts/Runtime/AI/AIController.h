#pragma once
// The AI rider on every racer, as the race core switches it: on for opponents, rolling starts
// and finished racers, off otherwise; switching it gives or withdraws the vehicle's control.
// Each physics step while active it works out a target speed (limits, speed zones, caution, the
// avoidance cap) and a target point ahead on its AI route at its lateral travel offset, then
// runs its three parts in order: input, avoidance, recovery. It takes branches by their weights
// as it reaches their nodes. Randomness comes from the engine's shared source, so a seeded race
// repeats exactly.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIAvoidance.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIRecovery.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace VOXA {

class AINode;
class AIRoute;
class IVehicle;
class RouteProgressTracker;
struct AIBehaviourSettings;
struct AICommonSettings;

class AIController : public VOXAEntityComponent {
public:
    // A cap of none, km/h: full throttle whatever the speed.
    static constexpr float kNoSpeedCap = 2147483648.0f;
    // A target speed below this is a stop.
    static constexpr float kMinTargetSpeed = 2.0f;

    AIController();
    // A copy keeps the behaviour and route and gets parts of its own.
    AIController(const AIController& other);
    AIController& operator=(const AIController&) = delete;

    void Initialize(VOXAEntity& entity) override;
    void FixedUpdate() override;
    // The follow target goes with the controller.
    void OnDestroy() override;

    const std::shared_ptr<AIBehaviourSettings>& Behaviour() const { return behaviour; }
    AIRoute* ActiveRoute() const { return route.get(); }
    bool IsActive() const { return _isActive; }
    float TravelOffset() const { return _travelOffset; }
    float IdealOffset() const { return _idealOffset; }
    float Caution() const { return _caution; }
    // Game time until which the travel offset is held.
    float TravelOffsetHoldUntil() const { return _lastTravelOffsetTime; }
    AINode* PreviousNode() const;
    AINode* NextNode() const;
    engine::Transform* FollowTarget() const;

    // None means the AI settings' default behaviour.
    void SetBehaviour(std::shared_ptr<AIBehaviourSettings> settings);
    // Ignored for none or a route of fewer than two nodes (the rider keeps its route).
    void SetRoute(AIRoute* newRoute, bool activate);
    // Ignored until initialised. Gives (on) or withdraws (off) the vehicle's control.
    void ToggleActive(bool on);
    // Finds the route segment the racer is on again (after a route change or a respawn).
    void LookForClosestNodes();
    // After a respawn: back on the first route it was given (the track's main route) when
    // that is nearer than the branch it was on, then LookForClosestNodes.
    void RejoinRoute();
    // The point in the follow target's frame: x is metres right of the route centre. Zero
    // without a follow target.
    engine::Vector3 GetLateralPositionFromCenter(const engine::Vector3& point) const;
    // Metres right of the route's centre line at the route's closest point to `point`: the
    // follow target's frame is only good close to the racer (a bend curves away from it).
    float LateralOnRoute(const engine::Vector3& point) const;
    // Holds the lateral offset (plus a random spread) for `duration` seconds of game time; a
    // duration of 0 or less draws one from the common settings.
    void SetTravelOffset(float value, float duration);
    // The (left, right) widths of the next node, else the previous node, else (10, 10).
    std::pair<float, float> GetRouteWidth() const;

    void CalculateTargetSpeed();
    void UpdateFollowTargetPosition();
    void HandleNodeReached();
    // Draws one of the routes by their branch weights; the current route means going on.
    void ChooseBranch(const std::vector<AIRoute*>& routes);
    void GoToNextNode();

    // What the parts read.
    IVehicle* Vehicle() const;
    // km/h, from the vehicle (else the entity's body); 0 without either.
    float CurrentSpeed() const;
    // Magnitude of the racer's body's angular velocity, rad/s; 0 without a body.
    float AngularSpeed() const;
    engine::Rigidbody* Body() const;
    RouteProgressTracker* RouteFollower() const { return _routeFollower.get(); }
    static const AICommonSettings* CommonSettings();

    void RemapReferences(const engine::ObjectRemap& remap) override;

    std::shared_ptr<AIBehaviourSettings> behaviour;
    engine::Ref<AIRoute> route;
    std::unique_ptr<AIInput> InputController;
    std::unique_ptr<AIAvoidance> AvoidanceController;
    std::unique_ptr<AIRecovery> RecoverController;
    // The racer's bounding-box size (zero without one); x is its width.
    engine::Vector3 Dimensions{};
    // The bounding box's centre in the racer's own space (where the sweeps start).
    engine::Vector3 DimensionsCenter{};
    engine::Vector3 TargetPosition{};
    float TargetSpeed = 0.0f;

private:
    engine::Ref<RouteProgressTracker> _routeFollower;
    // The racer's body, looked up once (every part asks for it every step).
    mutable engine::Ref<engine::Rigidbody> _body;
    // The first route the rider was given: where a respawn from a branch brings it back.
    engine::Ref<AIRoute> _homeRoute;
    engine::Ref<AINode> _prevNode;
    engine::Ref<AINode> _nextNode;
    engine::Ref<engine::GameObject> _followTarget;
    bool _isActive = false;
    float _travelOffset = 0.0f;
    float _idealOffset = 0.0f;
    float _caution = 0.0f;
    float _lastTravelOffsetTime = 0.0f;
};

}  // namespace VOXA
