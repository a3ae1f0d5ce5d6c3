/*
 * Turns the pedal, the handbrake and the burnout state into two separate effects on each update:
 * brake torque, which Dynamics hands to the wheels of an axle, and an acceleration of the body
 * against its direction of travel. At rest, or without a body, the direction is 0 and so is the
 * push, which keeps the brakes from setting a standing vehicle in motion.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Brake.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"

namespace VOXA {
namespace {

// +1 forward, -1 backward, 0 at rest, from the velocity in the vehicle's own frame.
float TravelDirection(const VehicleController& vc, const engine::Rigidbody& body) {
    const float along = vc.transform().InverseTransformDirection(body.velocity()).z;
    return along > 0.0f ? 1.0f : (along < 0.0f ? -1.0f : 0.0f);
}

}  // namespace

void Brake::Update() {
    if (Vehicle == nullptr) {
        return;
    }
    VehicleController& vc = *Vehicle;
    engine::Rigidbody* body = vc.Body();
    const float dir = body ? TravelDirection(vc, *body) : 0.0f;
    const engine::Vector3 forward = vc.transform().forward();
    auto push = [&](float amount) {
        if (body != nullptr && amount != 0.0f) {
            body->AddForce(forward * amount, engine::ForceMode::Acceleration);
        }
    };
    if (vc.Burnout) {
        // A burnout frees both axles so the wheels can spin, while the full brake push holds the
        // body back whatever the pedal says.
        vc.dynamics.ApplyBrakeTorque(0.0f, WheelAxle::Front);
        vc.dynamics.ApplyBrakeTorque(0.0f, WheelAxle::Rear);
        push(brakeForce * -dir);
        return;
    }
    const float pedal = vc.BrakeInput();
    const float lever = vc.HandbrakeInput();
    if (lever < 1.0f) {
        vc.dynamics.ApplyBrakeTorque(pedal * brakeTorque, WheelAxle::Front);
        vc.dynamics.ApplyBrakeTorque(pedal * brakeTorque, WheelAxle::Rear);
    } else if (pedal < 1.0f) {
        vc.dynamics.ApplyBrakeTorque(handbrakeTorque * lever, WheelAxle::Rear);
    }
    if (pedal > 0.0f) {
        push(brakeForce * -dir * pedal);
    }
    // In neutral this also applies with the pedal down and adds to the push above: 10 + 5 = 15 at
    // full pedal with the default forces.
    if ((vc.ThrottleInput() == 0.0f && pedal == 0.0f) || vc.engine.Gear == Engine::kNeutral) {
        push(decelerationForce * -dir);
    }
}

}  // namespace VOXA
