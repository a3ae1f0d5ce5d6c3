// Joints: a hinge keeps its anchor and axis, honours limits, springs and motors and breaks at
// its break force; fixed, configurable and character joints hold what a trailer and a ragdoll
// need; joints survive Instantiate with their connected body re-pointed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "support/PhysicsScene.h"

namespace {

using engine::ConfigurableJointMotion;
using engine::GameObject;
using engine::HingeJoint;
using engine::Rigidbody;
using engine::Vector3;
using testing_support::PhysicsScene;

// A 1 kg plank two metres long hinged to the world at one end, (0, 5, 0), turning about z.
HingeJoint& Pendulum() {
    GameObject& bob = GameObject::Create("bob");
    // The centre is 1 m to the right of the pivot, so the anchor at local x = -1 lands on (0, 5,
    // 0). The plank starts level, and gravity swings it at once.
    bob.transform().SetPosition({1.0f, 5.0f, 0.0f});
    bob.AddComponent<engine::BoxCollider>().SetSize({2.0f, 0.2f, 0.2f});
    bob.AddComponent<Rigidbody>();
    auto& hinge = bob.AddComponent<HingeJoint>();
    hinge.SetAnchor({-1.0f, 0.0f, 0.0f});
    hinge.SetAxis({0.0f, 0.0f, 1.0f});
    return hinge;
}

TEST(HingeJoint, SwingsAboutItsAnchorAndAxis) {
    PhysicsScene scene;
    HingeJoint& hinge = Pendulum();
    const engine::Transform& bob = hinge.transform();
    float lowest = 10.0f;
    for (int i = 0; i < 100; ++i) {
        scene.StepFixed(1);
        const Vector3 arm = bob.position() - Vector3(0.0f, 5.0f, 0.0f);
        // The arm runs from the pivot to the centre of the plank. Its length shows whether the
        // anchor held, and its z below shows whether the plank stayed in the plane square to the
        // axis.
        EXPECT_NEAR(engine::Vec3::Magnitude(arm), 1.0f, 0.01f);
        EXPECT_NEAR(arm.z, 0.0f, 1e-3f);
        lowest = std::min(lowest, bob.position().y);
    }
    // The lowest point the centre can reach is 4.0, straight below the pivot.
    EXPECT_LT(lowest, 4.1f);  // swung through the bottom
    // At a turning point the speed is zero and at the starting pose the angle is zero, so the sum
    // is small only if the hinge reports no movement at all.
    EXPECT_GT(std::fabs(hinge.velocity()) + std::fabs(hinge.angle()), 1.0f);
}

TEST(HingeJoint, LimitsHoldTheAngle) {
    PhysicsScene scene;
    HingeJoint& hinge = Pendulum();
    hinge.SetUseLimits(true);
    hinge.SetLimits({-30.0f, 30.0f, 0.0f});
    float extreme = 0.0f;
    for (int i = 0; i < 150; ++i) {
        scene.StepFixed(1);
        // The largest angle on either side, taken after each step, so a brief overshoot is caught
        // too.
        extreme = std::max(extreme, std::fabs(hinge.angle()));
    }
    EXPECT_LT(extreme, 32.0f);
    EXPECT_GT(extreme, 28.0f);  // it reached the stop
}

TEST(HingeJoint, SpringPullsToItsTargetAndMotorDrivesItsSpeed) {
    PhysicsScene scene;
    // Without gravity no weight pulls the plank away from the spring's target or slows the motor.
    scene.physics().SetGravity(Vector3(0.0f));
    HingeJoint& sprung = Pendulum();
    sprung.SetUseSpring(true);
    // The last value is the target angle in degrees, which the plank has to reach within the 400
    // steps.
    sprung.SetSpring({20.0f, 4.0f, 40.0f});
    scene.StepFixed(400);
    EXPECT_NEAR(sprung.angle(), 40.0f, 1.5f);
    // The spring has to be off, or it would pull back towards 40 degrees while the motor turns the
    // plank.
    sprung.SetUseSpring(false);
    sprung.SetUseMotor(true);
    // The first value is the speed to hold, which velocity() must report after 100 steps.
    sprung.SetMotor({90.0f, 50.0f, false});
    scene.StepFixed(100);
    EXPECT_NEAR(sprung.velocity(), 90.0f, 2.0f);
}

TEST(HingeJoint, BreaksAboveItsBreakForceTellingItsObjectOnce) {
    struct Breaks final : engine::Behaviour {
        void OnJointBreak(float force) override {
            ++count;
            seen = force;
        }
        int count = 0;
        float seen = 0.0f;
    };
    PhysicsScene scene;
    GameObject& weight = GameObject::Create("weight");
    // The weight hangs straight below its anchor at (0, 5, 0), so the joint carries the full load
    // from the start, without a swing.
    weight.transform().SetPosition({0.0f, 4.0f, 0.0f});
    weight.AddComponent<engine::BoxCollider>();
    weight.AddComponent<Rigidbody>().SetMass(10.0f);
    auto& hinge = weight.AddComponent<HingeJoint>();
    hinge.SetAnchor({0.0f, 1.0f, 0.0f});
    hinge.SetBreakForce(60.0f);  // the weight pulls with about 98 N
    auto& listener = weight.AddComponent<Breaks>();
    scene.StepFixed(1);
    scene.StepFixed(3);
    EXPECT_EQ(listener.count, 1);
    // The callback receives the force that broke the joint, which has to lie above the limit of
    // 60.
    EXPECT_GT(listener.seen, 60.0f);
    EXPECT_EQ(weight.GetComponent<HingeJoint>(), nullptr);  // destroyed at the end of the frame
    scene.StepFixed(20);
    // Free for more than 20 steps, the weight has fallen about a metre from 4.0. A joint that only
    // reported its break would still hold it there.
    EXPECT_LT(weight.transform().position().y, 3.5f);
    // Checked again after the fall, since a joint already removed must not report another break.
    EXPECT_EQ(listener.count, 1);
}

TEST(HingeJoint, StrongEnoughJointHoldsAndReportsItsForce) {
    PhysicsScene scene;
    GameObject& weight = GameObject::Create("weight");
    weight.transform().SetPosition({0.0f, 4.0f, 0.0f});
    weight.AddComponent<engine::BoxCollider>();
    weight.AddComponent<Rigidbody>().SetMass(10.0f);
    auto& hinge = weight.AddComponent<HingeJoint>();
    hinge.SetAnchor({0.0f, 1.0f, 0.0f});
    // About twice the load of 98.1 N, so the joint must last.
    hinge.SetBreakForce(200.0f);
    scene.StepFixed(50);
    EXPECT_NE(weight.GetComponent<HingeJoint>(), nullptr);
    // The joint pushes up with the weight it carries, 10 kg * 9.81 = 98.1 N.
    EXPECT_NEAR(hinge.currentForce().y, 98.1f, 3.0f);
    EXPECT_NEAR(weight.transform().position().y, 4.0f, 0.01f);
}

TEST(FixedJoint, CarriesTheConnectedBodyRigidly) {
    PhysicsScene scene;
    scene.Ground();
    GameObject& car = scene.Box({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 2.0f}, 50.0f);
    // The underside of the roof box is at 1.25 and the top of the car at 1.0. The two do not
    // touch, so only the joint can carry the box.
    GameObject& roofBox = scene.Box({0.0f, 1.5f, 0.3f}, Vector3(0.5f), 5.0f);
    roofBox.AddComponent<engine::FixedJoint>().SetConnectedBody(car.GetComponent<Rigidbody>());
    car.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 4.0f});
    scene.StepFixed(60);
    // Measured in the car's own space, so the offset has to stay at the starting 1.0 up and 0.3
    // forward wherever the car slides or turns.
    const Vector3 offset = car.transform().InverseTransformPoint(roofBox.transform().position());
    EXPECT_NEAR(offset.y, 1.0f, 0.02f);
    EXPECT_NEAR(offset.z, 0.3f, 0.02f);
    // Makes sure that the car really moved, as two bodies at rest would also keep their offset.
    EXPECT_GT(car.transform().position().z, 1.0f);
}

