/*
 * Shared base of the vehicles: it measures motion once per physics step and gives one way to read
 * or set the pose. Awake finds the body on the same object, MeasureVehicle turns its velocity into
 * the cached speed, angle and ground contact, and queries such as VehicleDirection read only those
 * cached values. Pose calls go to the body while the object is active and to the transform
 * otherwise. A derived class that overrides FixedUpdate must call MeasureVehicle itself, or the
 * cache goes stale.
 */
#include "game/Library/Torvel/Scripts/GamePlay/VehicleController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleDamageController.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

void VehicleController::Awake() {
    body_.Reset(GetComponent<IVehicleBody>());
    // The marker's local position is used as the body's centre of mass, so COM should be a direct
    // child of this object.
    if (IVehicleBody* body = body_.get(); body != nullptr && COM) {
        body->SetCenterOfMass(COM->localPosition());
    }
}

void VehicleController::FixedUpdate() {
    MeasureVehicle();
}

// Points the references held here at their counterparts in the remap. An override must call this
// one too, as TrailerController does, or the wheels and views keep their old targets.
void VehicleController::RemapReferences(const engine::ObjectRemap& remap) {
    for (engine::Ref<Wheel>& wheel : Wheels) {
        wheel = remap.Remap(wheel);
    }
    COM = remap.Remap(COM);
    FirstPersonCameraPos = remap.Remap(FirstPersonCameraPos);
    entity = remap.Remap(entity);
    for (engine::Ref<engine::Renderer>& view : BaseViews) {
        view = remap.Remap(view);
    }
}

void VehicleController::SetBounds(const engine::Bounds& bounds) {
    bounds_ = bounds;
    const engine::Vector3 size = bounds.size();
    // The longest side stands for the vehicle's size: 1.2 by 0.5 by 1.8 gives 1.8.
    size_ = std::max({size.x, size.y, size.z});
}

// Angle in degrees between the vehicle's nose and its motion, ignoring height: moving along (1, 0,
// 1) gives 45 and straight back gives 180 in size. At a flat speed of 0.1 or less the direction is
// mostly noise, so it returns 0.
float VehicleController::VelocityAngleOf(const engine::Vector3& localVelocity) {
    const engine::Vector3 flat{localVelocity.x, 0.0f, localVelocity.z};
    if (engine::Vec3::SqrMagnitude(flat) <= 0.01f) {
        return 0.0f;
    }
    return engine::Vec3::SignedAngle(engine::Vector3{0.0f, 0.0f, 1.0f}, flat,
                                     engine::Vector3{0.0f, 1.0f, 0.0f});
}

void VehicleController::MeasureVehicle() {
    const IVehicleBody* body = body_.get();
    // Without a body the last measured values stay as they are.
    if (body == nullptr) {
        return;
    }
    const engine::Vector3 velocity = body->velocity();
    currentSpeed_ = engine::Vec3::Magnitude(velocity);
    // Saved before the new angle is computed. A second call within one step would make both angles
    // equal and lose the change between steps.
    prevVelocityAngle_ = velocityAngle_;
    // The inverse rotation takes the world velocity into the vehicle's own axes, where z points
    // forward.
    const engine::Vector3 local = engine::Quat::Inverse(body->rotation()) * velocity;
    velocityAngle_ = VelocityAngleOf(local);
    vehicleIsGrounded_ = false;
    for (const engine::Ref<Wheel>& wheel : Wheels) {
        const Wheel* w = wheel.get();
        if (w != nullptr && w->IsGrounded()) {
            vehicleIsGrounded_ = true;
            break;
        }
    }
}

float VehicleController::SpeedInHour() const {
    return B::gameSettings().EnumMeasurementSystem == MeasurementSystem::KM
               ? currentSpeed_ * C::KPHMult
               : currentSpeed_ * C::MPHMult;
}

// Returns 0 below a speed of 1, else 1 or -1 by angle: 30 degrees counts as forward, 150 as
// backward, and exactly 90 as backward.
int VehicleController::VehicleDirection() const {
    if (currentSpeed_ < 1.0f) {
        return 0;
    }
    return std::abs(velocityAngle_) < 90.0f ? 1 : -1;
}

// The setters below choose between body and transform by the same test, so a pose just set is read
// back from the same place.
engine::Vector3 VehicleController::position() const {
    const IVehicleBody* body = body_.get();
    return gameObject().activeInHierarchy() && body != nullptr ? body->position()
                                                               : transform().position();
}

engine::Quaternion VehicleController::rotation() const {
    const IVehicleBody* body = body_.get();
    return gameObject().activeInHierarchy() && body != nullptr ? body->rotation()
                                                               : transform().rotation();
}

void VehicleController::SetPosition(const engine::Vector3& position) {
    IVehicleBody* body = body_.get();
    if (gameObject().activeInHierarchy() && body != nullptr) {
        body->SetPosition(position);
    } else {
        transform().SetPosition(position);
    }
}

void VehicleController::SetRotation(const engine::Quaternion& rotation) {
    IVehicleBody* body = body_.get();
    if (gameObject().activeInHierarchy() && body != nullptr) {
        body->SetRotation(rotation);
    } else {
        transform().SetRotation(rotation);
    }
}

void VehicleController::OnCollisionEnter(const engine::Collision& collision) {
    ActionExtentions::SafeInvoke(CollisionAction, *this, collision);
}

void VehicleController::OnCollisionStay(const engine::Collision& collision) {
    ActionExtentions::SafeInvoke(CollisionStayAction, *this, collision);
}

void VehicleController::ResetVehicle() {
    ActionExtentions::SafeInvoke(BeforeResetVehicleAction);
    IVehicleBody* body = body_.get();
    // A kinematic body isn't moved by velocity, so it is left out here.
    if (body != nullptr && !body->isKinematic()) {
        body->SetVelocity(engine::Vector3{});
        body->SetAngularVelocity(engine::Vector3{});
    }
    // Only the heading survives, which sets an overturned vehicle level again. It is lifted by 2
    // so that it drops onto its wheels and doesn't turn inside the ground.
    const float heading = engine::Quat::EulerAngles(rotation()).y;
    SetPosition(position() + engine::Vector3{0.0f, 2.0f, 0.0f});
    SetRotation(engine::Quat::AngleAxis(heading, engine::Vector3{0.0f, 1.0f, 0.0f}));
    ActionExtentions::SafeInvoke(AfterResetVehicleAction);
}

void VehicleController::RestoreVehicle() {
    if (auto* damage = gameObject().GetComponent<VehicleDamageController>()) {
        damage->RestoreCar();
        return;
    }
    engine::Log::Error("VehicleDamageController component not found");
}

// Asks the renderers at most every half second and answers from the cache in between, so the
// result can be that old. A vehicle with no views listed counts as visible.
bool VehicleController::VehicleIsVisible() const {
    if (BaseViews.empty()) {
        return true;
    }
    const float now = engine::Time::time();
    // A negative time means that no check has been made yet and forces the first one.
    if (LastCheckVisibleTime < 0.0f || now - LastCheckVisibleTime >= 0.5f) {
        LastCheckVisibleTime = now;
        _VehicleIsVisible = std::any_of(
            BaseViews.begin(), BaseViews.end(),
            [](const engine::Ref<engine::Renderer>& view) { return view && view->isVisible(); });
    }
    return _VehicleIsVisible;
}

}  // namespace Mek
