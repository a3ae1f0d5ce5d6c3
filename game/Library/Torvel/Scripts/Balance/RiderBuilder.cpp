#include "game/Library/Torvel/Scripts/Balance/RiderBuilder.h"

#include <string>

#include "engine/anim/BlendTree.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Mek {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::GameObject;
using engine::Vector3;

constexpr int kAxisY = 1;
constexpr int kAxisZ = 2;

engine::Rigidbody& AddBody(GameObject& bone, float mass) {
    auto& body = bone.AddComponent<engine::Rigidbody>();
    body.SetMass(mass);
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    body.SetDetectCollisions(false);
    return body;
}

GameObject& Bone(GameObject& parent, const char* name, const Vector3& local, float mass) {
    GameObject& bone = GameObject::CreateChild(parent, name);
    bone.transform().SetLocalPosition(local);
    AddBody(bone, mass);
    return bone;
}

void Capsule(GameObject& bone, const Vector3& center, float radius, float height, int axis) {
    auto& capsule = bone.AddComponent<engine::CapsuleCollider>();
    capsule.SetCenter(center);
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    capsule.SetDirection(axis);
    capsule.SetEnabled(false);
}

// A joint at the bone's own origin to the parent bone's body.
void JoinToParent(GameObject& bone, GameObject& parent, float swing, float twist) {
    auto& joint = bone.AddComponent<engine::CharacterJoint>();
    joint.SetConnectedBody(parent.GetComponent<engine::Rigidbody>());
    joint.SetAnchor(Vector3{0.0f});
    joint.SetLowTwistLimit({-twist, 0.0f});
    joint.SetHighTwistLimit({twist, 0.0f});
    joint.SetSwing1Limit({swing, 0.0f});
    joint.SetSwing2Limit({swing, 0.0f});
    joint.SetEnableCollision(false);
}

// One pose of the rider: every animated channel, so that any blend of poses is complete.
struct Pose {
    float hipsX = 0.0f;       // metres off the seat's centre, to the right
    float hipsRoll = 0.0f;    // degrees about the bike's forward axis (positive: top to the left)
    float spinePitch = 0.0f;  // degrees forward over the tank
    float spineRoll = 0.0f;
    float headPitch = 0.0f;  // back up, to look ahead
    float headRoll = 0.0f;
    float armsYaw = 0.0f;   // both arms turning with the bar (positive: to the right)
    float legLRoll = 0.0f;  // knees out
    float legRRoll = 0.0f;
};

std::shared_ptr<const AnimationClip> Clip(const char* name, const Pose& pose) {
    auto clip = std::make_shared<AnimationClip>(name, engine::WrapMode::Loop);
    const auto key = [&](const char* path, AnimatedProperty property, float value) {
        clip->SetCurve(path, property, AnimationCurve::Constant(0.0f, 1.0f, value));
    };
    key(RiderBuilder::kHips, AnimatedProperty::LocalPositionX, pose.hipsX);
    key(RiderBuilder::kHips, AnimatedProperty::LocalEulerZ, pose.hipsRoll);
    key(RiderBuilder::kSpine, AnimatedProperty::LocalEulerX, pose.spinePitch);
    key(RiderBuilder::kSpine, AnimatedProperty::LocalEulerZ, pose.spineRoll);
    key(RiderBuilder::kHead, AnimatedProperty::LocalEulerX, pose.headPitch);
    key(RiderBuilder::kHead, AnimatedProperty::LocalEulerZ, pose.headRoll);
    key(RiderBuilder::kArmL, AnimatedProperty::LocalEulerY, pose.armsYaw);
    key(RiderBuilder::kArmR, AnimatedProperty::LocalEulerY, pose.armsYaw);
    key(RiderBuilder::kLegL, AnimatedProperty::LocalEulerZ, pose.legLRoll);
    key(RiderBuilder::kLegR, AnimatedProperty::LocalEulerZ, pose.legRRoll);
    return clip;
}

