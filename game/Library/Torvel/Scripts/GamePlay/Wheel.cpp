/*
 * Each physics step a wheel reads its collider's pose and ground contact, passes them to model_,
 * and writes the resulting stiffness and brake torque back to the collider. Brake requests are
 * stored in the model and reach the collider in that step, while motor torque and steering go to
 * it directly. LateUpdate poses the visible wheel from the same collider. Death cuts the view
 * loose as a body of its own, and RestoreObject reverses that from what Awake recorded. BikeWheel
 * reuses the physics step but handles the view's position differently.
 */
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/GamePlay/GroundDetection.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleController.h"

namespace Mek {

namespace {
const engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
const engine::Vector3 kRight{1.0f, 0.0f, 0.0f};
const engine::Vector3 kForward{0.0f, 0.0f, 1.0f};
}  // namespace

const GroundConfig& Wheel::DefaultGroundConfig() {
    return GroundDetection::GetDefaultGroundConfig();
}

// Called in each physics step, so an unchanged config returns early. A config equal to an empty
// GroundConfig is recorded but leaves the stiffness alone, so the wheel keeps the grip of the
// ground before it.
void Wheel::SetCurrentGroundConfig(const GroundConfig& config) {
    if (config == currentGroundConfig_) {
        return;
    }
    currentGroundConfig_ = config;
    if (!(config == GroundConfig{})) {
        model_.GroundStiffness = config.WheelStiffness;
    }
}

void Wheel::Awake() {
    vehicle_.Reset(GetComponentInParent<VehicleController>());
    carController_.Reset(GetComponentInParent<CarController>());
    if (!vehicle_) {
        engine::Log::Error("[Wheel] Parents without CarController");
        engine::Destroy(*this);
        return;
    }
    collider_.Reset(GetComponent<IWheelCollider>());
    if (IWheelCollider* collider = collider_.get()) {
        collider->ConfigureVehicleSubsteps(kSubstepSpeedThreshold, kSubstepsBelow, kSubstepsAbove);
    }
    localPositionOnAwake_ = transform().localPosition();
    MoveableDO::Awake();

    if (engine::Transform* view = WheelView.get()) {
        for (int i = 0; i < view->childCount(); ++i) {
            engine::Transform& child = view->GetChild(i);
            viewChilds_.emplace_back(child);
            initialChildRotations_.push_back(child.localRotation());
        }
        initialParent_.Reset(view->parent());
    }
    SetCurrentGroundConfig(DefaultGroundConfig());
    resetSubscription_ = vehicle_->AfterResetVehicleAction.Add([this] { OnVehicleReset(); });

    ReadPose();
    if (const IWheelCollider* collider = collider_.get()) {
        model_.SuspensionPos = WheelModel::SuspensionPosition(
            localPosition_.y, collider->center().y, collider->suspensionDistance());
        // Both start equal, so the first comparison of the two sees no suspension travel.
        model_.PrevSuspensionPos = model_.SuspensionPos;
    }
}

void Wheel::OnDestroy() {
    // The callback holds this wheel's address, so it must be taken off the vehicle before the
    // wheel is gone. If the vehicle went first, there is nothing to remove.
    if (VehicleController* vehicle = vehicle_.get(); vehicle != nullptr && resetSubscription_) {
        vehicle->AfterResetVehicleAction.Remove(resetSubscription_);
    }
}

void Wheel::RemapReferences(const engine::ObjectRemap& remap) {
    WheelView = remap.Remap(WheelView);
    WheelHub = remap.Remap(WheelHub);
    AntiRollWheel = remap.Remap(AntiRollWheel);
}

// Without a collider the wheel's own transform serves as the pose. localPosition_ is in the
// wheel's own space, and its y is what the suspension position is computed from.
void Wheel::ReadPose() {
    if (const IWheelCollider* collider = collider_.get()) {
        collider->GetWorldPose(position_, rotation_);
    } else {
        position_ = transform().position();
        rotation_ = transform().rotation();
    }
    localPosition_ = transform().InverseTransformPoint(position_);
}

// The order carries data forward: pose, contact, model, ground config, then stiffness. Setting the
// ground before the stiffness is written lets a change of surface take effect in the same step.
void Wheel::FixedUpdate() {
    IWheelCollider* collider = collider_.get();
    if (collider == nullptr) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    ReadPose();

    WheelContactReading contact;
    contact.grounded = collider->GetGroundHit(hit_);
    bool heat = false;
    if (contact.grounded) {
        const engine::WheelFrictionCurve forward = collider->forwardFriction();
        const engine::WheelFrictionCurve sideways = collider->sidewaysFriction();
        contact.forwardSlip = hit_.forwardSlip;
        contact.sidewaysSlip = hit_.sidewaysSlip;
        contact.point = hit_.point;
        contact.localPoseY = localPosition_.y;
        contact.centerY = collider->center().y;
        contact.suspensionDistance = collider->suspensionDistance();
        contact.forwardExtremumSlip = forward.extremumSlip;
        contact.sidewaysExtremumSlip = sideways.extremumSlip;
        contact.forwardAsymptoteSlip = forward.asymptoteSlip;
        contact.sidewaysAsymptoteSlip = sideways.asymptoteSlip;
        const CarController* car = carController_.get();
        heat = model_.Measure(contact, car != nullptr && car->HasHandbrakeSlip());

        const engine::Collider* groundCollider = hit_.collider.get();
        const engine::GameObject* ground =
            groundCollider != nullptr ? &groundCollider->gameObject() : nullptr;
        const IGroundEntity* entity =
            ground != nullptr ? GroundDetection::GetGroundEntity(*ground) : nullptr;
        SetCurrentGroundConfig(entity != nullptr ? entity->GetGroundConfig(hit_.point)
                                                 : DefaultGroundConfig());
    } else {
        model_.Measure(contact, false);
        SetCurrentGroundConfig(DefaultGroundConfig());
    }
    model_.UpdateTemperature(heat, dt);

    collider->SetForwardStiffness(model_.ForwardStiffness());
    collider->SetSidewaysStiffness(model_.SidewaysStiffness());
    // SetBrakeTorque and SetHandBrake only store a target. The ramp is given the torque the
    // collider has now, together with that target, BrakeSpeed and the step time.
    collider->SetBrakeTorque(
        WheelModel::BrakeRamp(collider->brakeTorque(), model_.CurrentBrakeTorque, BrakeSpeed, dt));

    if (contact.grounded) {
        if (const Wheel* other = AntiRollWheel.get()) {
            if (IVehicleBody* body = vehicle_ ? vehicle_->RB() : nullptr) {
                // The push grows with the difference between the two suspensions: 0.7 against 0.4
                // with AntiRollBar 1 and a body mass of 1000 gives 0.3 * 3 * 1000 = 900 along the
                // wheel's up axis. A negative difference pushes the other way.
                const float force = (model_.SuspensionPos - other->SuspensionPos()) * AntiRollBar *
                                    3.0f * body->mass();
                body->AddForceAtPosition(transform().up() * force, transform().position());
            }
        }
    }
}

// A dead wheel is skipped because its view has left the vehicle, and writing local poses would
// drag the loose body about.
void Wheel::LateUpdate() {
    engine::Transform* view = WheelView.get();
    const IWheelCollider* collider = collider_.get();
    if (view == nullptr || collider == nullptr || IsDead()) {
        return;
    }
    ReadPose();
    view->SetLocalPosition(engine::Vec3::Lerp(view->localPosition(), localPosition_, 0.3f));
    currentRotateAngle_ += RPM() * engine::Time::deltaTime() * 6.28f;
    float camber;
    const Wheel* other = AntiRollWheel.get();
    if (DependentSuspension && other != nullptr) {
        const bool otherLeft =
            other->transform().localPosition().x <= transform().localPosition().x;
        // Comes out as right minus left from either side, so both wheels lean the same way, as on
        // a rigid axle: 0.8 right, 0.4 left and a maximum of 10 give 0.4 * 10 * 0.5 = 2 degrees.
        const float difference = otherLeft ? SuspensionPos() - other->SuspensionPos()
                                           : other->SuspensionPos() - SuspensionPos();
        camber = MaxSuspensionWheelAngle * difference * 0.5f;
    } else {
        // Upright at mid travel and mirrored on the left: 0.8 with a maximum of 10 is 3 degrees on
        // the right and -3 on the left.
        camber = (SuspensionPos() - 0.5f) * MaxSuspensionWheelAngle;
        if (transform().localPosition().x < 0.0f) {
            camber = -camber;
        }
    }
    // The view is spun first, then steered, then cambered. The spin is kept out of this value so
    // that the hub can follow steering and camber without turning with the wheel.
    const engine::Quaternion camberSteer = engine::Quat::AngleAxis(camber, kForward) *
                                           engine::Quat::AngleAxis(collider->steerAngle(), kUp);
    view->SetLocalRotation(camberSteer * engine::Quat::AngleAxis(currentRotateAngle_, kRight));
    if (engine::Transform* hub = WheelHub.get()) {
        hub->SetLocalPosition(view->localPosition());
        hub->SetLocalRotation(camberSteer);
    }
}

void Wheel::SetMotorTorque(float motorTorque, bool forceSetTorque) {
    IWheelCollider* collider = collider_.get();
    if (collider != nullptr && (DriveWheel || forceSetTorque)) {
        collider->SetMotorTorque(motorTorque);
    }
}

void Wheel::SetSteerAngle(float steerAngle) {
    IWheelCollider* collider = collider_.get();
    if (collider != nullptr && IsSteeringWheel()) {
        collider->SetSteerAngle(SteerPercent * steerAngle);
    }
}

// Overwrites the same target as SetBrakeTorque, with 0 when released or when this is no handbrake
// wheel, so whichever of the two is called last before the physics step decides.
void Wheel::SetHandBrake(bool handBrake) {
    model_.CurrentBrakeTorque = handBrake && HandBrakeWheel ? MaxBrakeTorque : 0.0f;
}

void Wheel::SetBrakeTorque(float brakeTorque) {
    model_.CurrentBrakeTorque = MaxBrakeTorque * brakeTorque;
}

bool Wheel::IsGrounded() const {
    const IWheelCollider* collider = collider_.get();
    return !IsDead() && collider != nullptr && collider->isGrounded();
}

float Wheel::RPM() const {
    const IWheelCollider* collider = collider_.get();
    return collider != nullptr ? collider->rpm() : 0.0f;
}

float Wheel::Radius() const {
    const IWheelCollider* collider = collider_.get();
    return collider != nullptr ? collider->radius() : 0.0f;
}

bool Wheel::HasForwardSlip() const {
    const IWheelCollider* collider = collider_.get();
    return collider != nullptr && model_.HasForwardSlip(collider->forwardFriction().asymptoteSlip);
}

bool Wheel::HasSideSlip() const {
    const IWheelCollider* collider = collider_.get();
    return collider != nullptr && model_.HasSideSlip(collider->sidewaysFriction().asymptoteSlip);
}

void Wheel::SetDamage(float damage) {
    // Taken before the base call, because that call may change the health the clamp depends on.
    const float clamped = GetClampedDamage(damage);
    MoveableDO::SetDamage(damage);
    // 20 lost of 100 health with a maximum angle of 10 bends by 2 degrees. The bend is added to
    // the present rotation, so hits accumulate until RestoreObject.
    const float bend = InitHealth() > 0.0f ? MaxVisualDamageAngle * clamped / InitHealth() : 0.0f;
    for (const engine::Ref<engine::Transform>& child : viewChilds_) {
        if (engine::Transform* c = child.get()) {
            c->SetLocalRotation(c->localRotation() * engine::Quat::AngleAxis(bend, kUp));
        }
    }
}

void Wheel::DoDeath() {
    MoveableDO::DoDeath();
    // Slip and contact are cleared so that readers do not go on seeing the last values of a wheel
    // that has stopped updating.
    model_.ClearSlips();
    model_.ForwardSlipNormalized = 0.0f;
    model_.SidewaysSlipNormalized = 0.0f;
    hit_ = engine::WheelHit{};
    SetEnabled(false);
    if (IWheelCollider* collider = collider_.get()) {
        collider->SetColliderEnabled(false);
    }
    // The view comes off the vehicle and rolls away as a loose body.
    if (engine::Transform* view = WheelView.get()) {
        view->SetParent(nullptr);
        if (auto* shape = view->gameObject().GetComponentInChildren<engine::MeshCollider>(true)) {
            shape->SetEnabled(true);
        }
        if (view->gameObject().GetComponent<engine::Rigidbody>() == nullptr) {
            const IWheelCollider* collider = collider_.get();
            view->gameObject().AddComponent<engine::Rigidbody>().SetMass(
                collider != nullptr ? collider->mass() : 10.0f);
        }
    }
}

// Also runs on intact wheels, since the damage controller restores its parts in Start, so it has
// to work on a view that never came off. Awake must have run before, as it records the parent and
// the child rotations used here.
void Wheel::RestoreObject() {
    MoveableDO::RestoreObject();
    for (std::size_t i = 0; i < viewChilds_.size(); ++i) {
        if (engine::Transform* child = viewChilds_[i].get()) {
            child->SetLocalRotation(initialChildRotations_[i]);
        }
    }
    SetEnabled(true);
    if (IWheelCollider* collider = collider_.get()) {
        collider->SetColliderEnabled(true);
        collider->ConfigureVehicleSubsteps(kSubstepSpeedThreshold, kSubstepsBelow, kSubstepsAbove);
    }
    if (engine::Transform* view = WheelView.get()) {
        view->SetParent(initialParent_.get());
        if (auto* shape = view->gameObject().GetComponentInChildren<engine::MeshCollider>(true)) {
            shape->SetEnabled(false);
        }
        if (auto* loose = view->gameObject().GetComponent<engine::Rigidbody>()) {
            // Removed at once, so the view is not a separate body while it hangs under the vehicle
            // again.
            engine::DestroyImmediate(*loose);
        }
    }
}

void Wheel::OnVehicleReset() {
    model_.ClearSlips();
    SetCurrentGroundConfig(DefaultGroundConfig());
}

void BikeWheel::Start() {
    if (const engine::Transform* view = WheelView.get()) {
        startLocalPos_ = view->localPosition();
    }
}

// Turns the view but does not write its position, which is why MoveObject and RestoreObject of
// this class set it themselves.
void BikeWheel::LateUpdate() {
    engine::Transform* view = WheelView.get();
    if (view == nullptr || collider() == nullptr || IsDead()) {
        return;
    }
    ReadPose();
    currentRotateAngle_ += RPM() * engine::Time::deltaTime() * 6.28f;
    view->SetLocalRotation(engine::Quat::AngleAxis(currentRotateAngle_, kRight));
}

void BikeWheel::RestoreObject() {
    Wheel::RestoreObject();
    if (engine::Transform* view = WheelView.get()) {
        view->SetLocalPosition(startLocalPos_);
    }
}

void BikeWheel::MoveObject(const engine::Vector3& damageVelocity) {
    MoveableDO::MoveObject(damageVelocity);
    if (engine::Transform* view = WheelView.get()) {
        view->SetLocalPosition(view->localPosition() + damageVelocity);
    }
}

}  // namespace Mek