TEST(ConfigurableJoint, TowBarKeepsTheTrailerWithinItsLimit) {
    PhysicsScene scene;
    scene.physics().SetGravity(Vector3(0.0f));
    GameObject& car = scene.Box({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 2.0f}, 200.0f);
    GameObject& trailer = scene.Box({0.0f, 0.5f, -3.0f}, {1.0f, 1.0f, 2.0f}, 50.0f);
    auto& bar = trailer.AddComponent<engine::ConfigurableJoint>();
    bar.SetConnectedBody(car.GetComponent<Rigidbody>());
    // Local z = 1.5 on the trailer at -3 is world z = -1.5, the same point as z = -1.5 on the car,
    // so the gap measured below starts at zero.
    bar.SetAnchor({0.0f, 0.0f, 1.5f});  // halfway between the two
    bar.SetXMotion(ConfigurableJointMotion::Limited);
    bar.SetYMotion(ConfigurableJointMotion::Limited);
    bar.SetZMotion(ConfigurableJointMotion::Limited);
    bar.SetLinearLimit({0.1f, 0.0f});
    // With pitch and roll locked, yaw is the only turn left between the two. That is why the full
    // angle between their rotations can be compared with the yaw limit below.
    bar.SetAngularXMotion(ConfigurableJointMotion::Locked);
    bar.SetAngularZMotion(ConfigurableJointMotion::Locked);
    bar.SetAngularYMotion(ConfigurableJointMotion::Limited);
    bar.SetAngularYLimit({45.0f, 0.0f});
    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        // Applied again before each step, so the pull lasts for the whole 2 s. The part along x
        // tugs the car sideways and loads the bar off its axis.
        car.GetComponent<Rigidbody>()->AddForce({300.0f, 0.0f, 1500.0f});
        scene.StepFixed(1);
        const float gap =
            engine::Vec3::Distance(car.transform().TransformPoint({0.0f, 0.0f, -1.5f}),
                                   trailer.transform().TransformPoint({0.0f, 0.0f, 1.5f}));
        widest = std::max(widest, gap);
    }
    // Towed: 1500 N on 250 kg for 2 s moves both 12 m.
    EXPECT_NEAR(trailer.transform().position().z, -3.0f + 12.0f, 0.2f);
    // The two ends of the bar stay within the limit box (its diagonal) of each other.
    EXPECT_LT(widest, 0.1f * std::sqrt(3.0f) + 0.02f);
    EXPECT_LT(engine::Quat::Angle(car.transform().rotation(), trailer.transform().rotation()),
              45.0f + 2.0f);
}

