/*
 * Gathers the vehicle's wheels at Initialize and afterwards works on them through lists per axle
 * and a list of driven wheels. SetDrivetrain derives the steer and drive flags and the driven list
 * from the axle lists, so they must be filled first. Update applies changed handling data, then
 * steering, downforce and anti-roll. Engine and Brake send their torques through here, and Engine
 * reads back wheel speed, ground contact and slip for its own speed and its shifting. The wheel
 * references are checked for null at each use.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Dynamics.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VehicleHandlingData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Wheel.h"

namespace VOXA {

void Dynamics::Initialize(VehicleController& vc) {
    VehicleComponent::Initialize(vc);
    // Cleared first so that a repeated Initialize does not list a wheel twice.
    AllWheels.clear();
    FrontAxleWheels.clear();
    RearAxleWheels.clear();
    for (Wheel* wheel : vc.GetComponentsInChildren<Wheel>(true)) {
        AllWheels.emplace_back(*wheel);
        (wheel->axle == WheelAxle::Front ? FrontAxleWheels : RearAxleWheels).emplace_back(*wheel);
    }
    SetDrivetrain(drivetrain);
}

void Dynamics::SetDrivetrain(VOXA::Drivetrain d) {
    // Before the wheels are gathered the request is dropped whole, and the drivetrain field keeps
    // its value.
    if (AllWheels.empty()) {
        return;
    }
    drivetrain = d;
    for (const auto& ref : FrontAxleWheels) {
        if (Wheel* wheel = ref.get()) {
            wheel->steer = true;
            wheel->drive = d == Drivetrain::FWD || d == Drivetrain::AWD;
        }
    }
    for (const auto& ref : RearAxleWheels) {
        if (Wheel* wheel = ref.get()) {
            wheel->steer = false;
            wheel->drive = d == Drivetrain::RWD || d == Drivetrain::AWD;
        }
    }
    // Rebuilt from the flags just set. ApplyMotorTorque and GetWheelRPM divide by the count taken
    // here, so a drive flag changed elsewhere would leave list and count out of step.
    _drivenWheels.clear();
    for (const auto& ref : AllWheels) {
        if (Wheel* wheel = ref.get(); wheel && wheel->drive) {
            _drivenWheels.push_back(ref);
        }
    }
    _driveWheelCount = static_cast<int>(_drivenWheels.size());
}

std::shared_ptr<const VehicleHandlingData> Dynamics::GetHandlingData(
    VehicleHandlingMode mode) const {
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr) {
        return nullptr;
    }
    const VOXAVehicleSettings& settings = core->VehicleSettings();
    return mode == VehicleHandlingMode::Grip ? settings.gripHandling : settings.driftHandling;
}

void Dynamics::SetHandling(std::shared_ptr<const VehicleHandlingData> data) {
    // Remembered even when it cannot be applied, because Update compares against this pointer to
    // detect a change.
    _handling = std::move(data);
    if (!_handling || Vehicle == nullptr) {
        return;
    }
    if (engine::Rigidbody* body = Vehicle->Body()) {
        body->SetAngularDrag(_handling->angularDrag);
    }
    for (const auto& ref : AllWheels) {
        if (Wheel* wheel = ref.get()) {
            wheel->UpdateForwardFriction(_handling->forwardFriction);
            wheel->UpdateSidewaysFriction(_handling->sidewaysFriction);
        }
    }
}

void Dynamics::Update() {
    if (Vehicle == nullptr) {
        return;
    }
    const VehicleController& vc = *Vehicle;
    auto wanted = GetHandlingData(handlingMode);
    // Compares pointers, not contents: a new mode or another asset reapplies drag and friction,
    // but values edited inside the current asset do not. The steering values are read afresh
    // below.
    if (wanted != _handling) {
        SetHandling(wanted);
    }
    if (vc.Body() == nullptr || !_handling) {
        return;
    }
    const float speed = vc.SpeedKmh();
    const float maximum = _handling->steeringCurve.Evaluate(speed);
    _targetSteerAngle = maximum * vc.SteerInput();
    // Closes a share of the remaining gap per step. With a steeringSpeed of 5 and a step of 0.02 s
    // the share is 0.1, so a target of 30 gives 3, then 5.7. The clamp to 1 prevents overshooting
    // on long steps.
    _currentSteerAngle +=
        (_targetSteerAngle - _currentSteerAngle) *
        engine::Mathf::Clamp(_handling->steeringSpeed * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    ApplySteer(_currentSteerAngle);
    ApplyDownforce();
    Antiroll(FrontAxleWheels);
    Antiroll(RearAxleWheels);
}

void Dynamics::ApplySteer(float value) {
    for (const auto& ref : AllWheels) {
        if (Wheel* wheel = ref.get(); wheel && wheel->steer) {
            wheel->SetSteerAngle(value);
        }
    }
}

float Dynamics::Downforce(float speedKmh) const {
    // The curve is read in km/h, but its value is multiplied by the speed in m/s. With the default
    // curve 200 km/h gives 25 * 55.6, about 1389 N.
    return downForceCurve.Evaluate(speedKmh) * speedKmh / 3.6f;
}

void Dynamics::ApplyDownforce() {
    engine::Rigidbody* body = Vehicle ? Vehicle->Body() : nullptr;
    if (body == nullptr) {
        return;
    }
    // The body's whole velocity counts here, sideways and vertical motion included, and it is
    // already in m/s; only the curve lookup needs km/h.
    const float speed = engine::Vec3::Magnitude(body->velocity());
    const float force = downForceCurve.Evaluate(speed * 3.6f) * speed;
    body->AddForce(-Vehicle->transform().up() * force);
}

void Dynamics::Antiroll(const std::vector<engine::Ref<Wheel>>& wheels) {
    // Anti-roll works between a pair of wheels: an axle with fewer is skipped, and one with more
    // uses its first two.
    if (wheels.size() < 2) {
        return;
    }
    Wheel* first = wheels[0].get();
    Wheel* second = wheels[1].get();
    engine::Rigidbody* body = Vehicle ? Vehicle->Body() : nullptr;
    if (first == nullptr || second == nullptr || body == nullptr) {
        return;
    }
    // Suspension travel as a fraction, larger when more extended. A contact point 0.5 below the
    // wheel, a radius of 0.35 and a suspension distance of 0.3 give 0.5. A wheel off the ground
    // counts as fully extended, 1.
    auto travel = [](Wheel& wheel) {
        const engine::WheelCollider* collider = wheel.Collider();
        if (collider == nullptr || !wheel.IsGrounded() || collider->suspensionDistance() <= 0.0f) {
            return 1.0f;
        }
        const engine::Vector3 local = wheel.transform().InverseTransformPoint(wheel.Hit().point);
        return (-local.y - collider->radius()) / collider->suspensionDistance();
    };
    // Travels of 0.8 and 0.3 give 0.5 * 2500 = 1250: the body is pushed down at the extended first
    // wheel and up at the compressed second, which works against the roll. A wheel in the air gets
    // no force.
    const float force = (travel(*first) - travel(*second)) * antiRollAmount;
    if (first->IsGrounded()) {
        body->AddForceAtPosition(first->transform().up() * -force, first->transform().position());
    }
    if (second->IsGrounded()) {
        body->AddForceAtPosition(second->transform().up() * force, second->transform().position());
    }
}

void Dynamics::ApplyMotorTorque(float value) {
    // Without a driven wheel there is nothing to share the torque between.
    const float share = _driveWheelCount > 0 ? value / static_cast<float>(_driveWheelCount) : 0.0f;
    for (const auto& ref : AllWheels) {
        if (Wheel* wheel = ref.get()) {
            wheel->SetMotorTorque(share);
        }
    }
}

void Dynamics::ApplyBrakeTorque(float value, WheelAxle axle) {
    for (const auto& ref : axle == WheelAxle::Front ? FrontAxleWheels : RearAxleWheels) {
        Wheel* wheel = ref.get();
        if (wheel == nullptr) {
            continue;
        }
        // A locked wheel that slides is released until it turns again.
        const bool locked = wheel->ForwardSlip() > 0.5f && std::fabs(wheel->Rpm()) < 1.0f;
        // Decided anew on each call, so the torque returns as soon as the wheel turns at 1 rpm or
        // its slip falls to 0.5.
        wheel->SetBrakeTorque(locked ? 0.0f : value);
    }
}

float Dynamics::GetWheelRPM() const {
    if (_driveWheelCount == 0) {
        return 0.0f;
    }
    // The sum keeps the sign of each wheel's speed, so wheels turning in opposite directions
    // cancel out.
    float sum = 0.0f;
    for (const auto& ref : _drivenWheels) {
        if (const Wheel* wheel = ref.get()) {
            sum += wheel->Rpm();
        }
    }
    return sum / static_cast<float>(_driveWheelCount);
}

// Also true for a vehicle without wheels, since only a wheel found off the ground makes it false.
bool Dynamics::AllWheelsGrounded() const {
    for (const auto& ref : AllWheels) {
        if (const Wheel* wheel = ref.get(); wheel && !wheel->IsGrounded()) {
            return false;
        }
    }
    return true;
}

bool Dynamics::IsDrivenWheelSlipping(float value) const {
    // Any driven wheel spinning up decides: one wheel alone spinning on a kerb already makes an
    // upshift pointless.
    for (const auto& ref : _drivenWheels) {
        // Both slips are added before the comparison: 0.15 forward and 0.1 sideways already reach
        // a threshold of 0.25.
        if (const Wheel* wheel = ref.get();
            wheel && wheel->ForwardSlip() + wheel->SidewaysSlip() >= value) {
            return true;
        }
    }
    return false;
}

void Dynamics::ResetTyremarks() {
    for (const auto& ref : AllWheels) {
        if (Wheel* wheel = ref.get()) {
            wheel->ResetTyremarkIndex();
        }
    }
}

}  // namespace VOXA
