#pragma once
// Switches a bike's rider between animation and ragdoll physics. Animated: the animator poses
// the bones, whose bodies are kinematic without gravity or collisions and whose colliders are
// off. Ragdoll: the animator stops and the bones fall as bodies tied by their character joints,
// starting with the velocity of the bike they were riding. The state lives in the physics
// components themselves; the switch keeps no flag. The bike's crash and reset call it.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRiderRagdoll.h"

class RagdollEnabler : public engine::Behaviour, public VOXA::IRiderRagdoll {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> ragdollRoot;
    bool startRagdoll = false;
    // Collected from the ragdoll root and its children when the switch is created.
    std::vector<engine::Ref<engine::Rigidbody>> Rigidbodies;
    std::vector<engine::Ref<engine::CharacterJoint>> Joints;
    std::vector<engine::Ref<engine::Collider>> Colliders;

    // The switch for the rider the vehicle package put on `bike` (its "Rider" with the animator
    // and the bones from "Hips" down), or none, logged, when the bike carries no such rider.
    static RagdollEnabler* AddTo(engine::GameObject& bike);

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void EnableRagdoll() override;
    void EnableAnimator() override;

    // The bones are physical (not kinematic).
    bool IsRagdoll() const;

private:
    struct RestPose {
        engine::Ref<engine::Transform> bone;
        engine::Vector3 localPosition{0.0f};
        engine::Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // The velocity of the body that carries the rider (the bike's), zero without one.
    engine::Vector3 CarrierVelocity() const;

    // The bones as built, to seat the rider again: the animator keys only some of their
    // channels, and a ragdoll moves all of them.
    std::vector<RestPose> rest_;
};