TEST(CharacterJoint, TwistAndSwingStayWithinTheirLimits) {
    PhysicsScene scene;
    scene.physics().SetGravity(Vector3(0.0f));
    GameObject& upper = scene.Box({0.0f, 5.0f, 0.0f}, {0.2f, 1.0f, 0.2f}, 3.0f);
    // The kinematic upper box does not yield, so the lower box's world rotation is also its
    // rotation relative to the joint.
    upper.GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject& lower = scene.Box({0.0f, 4.0f, 0.0f}, {0.2f, 1.0f, 0.2f}, 2.0f);
    auto& elbow = lower.AddComponent<engine::CharacterJoint>();
    elbow.SetConnectedBody(upper.GetComponent<Rigidbody>());
    // Puts the joint at (0, 4.5, 0), where the lower end of the upper box meets the top of the
    // lower one.
    elbow.SetAnchor({0.0f, 0.5f, 0.0f});
    elbow.SetAxis({0.0f, 1.0f, 0.0f});  // twist along the bone
    elbow.SetSwingAxis({1.0f, 0.0f, 0.0f});
    elbow.SetLowTwistLimit({-10.0f, 0.0f});
    elbow.SetHighTwistLimit({10.0f, 0.0f});
    elbow.SetSwing1Limit({20.0f, 0.0f});
    elbow.SetSwing2Limit({20.0f, 0.0f});
    auto& body = *lower.GetComponent<Rigidbody>();
    for (int i = 0; i < 100; ++i) {
        body.AddTorque({0.0f, 5.0f, 0.0f});  // twist
        // Pushes the free lower end along x and z at once, so both swing limits are under load
        // together with the twist.
        body.AddForceAtPosition({10.0f, 0.0f, 10.0f},
                                lower.transform().TransformPoint({0.0f, -0.5f, 0.0f}));
        scene.StepFixed(1);
    }
    const Vector3 along = lower.transform().up();
    // A loose bound for both swings acting together: the sum of the two 20 degree limits and 3
    // degrees of slack.
    EXPECT_LT(engine::Vec3::Angle(along, Vector3(0.0f, 1.0f, 0.0f)), 2.0f * 20.0f + 3.0f);
    const float twist = engine::Quat::EulerAngles(lower.transform().rotation()).y;
    // The angle is read on a 0 to 360 scale, so a twist of -8 degrees appears as 352. The smaller
    // of 352 and 360 - 352 = 8 is its size.
    EXPECT_LT(std::min(twist, 360.0f - twist), 10.0f + 3.0f);
    // The anchor stays joined.
    EXPECT_NEAR(engine::Vec3::Distance(lower.transform().TransformPoint({0.0f, 0.5f, 0.0f}),
                                       {0.0f, 4.5f, 0.0f}),
                0.0f, 0.02f);
}

