/*
 * Keeps the towing link as two references, the car and the joint, and settles them against each
 * other in each physics step. ConnectVehicle records the car, asks for a joint and picks the leg's
 * target. FixedUpdate then moves the leg, acts when only one of the two references is set, draws
 * in the slack and finally sets the wheel torques. Because releasing a car only clears its
 * reference, the joint lives on until the next FixedUpdate destroys it.
 */
#include "game/Library/Torvel/Scripts/GamePlay/TrailerController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/Lights/CarLighting.h"

namespace Mek {

namespace {

// A torque too small to move the trailer that keeps its wheel colliders rolling.
constexpr float kRollingTorque = 0.0000001f;
// Spring and damper of the joint's linear limit, set very stiff so that the connectors can hardly
// drift past the slack allowed at that moment.
constexpr float kLimitSpring = 10000000.0f;
constexpr float kLimitDamper = 1000000.0f;

Mek::CarLighting* LightingOf(const CarController& car) {
    return car.gameObject().GetComponentInChildren<Mek::CarLighting>(true);
}

}  // namespace

void TrailerController::Awake() {
    VehicleController::Awake();
    if (!TrailerSupportObject) {
        engine::Log::Error("[" + gameObject().name() + "] trailer without TrailerSupportObject");
    }
    // The leg starts with the parked target; FixedUpdate does the moving.
    supportTargetPos_ = DisconnectedSupportPosition;
    // A lighting assigned beforehand is kept, and the lookup on this object only fills an empty
    // reference.
    if (!CarLighting) {
        CarLighting.Reset(gameObject().GetComponent<Mek::CarLighting>());
    }
}

engine::Rigidbody* TrailerController::Body() const {
    return gameObject().GetComponent<engine::Rigidbody>();
}

void TrailerController::ConnectVehicle(CarController* car) {
    // The old car's lighting is reached through connectedToCar_, so it must be unlinked before
    // that reference is overwritten below.
    if (CarController* previous = connectedToCar_.get()) {
        if (Mek::CarLighting* previousLights = LightingOf(*previous)) {
            previousLights->AdditionalLighting.Reset();
        }
        if (Mek::CarLighting* lights = CarLighting.get()) {
            lights->SwithOffAllLights();
        }
    }
    // Set before the joint is made. If CreateJoint then gives up on a first hitch, FixedUpdate
    // finds a car without a joint and calls the car's TryConnectDisconnectTrailer.
    connectedToCar_.Reset(car);
    if (car != nullptr) {
        CreateJoint(*car);
        if (Mek::CarLighting* carLights = LightingOf(*car)) {
            carLights->AdditionalLighting = CarLighting;
        }
    }
    supportTargetPos_ = car != nullptr ? ConnectedSupportPosition : DisconnectedSupportPosition;
}

// Builds the joint from JointConfig while the trailer is briefly turned, then restores its
// rotation. It needs a rigidbody and a connector on both sides; without them it logs an error and
// leaves joint_ as it was.
void TrailerController::CreateJoint(CarController& car) {
    engine::Rigidbody* body = Body();
    engine::Rigidbody* carBody = car.gameObject().GetComponent<engine::Rigidbody>();
    if (body == nullptr || carBody == nullptr || !TrailerConnectorPosition ||
        !car.TrailerConnectorPosition) {
        engine::Log::Error("[" + gameObject().name() +
                           "] cannot hitch without bodies and connectors");
        return;
    }
    // The joint's frame is made with the trailer turned as the car is.
    const engine::Quaternion rotation = transform().rotation();
    transform().SetRotation(car.transform().rotation());
    auto& joint = gameObject().AddComponent<engine::ConfigurableJoint>();
    // The connected anchor is given by hand below, so the joint must not work one out for itself.
    joint.SetAutoConfigureConnectedAnchor(false);
    joint.SetConnectedBody(carBody);
    // Both anchors are local positions, which match the body's space only if each connector is a
    // direct child of its vehicle's root.
    joint.SetConnectedAnchor(car.TrailerConnectorPosition->localPosition());
    joint.SetAnchor(TrailerConnectorPosition->localPosition());
    // With the default axis (0, 1, 0) the joint's X is the trailer's up direction, so the angular
    // X limits of -100 and 100 bound how far it swings sideways behind the car.
    joint.SetAxis(JointConfig.Axis);
    joint.SetXMotion(JointConfig.XMotion);
    joint.SetYMotion(JointConfig.YMotion);
    joint.SetZMotion(JointConfig.ZMotion);
    joint.SetAngularXMotion(JointConfig.AngularXMotion);
    joint.SetAngularYMotion(JointConfig.AngularYMotion);
    joint.SetAngularZMotion(JointConfig.AngularZMotion);
    joint.SetHighAngularXLimit({JointConfig.HighAngularXLimit, 0.0f});
    joint.SetLowAngularXLimit({JointConfig.LowAngularXLimit, 0.0f});
    joint.SetAngularYLimit({JointConfig.AngularYLimit, 0.0f});
    joint.SetAngularZLimit({JointConfig.AngularZLimit, 0.0f});
    // The slack starts as the gap between the connectors, measured while the trailer is still
    // turned, so that the gap is closed gradually by FixedUpdate and not in one pull.
    const float distance = engine::Vec3::Distance(TrailerConnectorPosition->position(),
                                                  car.TrailerConnectorPosition->position());
    joint.SetLinearLimit({distance, 0.0f});
    joint.SetLinearLimitSpring({kLimitSpring, kLimitDamper});
    joint.SetBreakForce(JointConfig.BrakeForce);
    joint.SetBreakTorque(JointConfig.BreakTorque);
    joint.SetEnableCollision(false);
    joint_.Reset(&joint);
    transform().SetRotation(rotation);
    // Tells FixedUpdate to hold the trailer's velocities at zero until the connectors come close.
    afterJointCreate_ = true;
}

void TrailerController::FixedUpdate() {
    MeasureVehicle();
    const float dt = engine::Time::deltaTime();
    if (engine::GameObject* leg = TrailerSupportObject.get()) {
        engine::Transform& legTransform = leg->transform();
        if (engine::Vec3::Distance(legTransform.localPosition(), supportTargetPos_) > 1e-5f) {
            // Passing dt as the largest step gives a speed of one unit per second, so a lift of
            // 0.25 takes about a quarter of a second.
            legTransform.SetLocalPosition(
                engine::Vec3::MoveTowards(legTransform.localPosition(), supportTargetPos_, dt));
        }
    }
    CarController* car = connectedToCar_.get();
    engine::ConfigurableJoint* joint = joint_.get();
    if (joint == nullptr && car != nullptr) {
        // The hitch broke: the car lets go.
        car->TryConnectDisconnectTrailer();
        // Read again because the call above may have come back through ConnectVehicle and changed
        // the reference.
        car = connectedToCar_.get();
    } else if (joint != nullptr && car == nullptr) {
        // The local pointer is cleared along with joint_, so the rest of this step treats the
        // trailer as parked and doesn't touch the destroyed joint.
        engine::Destroy(*joint);
        joint_.Reset();
        joint = nullptr;
        afterJointCreate_ = false;
    }
    if (afterJointCreate_ && joint != nullptr && car != nullptr) {
        if (engine::Rigidbody* body = Body()) {
            // Zeroing both velocities in each step keeps the pull of the closing joint from
            // building up speed; this ends once the connectors are within 0.05.
            body->SetVelocity(engine::Vector3{});
            body->SetAngularVelocity(engine::Vector3{});
        }
        if (TrailerConnectorPosition && car->TrailerConnectorPosition &&
            engine::Vec3::Distance(TrailerConnectorPosition->position(),
                                   car->TrailerConnectorPosition->position()) < 0.05f) {
            afterJointCreate_ = false;
        }
    }
    if (joint != nullptr && joint->linearLimit().limit > 0.0f) {
        float limit = joint->linearLimit().limit;
        // Takes a share of what is left. With ConnectSpeed 2 and dt 0.02 the share is 0.04, so a
        // slack of 1 goes to 0.96, then 0.9216. The clamp keeps a long step from making it
        // negative, and below 0.01 it becomes exactly 0, which ends this phase.
        limit -= limit * engine::Mathf::Clamp01(dt * ConnectSpeed);
        joint->SetLinearLimit({limit < 0.01f ? 0.0f : limit, joint->linearLimit().bounciness});
        for (const engine::Ref<Wheel>& wheel : Wheels) {
            if (wheel) {
                // The wheels must roll freely while the joint pulls the trailer in, so the car's
                // brake is ignored until the slack is gone.
                wheel->SetBrakeTorque(0.0f);
                wheel->SetMotorTorque(kRollingTorque, true);
            }
        }
        return;
    }
    for (const engine::Ref<Wheel>& wheel : Wheels) {
        if (!wheel) {
            continue;
        }
        if (car != nullptr) {
            wheel->SetBrakeTorque(car->CurrentBrake());
            wheel->SetMotorTorque(car->CurrentGear() != 0 ? kRollingTorque : 0.0f, true);
        } else {
            wheel->SetBrakeTorque(1.0f);
            wheel->SetMotorTorque(0.0f, true);
        }
    }
}

void TrailerController::RemapReferences(const engine::ObjectRemap& remap) {
    VehicleController::RemapReferences(remap);
    TrailerConnectorPosition = remap.Remap(TrailerConnectorPosition);
    TrailerSupportObject = remap.Remap(TrailerSupportObject);
    CarLighting = remap.Remap(CarLighting);
}

}  // namespace Mek
