/*
 * Steers an AI racer along a route by keeping a target speed, an aim point and a follow target
 * that marks the racer's own progress. On each physics step it works out the speed, moves the
 * targets and then runs the input, avoidance and recovery parts, which share this controller's
 * state. The previous and next nodes bracket the racer on the route; reaching the next one
 * advances them, picks a branch or switches the AI off. Initialize must come before activation,
 * since ToggleActive ignores an uninitialised controller.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoundingBox.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AINode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteProgressTracker.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AICommonSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

constexpr const char* kFollowTargetName = "AI_FollowTarget";
// Applies to each side of the centre, so the default road is 20 across in total.
constexpr float kDefaultRouteWidth = 10.0f;

// An empty range gives 0 instead of dividing by zero; values outside the range are held to 0 or 1.
float InverseLerp01(float a, float b, float value) {
    return a == b ? 0.0f : engine::Mathf::Clamp01(engine::Mathf::InverseLerp(a, b, value));
}

}  // namespace

// The parts exist from construction but have no controller until Initialize binds them.
AIController::AIController()
    : InputController(std::make_unique<AIInput>()),
      AvoidanceController(std::make_unique<AIAvoidance>()),
      RecoverController(std::make_unique<AIRecovery>()) {}

// Beside the base, only the behaviour and the route are taken over. The parts are made anew
// because each stores a pointer to its owner, and sharing them would tie the copy to the other
// racer.
AIController::AIController(const AIController& other)
    : VOXAEntityComponent(other),
      behaviour(other.behaviour),
      route(other.route),
      InputController(std::make_unique<AIInput>()),
      AvoidanceController(std::make_unique<AIAvoidance>()),
      RecoverController(std::make_unique<AIRecovery>()) {}

// The follow target is parented to the shared dynamic parent, not to the racer, so destroying the
// racer would not take it along.
void AIController::OnDestroy() {
    // At once: the racer is going at the end of this frame, and nothing is left behind it.
    if (engine::GameObject* target = _followTarget.get()) {
        engine::DestroyImmediate(*target);
    }
}

void AIController::Initialize(VOXAEntity& entity) {
    VOXAEntityComponent::Initialize(entity);
    // Passing the controller's own behaviour back in looks idle, but it fills in the default when
    // none was assigned.
    SetBehaviour(behaviour);
    if (AIRoute* current = route.get()) {
        SetRoute(current, true);
    }
    if (BoundingBox* box = gameObject().GetComponentInChildren<BoundingBox>(true)) {
        Dimensions = box->Size();
        // The box may sit on a child with its own offset or scale, so its centre goes through
        // world space into the racer's local space, where the avoidance sweep expects it.
        DimensionsCenter =
            transform().InverseTransformPoint(box->transform().TransformPoint(box->Center()));
    }
    InputController->Initialize(*this);
    AvoidanceController->Initialize(*this);
    RecoverController->Initialize(*this);
}

// Null without a VOXACore instance or without common settings; callers have to check, and
// FixedUpdate does nothing in that case.
const AICommonSettings* AIController::CommonSettings() {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->AISettings().commonSettings.get() : nullptr;
}

AINode* AIController::PreviousNode() const {
    return _prevNode.get();
}

AINode* AIController::NextNode() const {
    return _nextNode.get();
}

// Null until SetRoute has accepted a route for the first time.
engine::Transform* AIController::FollowTarget() const {
    engine::GameObject* target = _followTarget.get();
    return target ? &target->transform() : nullptr;
}

// The entity's vehicle takes precedence; the component on this object is the fallback for a racer
// whose entity has none.
IVehicle* AIController::Vehicle() const {
    if (const VOXAEntity* entity = Entity()) {
        if (IVehicle* vehicle = entity->Vehicle()) {
            return vehicle;
        }
    }
    return gameObject().GetComponent<IVehicle>();
}

engine::Rigidbody* AIController::Body() const {
    // Only a found body is cached. While there is none, each call searches again, so a body added
    // later is picked up.
    if (!_body) {
        _body = engine::Ref<engine::Rigidbody>(gameObject().GetComponent<engine::Rigidbody>());
    }
    return _body.get();
}

float AIController::CurrentSpeed() const {
    if (const IVehicle* vehicle = Vehicle()) {
        return vehicle->CurrentSpeed();
    }
    const VOXAEntity* entity = Entity();
    return entity ? entity->CurrentSpeed() : 0.0f;
}

float AIController::AngularSpeed() const {
    if (const VOXAEntity* entity = Entity(); entity && entity->Rigid()) {
        return engine::Vec3::Magnitude(entity->Rigid()->angularVelocity());
    }
    const engine::Rigidbody* body = Body();
    return body ? engine::Vec3::Magnitude(body->angularVelocity()) : 0.0f;
}

// The behaviour can still be null afterwards, when there is no core or it has no default, which is
// why the per-step methods test it.
void AIController::SetBehaviour(std::shared_ptr<AIBehaviourSettings> settings) {
    if (!settings) {
        if (const VOXACore* core = VOXACore::Instance()) {
            settings = core->AISettings().defaultBehaviour;
        }
    }
    behaviour = std::move(settings);
}

void AIController::SetRoute(AIRoute* newRoute, bool activate) {
    // A route needs two nodes to have a direction. Anything less is ignored and the present route
    // stays in force.
    if (newRoute == nullptr || newRoute->nodes.size() < 2) {
        return;
    }
    // The tracker and the follow target are made once and reused by later routes.
    if (!_routeFollower) {
        _routeFollower = gameObject().AddComponent<RouteProgressTracker>();
    }
    if (!_followTarget) {
        engine::GameObject& target = engine::GameObject::Create(kFollowTargetName);
        target.transform().SetParent(&Helpers::GeneralHelper::GetDynamicParent());
        _followTarget = target;
    }
    // Set by the first accepted route only, so taking a branch does not change which route
    // RejoinRoute treats as home.
    if (!_homeRoute) {
        _homeRoute = newRoute;
    }
    route = newRoute;
    _routeFollower->Setup(newRoute, true);
    LookForClosestNodes();
    // Without activate the AI stays on or off as it was, which lets a branch change happen in
    // mid-ride.
    if (activate) {
        ToggleActive(true);
    }
}

void AIController::LookForClosestNodes() {
    AIRoute* current = route.get();
    if (current == nullptr) {
        return;
    }
    const RoutePathPoint closest = current->GetClosestPointOnPath(transform().position());
    // The route hands out general nodes; one that is not an AINode becomes null here, and users of
    // both nodes allow for that.
    _prevNode = dynamic_cast<AINode*>(closest.from);
    _nextNode = dynamic_cast<AINode*>(closest.to);
    if (RouteProgressTracker* follower = _routeFollower.get()) {
        follower->SetNextAndPreviousNode(_nextNode.get(), _prevNode.get());
        // Measured now, so the follow target stands where the racer is before its first step.
        follower->Track();
    }
    if (const AINode* next = _nextNode.get()) {
        _idealOffset = next->RacingLineOffset();
    }
}

// Goes home only when home is strictly nearer: at 4 from home and 6 from the current route it
// switches, at equal distances it stays. SetRoute finds the closest nodes itself, hence the early
// return.
void AIController::RejoinRoute() {
    AIRoute* home = _homeRoute.get();
    AIRoute* current = route.get();
    if (home != nullptr && current != nullptr && home != current) {
        const engine::Vector3 at = transform().position();
        const float onCurrent =
            engine::Vec3::Distance(at, current->GetClosestPointOnPath(at).point);
        const float onHome = engine::Vec3::Distance(at, home->GetClosestPointOnPath(at).point);
        if (onHome < onCurrent) {
            SetRoute(home, false);
            return;
        }
    }
    LookForClosestNodes();
}

void AIController::ToggleActive(bool on) {
    if (!Initialized()) {
        return;
    }
    // Set before the steps below because GetLateralPositionFromCenter chooses its way of measuring
    // by this flag.
    _isActive = on;
    if (on) {
        // The order matters: the nodes give the follow target its direction, and the lateral
        // position is then measured in that target's frame.
        LookForClosestNodes();
        UpdateFollowTargetPosition();
        // Starts from where the racer already is across the road and holds that for 10 seconds
        // before easing towards the ideal offset.
        SetTravelOffset(GetLateralPositionFromCenter(transform().position()).x, 10.0f);
    }
    Helpers::GeneralHelper::ToggleInputControl(gameObject(), on);
}

// In the result x is the sideways distance from the route's centre. Without a follow target the
// result is zero.
engine::Vector3 AIController::GetLateralPositionFromCenter(const engine::Vector3& point) const {
    const engine::Transform* target = FollowTarget();
    if (target == nullptr) {
        return {};
    }
    if (_isActive) {
        return target->InverseTransformPoint(point);
    }
    // The follow target only moves while the AI rides: measured from the route itself.
    engine::Vector3 local = target->InverseTransformPoint(point);
    local.x = LateralOnRoute(point);
    return local;
}

// Signed distance from the nearest point of the route, positive to the right. On a segment running
// along +z, a point 3 units towards +x gives 3 and one on the other side gives -3.
float AIController::LateralOnRoute(const engine::Vector3& point) const {
    const AIRoute* current = route.get();
    const RoutePathPoint closest =
        current ? current->GetClosestPointOnPath(point) : RoutePathPoint{};
    // With no usable segment, the follow target's frame stands in.
    if (closest.from == nullptr || closest.to == nullptr) {
        const engine::Transform* target = FollowTarget();
        return target ? target->InverseTransformPoint(point).x : 0.0f;
    }
    engine::Vector3 along =
        closest.to->transform().position() - closest.from->transform().position();
    // Flattened so that a climbing or falling road does not affect the sideways axis.
    along.y = 0.0f;
    // Nodes at the same place, or one above the other, leave no direction to normalise.
    if (engine::Vec3::SqrMagnitude(along) < 1e-8f) {
        return 0.0f;
    }
    const engine::Vector3 right =
        engine::Vec3::Cross(engine::Vec3::Up, engine::Vec3::Normalized(along));
    return engine::Vec3::Dot(point - closest.point, right);
}

// Both widths are distances from the centre, so callers negate the left one to get a coordinate.
std::pair<float, float> AIController::GetRouteWidth() const {
    if (const AINode* next = _nextNode.get()) {
        return {next->leftWidth, next->rightWidth};
    }
    if (const AINode* previous = _prevNode.get()) {
        return {previous->leftWidth, previous->rightWidth};
    }
    return {kDefaultRouteWidth, kDefaultRouteWidth};
}

void AIController::SetTravelOffset(float value, float duration) {
    const float w = Dimensions.x;
    if (behaviour && behaviour->keepWithinRouteWidth) {
        const auto [left, right] = GetRouteWidth();
        // Leaves room for half the racer's box. With widths of 5 and a box 2 wide the limits are
        // -4 and 4, so a value of 6 becomes 4 before the random shift is added.
        if (value < -left + w * 0.5f) {
            value = -left + w * 0.5f;
        } else if (value > right - w * 0.5f) {
            value = right - w * 0.5f;
        }
    }
    engine::Random& random = engine::Random::Shared();
    _travelOffset = value + random.Range(-2.0f * w, 2.0f * w);
    // Zero or a negative duration, such as the -1 avoidance passes, asks for a random one from the
    // common settings.
    if (duration <= 0.0f) {
        const AICommonSettings* common = CommonSettings();
        duration = common ? random.Range(common->minMaxTravelResetDuration.x,
                                         common->minMaxTravelResetDuration.y)
                          : 0.0f;
    }
    // Holds the time at which the offset expires, not the time it was set; easing towards the
    // ideal offset waits for it.
    _lastTravelOffsetTime = engine::Time::time() + duration;
}

void AIController::FixedUpdate() {
    if (!_isActive || !route || !_followTarget || CommonSettings() == nullptr || !behaviour) {
        return;
    }
    CalculateTargetSpeed();
    UpdateFollowTargetPosition();
    // Any of the above may have switched the rider off (end of an open route, target reached).
    if (!_isActive) {
        return;
    }
    // The parts run last, so they see this step's target speed and position, while an offset or
    // speed cap set by avoidance takes effect on the next step.
    InputController->Update();
    AvoidanceController->Update();
    RecoverController->Update();
}

void AIController::CalculateTargetSpeed() {
    const AIRoute* current = route.get();
    const AICommonSettings* common = CommonSettings();
    if (current == nullptr || common == nullptr || !behaviour) {
        return;
    }
    float limit = -1.0f;
    // The first limit found wins: the behaviour's, then the route's, then that of the speed zone
    // at the current lap distance. Zero is a real limit and negative means none, so an override of
    // 0 beats a route limit of 60.
    if (behaviour->speedOverride >= 0.0f) {
        limit = behaviour->speedOverride;
    } else if (current->speedLimit >= 0.0f) {
        limit = current->speedLimit;
    } else if (const RouteProgressTracker* follower = _routeFollower.get()) {
        if (const AISpeedZone* zone = current->GetSpeedZone(follower->GetLapDistance())) {
            limit = zone->speedLimit;
        }
    }

    // Maps spinning to a caution from 0 to 1. With bounds of 25 and 75, an angular speed of 2 and
    // an amount of 0.5 give 50, hence a caution of 0.5.
    const float spin = InverseLerp01(common->minMaxCautionAngle.x, common->minMaxCautionAngle.y,
                                     AngularSpeed() * behaviour->spinCautionAmount * 50.0f);
    const engine::Transform* target = FollowTarget();
    const float toTarget =
        target ? engine::Vec3::Distance(transform().position(), target->position()) : 0.0f;
    switch (behaviour->targetApproachAction) {
        case TargetApproachAction::None:
            _caution = spin;
            break;
        case TargetApproachAction::SlowDown:
            // The stronger of the two cautions counts; they are not added.
            _caution = std::max(spin, InverseLerp01(common->minMaxCautionDistance.x,
                                                    common->minMaxCautionDistance.y, toTarget));
            break;
        case TargetApproachAction::SlowDownAndStop:
            if (toTarget < common->targetReachedDistance) {
                ToggleActive(false);
            }
            break;
    }

    // This value was left by the previous step, since avoidance updates after this method.
    const float avoidanceCap = AvoidanceController ? AvoidanceController->OverrideSpeed : -1.0f;
    float cap = avoidanceCap > 0.0f ? avoidanceCap : limit;
    if (cap < 0.0f) {
        cap = kNoSpeedCap;
    }
    const float speed = CurrentSpeed();
    // cap + (cautious - cap) * caution, written so that a cap of none does not swallow the
    // cautious speed in float rounding at full caution.
    const float caution = engine::Mathf::Clamp01(_caution);
    // With a cap of 100, a speed of 80, a factor of 0.5 and a caution of 0.25 this is 75 + 10 =
    // 85.
    TargetSpeed = cap * (1.0f - caution) + speed * behaviour->cautiousSpeedFactor * caution;
    // A very low target becomes a full stop instead of a crawl.
    if (TargetSpeed < kMinTargetSpeed) {
        TargetSpeed = 0.0f;
    }
}

void AIController::UpdateFollowTargetPosition() {
    engine::Transform* target = FollowTarget();
    const AIRoute* current = route.get();
    if (target == nullptr || current == nullptr || !behaviour) {
        return;
    }
    const RouteProgressTracker* follower = _routeFollower.get();
    const float lap = follower ? follower->LapPercentage() : 0.0f;
    // The look-ahead distance follows the speed; a racer without any rigid body gets the curve's
    // value at zero.
    const float ahead = Body() != nullptr || (Entity() && Entity()->Rigid())
                            ? behaviour->lookAheadCurve.Evaluate(CurrentSpeed())
                            : behaviour->lookAheadCurve.Evaluate(0.0f);
    const float length = current->Distance();
    // Turns the look-ahead distance into a share of the route: on a length of 1000, 20 ahead of
    // 0.5 is 0.52. A route without length skips the division.
    const engine::Vector3 p =
        current->GetPositionAtPercentage(length > 0.0f ? lap + ahead / length : lap);
    TargetPosition = p + target->right() * _travelOffset;

    const AINode* previous = _prevNode.get();
    const AINode* next = _nextNode.get();
    // The follow target stands level with the racer, not at the aim point, so its local x can
    // serve as the racer's sideways offset.
    target->SetPosition(current->GetPositionAtPercentage(lap));
    if (previous != nullptr && next != nullptr) {
        const engine::Vector3 along =
            next->transform().position() - previous->transform().position();
        // Nodes at the same place give no direction, so the last rotation is kept.
        if (engine::Vec3::SqrMagnitude(along) > 1e-8f) {
            target->SetRotation(engine::Quat::LookRotation(along));
        }
    }

    if (next != nullptr &&
        engine::Vec3::Distance(transform().position(), next->transform().position()) <
            behaviour->nodeReachedDistance) {
        // May change the route and both nodes or switch the AI off, so the local node pointers are
        // out of date after this call.
        HandleNodeReached();
    }
    if (engine::Time::time() > _lastTravelOffsetTime) {
        // Eases by a share of the remaining gap: at a step of 0.02 the share is 0.04, so an offset
        // of 5 with an ideal of 0 becomes 4.8. The clamp stops long steps from overshooting.
        _travelOffset += (_idealOffset - _travelOffset) *
                         engine::Mathf::Clamp01(2.0f * engine::Time::deltaTime());
    }
}

void AIController::HandleNodeReached() {
    AIRoute* current = route.get();
    AINode* next = _nextNode.get();
    if (current == nullptr || next == nullptr) {
        return;
    }
    std::vector<AIRoute*> branches;
    for (const engine::Ref<AIRoute>& branch : next->branchRoutes) {
        // Branches whose route no longer exists are left out of the draw.
        if (AIRoute* live = branch.get()) {
            branches.push_back(live);
        }
    }
    // The end of an open route leaves only the branches to go on with; without one the AI switches
    // off.
    if (!current->loop && next == current->GetLastNode()) {
        if (!branches.empty()) {
            ChooseBranch(branches);
        } else {
            ToggleActive(false);
        }
        return;
    }
    if (branches.empty()) {
        GoToNextNode();
        return;
    }
    // Elsewhere the current route competes with its branches under its own probability, so staying
    // on it is one of the outcomes.
    branches.insert(branches.begin(), current);
    ChooseBranch(branches);
}

// A weighted draw in which the weights need not add up to 1. With weights 1 and 3 the total is 4;
// a draw of 2.5 drops to 1.5 at the first route and to -1.5 at the second, which is taken.
void AIController::ChooseBranch(const std::vector<AIRoute*>& routes) {
    float total = 0.0f;
    for (const AIRoute* candidate : routes) {
        total += candidate->branchProbability;
    }
    float r = engine::Random::Shared().Range(0.0f, total);
    for (AIRoute* candidate : routes) {
        r -= candidate->branchProbability;
        if (r <= 0.0f) {
            if (candidate != route.get()) {
                SetRoute(candidate, false);
            } else {
                // Drawing the current route just means moving on along it.
                GoToNextNode();
            }
            return;
        }
    }
}

void AIController::GoToNextNode() {
    AIRoute* current = route.get();
    AINode* next = _nextNode.get();
    if (current == nullptr || next == nullptr) {
        return;
    }
    AINode* newNext = dynamic_cast<AINode*>(current->GetNextNode(*next));
    // Asked of the route instead of reusing the node just reached, so that the pair matches the
    // route's own order.
    AINode* newPrevious =
        newNext ? dynamic_cast<AINode*>(current->GetPreviousNode(*newNext)) : nullptr;
    _nextNode = newNext;
    _prevNode = newPrevious;
    if (RouteProgressTracker* follower = _routeFollower.get()) {
        follower->SetNextAndPreviousNode(newNext, newPrevious);
    }
    if (newNext != nullptr) {
        float ideal = engine::Random::Shared().Range(-newNext->leftWidth, newNext->rightWidth) +
                      newNext->RacingLineOffset();
        // The draw spans the whole road around the racing line: kept on the road, or riders
        // drift into the barriers at the edges.
        if (behaviour && behaviour->keepWithinRouteWidth) {
            const float half = Dimensions.x * 0.5f;
            // The max keeps the upper bound from falling below the lower one, which std::clamp
            // does not allow. With widths of 1 and a half box of 1.5, both bounds become 0.5.
            ideal = std::clamp(ideal, -newNext->leftWidth + half,
                               std::max(-newNext->leftWidth + half, newNext->rightWidth - half));
        }
        _idealOffset = ideal;
    }
}

// The follow target is not remapped: the copy constructor does not carry it over, and SetRoute
// makes one when it is missing.
void AIController::RemapReferences(const engine::ObjectRemap& remap) {
    route = remap.Remap(route);
    _homeRoute = remap.Remap(_homeRoute);
    _body = remap.Remap(_body);
    _routeFollower = remap.Remap(_routeFollower);
    _prevNode = remap.Remap(_prevNode);
    _nextNode = remap.Remap(_nextNode);
}

}  // namespace VOXA
