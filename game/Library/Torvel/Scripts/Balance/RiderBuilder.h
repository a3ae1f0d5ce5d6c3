#pragma once
// The rider on a bike template: a tree of bones under "Rider" (Hips > Spine > Head, ArmL, ArmR;
// Hips > LegL, LegR), each bone a rigid body with a collider and, below the hips, a character
// joint to its parent bone, so that the same bones can be thrown off as a ragdoll. Built
// animated: bodies kinematic without gravity or collisions, colliders off. The animator on
// "Rider" runs the rider's controller: the "Blend Tree" state on "SteerAngle" hangs the rider
// off the inside of a turn and pushes the bar, and tucks it on the tank while the bike runs
// straight. The controller is a shared read-only asset.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace Mek {

class RiderBuilder {
public:
    // Bone names, as paths from "Rider".
    static constexpr const char* kRider = "Rider";
    static constexpr const char* kHips = "Hips";
    static constexpr const char* kSpine = "Hips/Spine";
    static constexpr const char* kHead = "Hips/Spine/Head";
    static constexpr const char* kArmL = "Hips/Spine/ArmL";
    static constexpr const char* kArmR = "Hips/Spine/ArmR";
    static constexpr const char* kLegL = "Hips/LegL";
    static constexpr const char* kLegR = "Hips/LegR";
    // "SteerAngle" at which the rider hangs off fully (degrees of steering times the speed
    // factor of the rider animation). The steering lock narrows with speed, so a racing bend
    // asks only a few degrees of it.
    static constexpr float kFullLeanSteerAngle = 6.0f;

    // Adds "Rider" at the seat of `bike` (bike space) and returns its animator.
    static engine::Animator& Build(engine::GameObject& bike, const engine::Vector3& seat);
    static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace Mek
