/*
 * Turns the gap between current and target speed into throttle or brake, and the bearing of the
 * target point into steering, then writes the result to the vehicle. The demands are worked out
 * first, a stuck rider's backing out overrides them next, and the writes come last. BoostInput
 * keeps the boost decision between steps, so that field is state as well as output.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteProgressTracker.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AICommonSettings.h"

namespace VOXA {
namespace {

// The boost decision is held this long, game seconds.
constexpr float kBoostDecisionHold = 5.0f;

// The function-local static is built on first use, so a source can be registered even during
// another file's static initialisation.
std::function<int()>& BotSpeedSource() {
    static std::function<int()> source;
    return source;
}

}  // namespace

int AIInput::BotSpeedMultiple() {
    const std::function<int()>& source = BotSpeedSource();
    return source ? source() : 100;
}

void AIInput::SetBotSpeedMultipleSource(std::function<int()> source) {
    BotSpeedSource() = std::move(source);
}

void AIInput::Update() {
    AIController* controller = Controller;
    IVehicle* vehicle = controller ? controller->Vehicle() : nullptr;
    if (vehicle == nullptr) {
        return;
    }
    // This comes before the active check, so a rider that is switched off gets its engine started
    // too.
    if (vehicle->IsInitialized() && !vehicle->IsEngineOn()) {
        vehicle->StartEngine(0.0f);
    }
    const AIBehaviourSettings* behaviour = controller->Behaviour().get();
    const bool active = controller->IsActive() && behaviour != nullptr;
    const float v = vehicle->CurrentSpeed();
    const float target = controller->TargetSpeed;

    // Cleared every step, so an inactive rider writes zeros instead of its last demands.
    ThrottleInput = 0.0f;
    BrakeInput = 0.0f;
    SteerInput = 0.0f;
    if (active) {
        // With a sensitivity of 1 and a multiple of 100, a gap of 5 km/h gives 0.5 throttle and 10
        // km/h or more gives full; a multiple of 120 lifts that 0.5 to 0.6. The target speed
        // itself is not scaled.
        if (v < target) {
            ThrottleInput = engine::Mathf::Clamp01(
                behaviour->throttleSensitivity * (static_cast<float>(BotSpeedMultiple()) / 100.0f) *
                0.1f * (target - v));
        }
        if (v > target) {
            BrakeInput = engine::Mathf::Clamp01(behaviour->brakeSensitivity * 0.1f * (v - target));
        }
        const engine::Vector3 local =
            controller->transform().InverseTransformPoint(controller->TargetPosition);
        // The bearing is 0 straight ahead and positive to the right. With a sensitivity of 1, 10
        // degrees gives half steering and 20 degrees or more gives full.
        const float angle = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
        SteerInput = std::clamp(angle * behaviour->steerSensitivity * 0.05f, -1.0f, 1.0f);
        if (v < 0.0f) {
            SteerInput = -SteerInput;
        }
    }
    BoostInput = active ? GetBoostInput(v) : 0.0f;

    if (controller->RecoverController && controller->RecoverController->IsStuck) {
        // Backing out: the bike takes its brake demand as the reverse demand.
        BoostInput = 0.0f;
        ThrottleInput = 0.0f;
        BrakeInput = 1.0f;
        SteerInput = -SteerInput;
    }

    vehicle->SetThrottleInput(ThrottleInput);
    vehicle->SetSteerInput(SteerInput);
    vehicle->SetBrakeInput(BrakeInput);
    vehicle->SetNitrousInput(BoostInput);
    vehicle->SetHandbrakeInput(0.0f);
}

float AIInput::GetBoostInput(float speed) {
    const AIController& controller = *Controller;
    const AIBehaviourSettings* behaviour = controller.Behaviour().get();
    const AICommonSettings* common = AIController::CommonSettings();
    if (behaviour == nullptr || !behaviour->canUseBoost) {
        return 0.0f;
    }
    // Infinity lets a rider without a competitor or lap tracker pass the minimum-distance test.
    float travelled = std::numeric_limits<float>::infinity();
    if (const VOXAEntity* entity = controller.Entity(); entity && entity->Competitor()) {
        if (const RouteProgressTracker* lap = entity->Competitor()->LapTracker()) {
            travelled = lap->GetTotalDistance();
        }
    }
    if (common != nullptr && travelled < common->minBoostDistance) {
        return 0.0f;
    }
    // Boost is only for catching up: with a target of 100 km/h there is none above 95.
    if (speed > 0.95f * controller.TargetSpeed) {
        return 0.0f;
    }
    const AIRoute* route = controller.ActiveRoute();
    const RouteProgressTracker* follower = controller.RouteFollower();
    const AISpeedZone* zone =
        route && follower ? route->GetSpeedZone(follower->GetLapDistance()) : nullptr;
    if (zone == nullptr) {
        return 0.0f;
    }
    const float now = engine::Time::time();
    // _lastBoostInputCheck holds the time the decision expires, not when it was made: a draw at 20
    // s stands until after 25 s. An early return above makes Update store 0 in BoostInput, which
    // also ends a boost until the next draw.
    if (now > _lastBoostInputCheck) {
        _lastBoostInputCheck = now + kBoostDecisionHold;
        BoostInput =
            engine::Random::Shared().Range(0.0f, 1.0f) <= zone->boostProbability ? 1.0f : 0.0f;
    }
    return BoostInput;
}

}  // namespace VOXA
