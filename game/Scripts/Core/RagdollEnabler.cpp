/*
 * Switches a bike's rider between being animated and being a loose physics body. AddTo puts the
 * component on the rider and gives it the animator and the root bone; Awake collects the bodies,
 * joints and colliders under that root, records the bones' rest pose and enters the starting mode.
 * EnableRagdoll and EnableAnimator then flip the same set of parts in opposite directions. No mode
 * flag is stored: IsRagdoll reads it from the bodies.
 */
#include "game/Scripts/Core/RagdollEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kRider = "Rider";
constexpr const char* kBones = "Rider/Hips";
}  // namespace

// Returns null, with a warning and nothing added, unless the bike has a "Rider" child with an
// Animator and "Hips" below it. The component sits on the rider, not on the bike passed in.
RagdollEnabler* RagdollEnabler::AddTo(engine::GameObject& bike) {
    engine::Transform* rider = bike.transform().Find(kRider);
    engine::Transform* bones = bike.transform().Find(kBones);
    engine::Animator* riderAnimator =
        rider != nullptr ? rider->gameObject().GetComponent<engine::Animator>() : nullptr;
    if (riderAnimator == nullptr || bones == nullptr) {
        engine::Log::Warning("RagdollEnabler: " + bike.name() +
                             " has no animated rider with bones; it gets no ragdoll");
        return nullptr;
    }
    auto& enabler = rider->gameObject().AddComponent<RagdollEnabler>();
    enabler.animator.Reset(riderAnimator);
    enabler.ragdollRoot.Reset(bones);
    return &enabler;
}

void RagdollEnabler::Awake() {
    // Cleared first so that a list already filled does not end up with each part twice.
    Rigidbodies.clear();
    Joints.clear();
    Colliders.clear();
    rest_.clear();
    if (engine::Transform* root = ragdollRoot.get()) {
        const engine::GameObject& bones = root->gameObject();
        for (engine::Transform* bone : bones.GetComponentsInChildren<engine::Transform>(true)) {
            // Has to be recorded before either mode is entered: EnableAnimator writes these values
            // back, and a ragdoll moves the bones away from them. They are local, so they hold
            // wherever the bike is.
            rest_.push_back({bone, bone->localPosition(), bone->localRotation()});
        }
        for (engine::Rigidbody* body : bones.GetComponentsInChildren<engine::Rigidbody>(true)) {
            Rigidbodies.emplace_back(body);
        }
        for (engine::CharacterJoint* joint :
             bones.GetComponentsInChildren<engine::CharacterJoint>(true)) {
            Joints.emplace_back(joint);
        }
        for (engine::Collider* collider : bones.GetComponentsInChildren<engine::Collider>(true)) {
            Colliders.emplace_back(collider);
        }
    }
    if (startRagdoll) {
        EnableRagdoll();
    } else {
        EnableAnimator();
    }
}

// Swaps the held references through the remap, so that a copied rider switches its own parts and
// not those of the rider it was copied from.
void RagdollEnabler::RemapReferences(const engine::ObjectRemap& remap) {
    animator = remap.Remap(animator);
    ragdollRoot = remap.Remap(ragdollRoot);
    for (auto& body : Rigidbodies) {
        body = remap.Remap(body);
    }
    for (auto& joint : Joints) {
        joint = remap.Remap(joint);
    }
    for (auto& collider : Colliders) {
        collider = remap.Remap(collider);
    }
}

// The search starts at the root bone's parent because the bones carry bodies of their own. With no
// root, no parent or no body above, the result is zero and the rider drops from rest.
engine::Vector3 RagdollEnabler::CarrierVelocity() const {
    const engine::Transform* root = ragdollRoot.get();
    const engine::Transform* above = root != nullptr ? root->parent() : nullptr;
    // The first body above the bones: the bike's, not a bone's.
    const engine::Rigidbody* carrier =
        above != nullptr ? above->gameObject().GetComponentInParent<engine::Rigidbody>(true)
                         : nullptr;
    return carrier != nullptr ? carrier->velocity() : engine::Vector3{0.0f};
}

void RagdollEnabler::EnableRagdoll() {
    // Read once and given to all the bodies, so the limbs set off together and are not pulled
    // apart at the joints.
    const engine::Vector3 velocity = CarrierVelocity();
    if (engine::Animator* rider = animator.get()) {
        // A running animator would go on writing bone poses against the physics.
        rider->SetEnabled(false);
    }
    for (const auto& ref : Joints) {
        if (engine::CharacterJoint* joint = ref.get()) {
            joint->SetEnableCollision(true);
        }
    }
    for (const auto& ref : Colliders) {
        if (engine::Collider* collider = ref.get()) {
            // Enabled before the bodies turn dynamic, so that they have shapes to collide with
            // once they start to move.
            collider->SetEnabled(true);
        }
    }
    for (const auto& ref : Rigidbodies) {
        if (engine::Rigidbody* body = ref.get()) {
            body->SetDetectCollisions(true);
            body->SetUseGravity(true);
            body->SetIsKinematic(false);
            // The rider leaves with the bike's speed, not from rest; after the switch to a
            // dynamic body, which is the only kind that keeps a velocity written to it.
            body->SetVelocity(velocity);
            body->SetAngularVelocity(engine::Vector3{0.0f});
        }
    }
}

void RagdollEnabler::EnableAnimator() {
    // Puts the bones back before the animator resumes, since a bone its clips do not drive would
    // otherwise stay where the fall left it.
    for (const RestPose& pose : rest_) {
        if (engine::Transform* bone = pose.bone.get()) {
            bone->SetLocalPosition(pose.localPosition);
            bone->SetLocalRotation(pose.localRotation);
        }
    }
    if (engine::Animator* rider = animator.get()) {
        rider->SetEnabled(true);
    }
    for (const auto& ref : Joints) {
        if (engine::CharacterJoint* joint = ref.get()) {
            joint->SetEnableCollision(false);
        }
    }
    for (const auto& ref : Colliders) {
        if (engine::Collider* collider = ref.get()) {
            collider->SetEnabled(false);
        }
    }
    for (const auto& ref : Rigidbodies) {
        if (engine::Rigidbody* body = ref.get()) {
            body->SetDetectCollisions(false);
            body->SetUseGravity(false);
            // A kinematic body is not moved by forces, so the bones follow the animation again.
            body->SetIsKinematic(true);
        }
    }
}

bool RagdollEnabler::IsRagdoll() const {
    for (const auto& ref : Rigidbodies) {
        // One dynamic body is enough for true. A rider with no bodies gives false, even after
        // EnableRagdoll.
        if (const engine::Rigidbody* body = ref.get(); body != nullptr && !body->isKinematic()) {
            return true;
        }
    }
    return false;
}