TEST(Joint, WithoutARigidbodyLogsAndDoesNothing) {
    PhysicsScene scene;
    GameObject& loose = GameObject::Create("loose");
    loose.AddComponent<HingeJoint>();
    // Stepping a hinge without a body must not fail; the only trace it leaves is the log line.
    scene.StepFixed(2);
    EXPECT_TRUE(scene.world().Logged("needs a Rigidbody on the same object"));
}

TEST(Joint, InstantiateJoinsTheCopyToTheCopiedBody) {
    PhysicsScene scene;
    GameObject& rig = GameObject::CreateTemplate("rig");
    rig.AddComponent<engine::BoxCollider>();
    rig.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& arm = GameObject::CreateTemplate("arm");
    arm.transform().SetParent(&rig.transform(), false);
    arm.transform().SetLocalPosition({0.0f, -1.5f, 0.0f});
    arm.AddComponent<engine::BoxCollider>();
    arm.AddComponent<Rigidbody>();
    auto& joint = arm.AddComponent<HingeJoint>();
    joint.SetConnectedBody(rig.GetComponent<Rigidbody>());
    // The arm hangs 1.5 m below the rig, so this anchor lies halfway between the two.
    joint.SetAnchor({0.0f, 0.75f, 0.0f});
    GameObject& copy = engine::Instantiate(rig, Vector3(10.0f, 5.0f, 0.0f), engine::Quat::Identity);
    auto* copiedJoint = copy.transform().GetChild(0).gameObject().GetComponent<HingeJoint>();
    ASSERT_NE(copiedJoint, nullptr);
    // The reference has to follow the copy. Still pointing to the template's body, the copied arm
    // would be tied to the wrong object.
    EXPECT_EQ(copiedJoint->connectedBody(), copy.GetComponent<Rigidbody>());
    scene.StepFixed(50);
    // The rig's copy is kinematic at height 5, so the arm belongs at 5 - 1.5 = 3.5. Falling free
    // for 50 steps, it would have dropped almost 5 m.
    EXPECT_NEAR(copy.transform().GetChild(0).position().y, 3.5f, 0.02f);  // held, not falling
}

}  // namespace
