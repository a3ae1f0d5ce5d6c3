/*
 * Takes a part through three states: attached, loose and detached. Damage forces wear down its
 * resistance until SetAsLoose gives it a body and, where possible, a hinge to the vehicle; Update
 * then watches stretch and speed until Detach sets it free in the world. The start state is
 * collected once, before the first change, and RestoreObject rebuilds the attached part from it.
 * The loose and detached flags decide which callbacks still act.
 */
#include "game/Library/Torvel/Scripts/GamePlay/DetachableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleController.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleDamageController.h"

namespace Mek {

namespace {

// How far the hinge may pull away from where it was made before the part tears off (m).
constexpr float kOverstretchDistance = 0.5f;

}  // namespace

void DetachableObject::Start() {
    CollectStartState();
    if (LooseForce == 0.0f) {
        SetAsLoose();
    }
}

void DetachableObject::CollectStartState() {
    // SetAsLoose and RestoreObject also come through here, so they work before Start has run; the
    // guard keeps a later call from recording a moved part as the start pose or listing children
    // twice.
    if (started_) {
        return;
    }
    started_ = true;
    random_ = engine::Random(RandomSeed);
    for (DamageableObject* part : gameObject().GetComponentsInChildren<DamageableObject>()) {
        destroyableChilds_.emplace_back(part);
    }
    for (engine::Collider* collider :
         gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        // The enabled flag is stored with each collider so that a restore can bring back a mixed
        // set, including colliders that began disabled.
        collidersWithState_.emplace_back(collider, collider->enabled());
    }
    // The vehicle body is the topmost ancestor with a body.
    for (engine::Transform* up = transform().parent(); up != nullptr; up = up->parent()) {
        if (auto* body = up->gameObject().GetComponent<engine::Rigidbody>()) {
            parentBody_.Reset(body);
        }
    }
    if (engine::Transform* parent = transform().parent()) {
        damageController_.Reset(
            parent->gameObject().GetComponentInParent<VehicleDamageController>(true));
    }
    if (damageController_) {
        vehicle_.Reset(damageController_->gameObject().GetComponent<VehicleController>());
    }
    initialPos_ = transform().localPosition();
    initialRot_ = transform().localRotation();
    initialParent_.Reset(transform().parent());
    looseHealth_ = LooseForce;
}

void DetachableObject::SetDamageForce(float force) {
    // A negative LooseForce ends here too, which makes the part immune to damage, though a direct
    // SetAsLoose still works.
    if (isLoose_ || LooseForce <= 0.0f) {
        return;
    }
    if (UseLoseHealth) {
        // With LooseForce 1, three forces of 0.4 leave 0.6, 0.2 and then about -0.2, so the third
        // loosens the part. Without accumulation none of them would, as each is below 1.
        looseHealth_ -= force;
        if (looseHealth_ <= 0.0f) {
            SetAsLoose();
        }
    } else if (force >= LooseForce) {
        SetAsLoose();
    }
}

void DetachableObject::SetAsLoose() {
    if (isLoose_) {
        return;
    }
    CollectStartState();
    // Set before the event at the end, so a listener that calls SetAsLoose again returns at once.
    isLoose_ = true;
    engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>();
    if (body == nullptr) {
        body = &gameObject().AddComponent<engine::Rigidbody>();
    }
    rb_.Reset(body);
    body->SetMass(Mass);
    body->SetDrag(Drag);
    body->SetAngularDrag(AngularDrag);
    if (DisableCollidersBeetwenLoseAndDetach) {
        for (auto& [collider, state] : collidersWithState_) {
            if (collider) {
                collider->SetEnabled(false);
            }
        }
    }
    if (engine::Rigidbody* parentBody = parentBody_.get()) {
        parentBody->SetMass(parentBody->mass() - Mass);
        // The part takes over the vehicle's motion at its own position, including the share that
        // comes from the vehicle's spin; otherwise it would start at rest and jerk against the
        // hinge.
        body->SetVelocity(parentBody->GetPointVelocity(transform().position()));
        body->SetAngularVelocity(parentBody->angularVelocity());
        if (!Joints.empty()) {
            chosenJoint_ =
                Joints[static_cast<std::size_t>(random_.Range(0, static_cast<int>(Joints.size())))];
            auto& hinge = gameObject().AddComponent<engine::HingeJoint>();
            hinge.SetAutoConfigureConnectedAnchor(false);
            hinge.SetConnectedBody(parentBody);
            hinge.SetAnchor(chosenJoint_.hingeAnchor);
            hinge.SetAxis(chosenJoint_.hingeAxis);
            hinge.SetConnectedAnchor(initialPos_ + chosenJoint_.hingeAnchor);
            hinge.SetEnableCollision(false);
            hinge.SetUseLimits(chosenJoint_.useLimits);
            hinge.SetLimits(
                {chosenJoint_.minLimit, chosenJoint_.maxLimit, chosenJoint_.bounciness});
            hinge.SetUseSpring(chosenJoint_.useSpring);
            hinge.SetSpring({chosenJoint_.springForce, chosenJoint_.springDamper,
                             chosenJoint_.springTargetPosition});
            hinge.SetBreakForce(BreakForce);
            hinge.SetBreakTorque(engine::kUnbreakable);
            hinge_.Reset(&hinge);
            if (engine::Transform* parent = transform().parent()) {
                // The anchor is kept in the parent's space, so Update can carry it along with the
                // moving vehicle and measure only how far the part has strayed from it.
                onStartJointPos_ = parent->InverseTransformPoint(
                    transform().TransformPoint(chosenJoint_.hingeAnchor));
            }
        }
    } else {
        // With no vehicle body there is nothing to hang from. The part leaves the hierarchy at
        // once, and the next Update, finding no hinge, completes the detachment.
        transform().SetParent(nullptr, true);
    }
    ActionExtentions::SafeInvoke(OnLoseAction);
}

void DetachableObject::Update() {
    if (!isLoose_ || isDetached_) {
        return;
    }
    // Runs once per loosening; RestoreObject clears the flag so that the children break again next
    // time. Kill skips those already without health.
    if (!childsIsDestroyed_) {
        childsIsDestroyed_ = true;
        for (const engine::Ref<DamageableObject>& part : destroyableChilds_) {
            if (part) {
                part->Kill();
            }
        }
    }
    engine::HingeJoint* hinge = hinge_.get();
    // A missing hinge counts as overstretched, so a loose part without candidate joints comes off
    // at its first Update.
    bool overstretched = hinge == nullptr;
    if (hinge != nullptr) {
        if (engine::Transform* parent = transform().parent()) {
            const engine::Vector3 start = parent->TransformPoint(onStartJointPos_);
            const engine::Vector3 now = transform().TransformPoint(chosenJoint_.hingeAnchor);
            overstretched = engine::Vec3::Distance(start, now) > kOverstretchDistance;
        }
    }
    VehicleController* vehicle = vehicle_.get();
    if (hinge != nullptr && chosenJoint_.UseDetachSpeed) {
        const float speed = vehicle != nullptr ? vehicle->CurrentSpeed() : 0.0f;
        const int travel = vehicle != nullptr ? vehicle->VehicleDirection() : 0;
        // The zero check avoids a division by zero. The fraction blends the spring force: at 15 of
        // 30 m/s, forces of 10 and 50 give 10 + 0.5 * 40 = 30.
        const float speedFactor = chosenJoint_.maxDetachSpeed != 0.0f
                                      ? engine::Mathf::Clamp01(speed / chosenJoint_.maxDetachSpeed)
                                      : 0.0f;
        // Positive when the vehicle travels the way this joint responds to, negative when it
        // travels the other way. Zero, as at standstill, is treated like the matching direction.
        const int direction = chosenJoint_.carDirection * travel;
        engine::JointSpring spring = hinge->spring();
        spring.spring = chosenJoint_.springForce +
                        speedFactor * (chosenJoint_.springForceMaxSpeed - chosenJoint_.springForce);
        spring.targetPosition = direction >= 0 ? chosenJoint_.springTargetPositionMaxSpeed
                                               : chosenJoint_.springTargetPosition;
        hinge->SetSpring(spring);
        hinge->SetUseSpring(true);
        if (speed > chosenJoint_.maxDetachSpeed && direction >= 0) {
            // The time must be unbroken: with a DetachTime of 1 s and frames of 0.02 s it takes
            // about 50 in a row, and one frame at or below the speed limit resets the timer.
            // Overstretching cuts the wait short.
            detachTimer_ += engine::Time::deltaTime();
            if (detachTimer_ >= chosenJoint_.DetachTime || overstretched) {
                Detach();
            }
            return;
        }
        detachTimer_ = 0.0f;
    }
    if (overstretched) {
        Detach();
    }
}

void DetachableObject::OnJointBreak(float /*breakForce*/) {
    // Detach destroys the hinge itself, so the detached check keeps a break report from running it
    // and its event twice.
    if (isLoose_ && !isDetached_) {
        Detach();
    }
}

void DetachableObject::Detach() {
    // Disabling the behaviour ends the per-frame checks; the flag is still needed for the
    // collision and joint callbacks, which test it themselves.
    SetEnabled(false);
    isDetached_ = true;
    if (engine::HingeJoint* hinge = hinge_.get()) {
        engine::Destroy(*hinge);
        hinge_.Reset();
        if (engine::Rigidbody* body = rb_.get()) {
            body->SetVelocity(body->velocity() * 0.5f);
        }
    }
    for (auto& [collider, state] : collidersWithState_) {
        if (collider) {
            collider->SetEnabled(true);
        }
    }
    // Keeps the world pose, so the part stays where it came off instead of jumping.
    transform().SetParent(nullptr, true);
    ActionExtentions::SafeInvoke(OnDetachAction);
}

void DetachableObject::OnCollisionEnter(const engine::Collision& collision) {
    if (!isLoose_ || isDetached_) {
        return;
    }
    if (VehicleDamageController* controller = damageController_.get()) {
        // While the part hangs on the vehicle its hits count as the vehicle's; once detached, the
        // check above stops them from reaching it.
        controller->OnCollision(collision, false);
    }
    if (VehicleController* vehicle = vehicle_.get()) {
        vehicle->OnCollisionEnter(collision);
    }
}

void DetachableObject::RestoreObject() {
    CollectStartState();
    // The hinge goes before the body it is attached to. Both are destroyed immediately, so a
    // SetAsLoose right after this does not pick up the old body.
    if (engine::HingeJoint* hinge = hinge_.get()) {
        engine::DestroyImmediate(*hinge);
    }
    hinge_.Reset();
    // A part that is loose from the start keeps its body, which SetAsLoose below finds and sets up
    // again.
    if (engine::Rigidbody* body = rb_.get(); body != nullptr && LooseForce != 0.0f) {
        engine::DestroyImmediate(*body);
        rb_.Reset();
    }
    SetEnabled(true);
    isLoose_ = false;
    childsIsDestroyed_ = false;
    isDetached_ = false;
    detachTimer_ = 0.0f;
    // The parent comes first, because the recorded position and rotation are relative to it.
    transform().SetParent(initialParent_.get(), false);
    for (auto& [collider, state] : collidersWithState_) {
        if (collider) {
            collider->SetEnabled(state);
        }
    }
    transform().SetLocalPosition(initialPos_);
    transform().SetLocalRotation(initialRot_);
    looseHealth_ = LooseForce;
    if (LooseForce == 0.0f) {
        // Works only because isLoose_ was cleared above; SetAsLoose would otherwise return without
        // making a new hinge.
        SetAsLoose();
    }
}

}  // namespace Mek
