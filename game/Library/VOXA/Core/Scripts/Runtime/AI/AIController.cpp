#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void AIController::Initialize(VOXAEntity& entity) {
    VOXAEntityComponent::Initialize(entity);
    SetBehaviour(behaviour);
    if (AIRoute* current = route.get()) {
        SetRoute(current, true);
    }
}

void AIController::SetBehaviour(std::shared_ptr<AIBehaviourSettings> settings) {
    if (!settings) {
        if (const VOXACore* core = VOXACore::Instance()) {
            settings = core->AISettings().defaultBehaviour;
        }
    }
    behaviour = std::move(settings);
}

void AIController::SetRoute(AIRoute* newRoute, bool activate) {
    if (newRoute == nullptr || newRoute->nodes.size() < 2) {
        return;
    }
    route = newRoute;
    if (activate) {
        ToggleActive(true);
    }
}

void AIController::ToggleActive(bool on) {
    if (!Initialized()) {
        return;
    }
    _isActive = on;
    if (on) {
        SetTravelOffset(GetLateralPositionFromCenter(transform().position()).x, 10.0f);
    }
    Helpers::GeneralHelper::ToggleInputControl(gameObject(), on);
}

engine::Vector3 AIController::GetLateralPositionFromCenter(const engine::Vector3& point) const {
    const AIRoute* current = route.get();
    if (current == nullptr) {
        return {};
    }
    const RoutePathPoint closest = current->GetClosestPointOnPath(point);
    if (closest.from == nullptr || closest.to == nullptr) {
        return {};
    }
    engine::Vector3 along =
        closest.to->transform().position() - closest.from->transform().position();
    along.y = 0.0f;
    if (engine::Vec3::SqrMagnitude(along) < 1e-8f) {
        return {};
    }
    const engine::Quaternion facing = engine::Quat::LookRotation(engine::Vec3::Normalized(along));
    return engine::Quat::Inverse(facing) * (point - closest.point);
}

void AIController::SetTravelOffset(float value, float duration) {
    _travelOffset = value;
    _lastTravelOffsetTime = engine::Time::time() + duration;
}

void AIController::RemapReferences(const engine::ObjectRemap& remap) {
    route = remap.Remap(route);
}

}  // namespace VOXA