std::shared_ptr<const engine::AnimatorController> MakeController() {
    // Straight on: flat on the tank, head up. Into a turn: sitting up a little, hips off the
    // inside of the seat, body and inside knee hanging into the turn, bar turned in.
    Pose tuck;
    tuck.spinePitch = 40.0f;
    tuck.headPitch = -30.0f;
    Pose right;
    right.hipsX = 0.12f;
    right.hipsRoll = -15.0f;
    right.spinePitch = 25.0f;
    right.spineRoll = -15.0f;
    right.headPitch = -20.0f;
    right.headRoll = 20.0f;  // the head stays nearer level than the body
    right.armsYaw = 12.0f;
    right.legRRoll = -30.0f;
    Pose left = right;
    left.hipsX = -right.hipsX;
    left.hipsRoll = -right.hipsRoll;
    left.spineRoll = -right.spineRoll;
    left.headRoll = -right.headRoll;
    left.armsYaw = -right.armsYaw;
    left.legLRoll = -right.legRRoll;
    left.legRRoll = 0.0f;

    auto tree = std::make_shared<engine::BlendTree>("SteerAngle");
    tree->AddChild(-RiderBuilder::kFullLeanSteerAngle, Clip("LeanLeft", left));
    tree->AddChild(0.0f, Clip("Tuck", tuck));
    tree->AddChild(RiderBuilder::kFullLeanSteerAngle, Clip("LeanRight", right));

    auto controller = std::make_shared<engine::AnimatorController>("Rider");
    controller->AddParameter("SteerAngle", engine::AnimatorControllerParameterType::Float);
    engine::AnimatorState& state = controller->AddState("Blend Tree", 1.0f, true);
    state.blendTree = tree;
    return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> RiderBuilder::Controller() {
    static const std::shared_ptr<const engine::AnimatorController> controller = MakeController();
    return controller;
}

engine::Animator& RiderBuilder::Build(GameObject& bike, const Vector3& seat) {
    GameObject& rider = GameObject::CreateChild(bike, kRider);
    rider.transform().SetLocalPosition(seat);

    GameObject& hips = Bone(rider, "Hips", Vector3{0.0f}, 12.0f);
    auto& pelvis = hips.AddComponent<engine::BoxCollider>();
    pelvis.SetCenter({0.0f, 0.05f, 0.0f});
    pelvis.SetSize({0.34f, 0.18f, 0.26f});
    pelvis.SetEnabled(false);

    GameObject& spine = Bone(hips, "Spine", {0.0f, 0.12f, 0.0f}, 18.0f);
    Capsule(spine, {0.0f, 0.25f, 0.0f}, 0.15f, 0.55f, kAxisY);
    JoinToParent(spine, hips, 30.0f, 20.0f);

    GameObject& head = Bone(spine, "Head", {0.0f, 0.58f, 0.02f}, 5.0f);
    auto& skull = head.AddComponent<engine::SphereCollider>();
    skull.SetCenter({0.0f, 0.1f, 0.0f});
    skull.SetRadius(0.13f);
    skull.SetEnabled(false);
    JoinToParent(head, spine, 40.0f, 45.0f);

    for (const float side : {-1.0f, 1.0f}) {
        // Arms reach forward from the shoulders to the bar; legs down from the hips to the pegs.
        GameObject& arm =
            Bone(spine, side < 0.0f ? "ArmL" : "ArmR", {side * 0.2f, 0.48f, 0.0f}, 4.0f);
        Capsule(arm, {0.0f, -0.05f, 0.25f}, 0.05f, 0.6f, kAxisZ);
        JoinToParent(arm, spine, 70.0f, 60.0f);
        GameObject& leg =
            Bone(hips, side < 0.0f ? "LegL" : "LegR", {side * 0.27f, 0.0f, 0.0f}, 9.0f);
        Capsule(leg, {0.0f, -0.3f, 0.1f}, 0.07f, 0.75f, kAxisY);
        JoinToParent(leg, hips, 60.0f, 30.0f);
    }

    auto& animator = rider.AddComponent<engine::Animator>();
    animator.SetController(Controller());
    return animator;
}

}  // namespace Mek
