#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIAvoidance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AICommonSettings.h"

namespace VOXA {
namespace {

// Radians within which an obstacle's bearing counts as 0.
constexpr float kDeadAhead = 1e-4f;

}  // namespace

void AIAvoidance::Update() {
    AIController* controller = Controller;
    if (controller == nullptr) {
        return;
    }
    const AIBehaviourSettings* behaviour = controller->Behaviour().get();
    const IVehicle* vehicle = controller->Vehicle();
    const AICommonSettings* common = AIController::CommonSettings();
    if (behaviour == nullptr || vehicle == nullptr || !vehicle->HasControl() ||
        !behaviour->canAvoid || common == nullptr) {
        return;
    }
    _forwardObstacle = false;
    _sidewaysObstacle = false;
    OverrideSpeed = -1.0f;

    const engine::Vector3 size = controller->Dimensions;
    if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) {
        return;  // no bounding box: nothing to sweep with
    }
    const engine::Transform& racer = controller->transform();
    const engine::Quaternion rotation = racer.rotation();
    const engine::Vector3 center = racer.TransformPoint(controller->DimensionsCenter);
    const engine::Vector3 half = size * 0.5f;
    const int mask = static_cast<int>(common->obstacleLayers);
    const engine::Rigidbody* own = controller->Body();
    const float w = size.x;
    const auto [left, right] = controller->GetRouteWidth();
    // Measured on the route: an obstacle far down a bend is nowhere near the racer's frame.
    const auto lateral = [controller](const engine::Vector3& point) {
        return controller->LateralOnRoute(point);
    };
    const auto sweep = [&](const engine::Vector3& direction, float range, engine::RaycastHit& hit) {
        return engine::Physics::BoxCast(center, half, direction, hit, rotation, range, mask,
                                        engine::QueryTriggerInteraction::Ignore, own);
    };

    engine::RaycastHit hit;
    bool ahead = false;
    if (_step++ % kForwardSweepEvery == 0) {
        ahead = sweep(racer.forward(), common->forwardSensorRange, hit);
        _ahead = ahead ? hit.collider : engine::Ref<engine::Collider>();
        if (ahead) {
            _aheadPoint = hit.collider->transform().InverseTransformPoint(hit.point);
        }
    } else if (engine::Collider* last = _ahead.get()) {
        // Between sweeps: the obstacle found last, where it has gone, while still ahead.
        hit.collider = _ahead;
        hit.point = last->transform().TransformPoint(_aheadPoint);
        const engine::Vector3 local = racer.InverseTransformPoint(hit.point);
        ahead = local.z > 0.0f && local.z < common->forwardSensorRange;
    }
    if (ahead) {
        _forwardObstacle = true;
        ObstacleHitPosition = hit.point;
        const engine::Rigidbody* body = hit.rigidbody();
        const float o = body ? engine::Vec3::Magnitude(body->velocity()) * 3.6f : 0.0f;
        const engine::Vector3 obstacle = hit.collider->transform().position();
        const float dist = engine::Vec3::Distance(racer.position(), obstacle);
        const float v = vehicle->CurrentSpeed();
        if (v > o && dist / std::fabs(v - o) < behaviour->avoidImpactTime) {
            const engine::Vector3 local = racer.InverseTransformPoint(obstacle);
            // Dead ahead counts as right of the centre (the rider passes on its left); rounding
            // of the obstacle's place must not flip that.
            const float side = std::atan2(local.x, local.z) >= -kDeadAhead ? 1.0f : -1.0f;
            const float at = lateral(hit.point);
            // Pass on the far side of it; where the road has no room there, on the near side.
            float target = at - side * 2.0f * w;
            if (behaviour->keepWithinRouteWidth && (target < -left || target > right)) {
                target = at + side * 2.0f * w;
            }
            controller->SetTravelOffset(target, -1.0f);
            _lastAvoidAttempt = engine::Time::time();
        }
        if (dist < behaviour->obstacleSlowDownDistance) {
            // Close behind it: no faster than it goes, so the rider follows until there is room.
            OverrideSpeed = std::max(kMinOverrideSpeed, o);
        }
    }

    // The sides at the same rate, between the forward sweeps.
    if (_step % kForwardSweepEvery != kSideSweepPhase) {
        return;
    }
    const engine::Vector3 rightAxis = racer.right();
    if (sweep(-rightAxis, w * 0.5f, hit)) {
        _sidewaysObstacle = true;
        ObstacleHitPosition = hit.point;
        float h = lateral(hit.point);
        if (behaviour->keepWithinRouteWidth && h < -left) {
            h = w - left;
        }
        controller->SetTravelOffset(h + w, -1.0f);
    }
    if (sweep(rightAxis, w * 0.5f, hit)) {
        _sidewaysObstacle = true;
        ObstacleHitPosition = hit.point;
        float h = lateral(hit.point);
        if (behaviour->keepWithinRouteWidth && h > right) {
            h = right - w;
        }
        controller->SetTravelOffset(h - w, -1.0f);
    }
}

}  // namespace VOXA
