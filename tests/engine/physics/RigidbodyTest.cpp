// Rigid bodies against closed-form mechanics: free fall, settling, sliding friction, the force
// modes, and bodies added, moved and removed at run time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsScene.h"

namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using testing_support::PhysicsScene;

// The expected values are computed from this constant and not read back from the world, so it has
// to equal the gravity the scene simulates with.
constexpr float g = 9.81f;
// StepFixed is given a count and no duration, so the formulas hold only while this equals the
// scene's own fixed step.
constexpr float dt = 0.02f;

TEST(Rigidbody, FallsFreelyAsTheStepwiseIntegrationOfGravity) {
    PhysicsScene scene;
    GameObject& ball = scene.Sphere({0.0f, 1000.0f, 0.0f}, 0.5f, 3.0f);
    const int steps = 100;
    scene.StepFixed(steps);
    // Velocity first, then position (semi-implicit Euler): y = y0 - g dt^2 n (n + 1) / 2.
    const float expected = 1000.0f - g * dt * dt * steps * (steps + 1) / 2.0f;
    // For n = 100 the drop is 9.81 * 0.0004 * 5050 = 19.816 m, which puts the ball at about
    // 980.184.
    EXPECT_NEAR(ball.transform().position().y, expected, 1e-3f);
    EXPECT_NEAR(ball.GetComponent<Rigidbody>()->velocity().y, -g * dt * steps, 1e-3f);
    // And within one step's worth of the continuous answer.
    const float t = dt * steps;
    // The continuous drop over 2 s is 19.62 m. The stepwise one is 0.196 m longer, half of the g t
    // dt = 0.392 m allowed here.
    EXPECT_NEAR(ball.transform().position().y, 1000.0f - 0.5f * g * t * t, g * t * dt);
}

TEST(Rigidbody, DroppedBoxComesToRestOnTheGroundAndSleeps) {
    PhysicsScene scene;
    scene.Ground();
    GameObject& box = scene.Box({0.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 10.0f);
    auto& body = *box.GetComponent<Rigidbody>();
    scene.StepFixed(250);  // 5 s
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(engine::Vec3::Magnitude(body.velocity()), 0.01f);
    EXPECT_LT(engine::Vec3::Magnitude(body.angularVelocity()), 0.01f);
    EXPECT_TRUE(body.IsSleeping());
}

struct SlideCase {
    float friction;
    float speed;
};

class SlidingBox : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlidingBox, StopsWithinTheDistanceFrictionAndGravityPredict) {
    const SlideCase slide = GetParam();
    PhysicsScene scene;
    // Ground and box share one material, so averaging the two coefficients or taking their minimum
    // or maximum gives the same friction, and the prediction can use it directly.
    auto material = std::make_shared<engine::PhysicMaterial>();
    material->dynamicFriction = slide.friction;
    scene.Ground(0.0f, 400.0f, material);
    // With a height of 0.5 the centre at 0.25 puts the underside at y = 0, so there is no drop to
    // recover from.
    GameObject& box = scene.Box({0.0f, 0.25f, 0.0f}, {1.0f, 0.5f, 1.0f}, 20.0f);
    box.GetComponent<engine::BoxCollider>()->SetSharedMaterial(material);
    auto& body = *box.GetComponent<Rigidbody>();
    scene.StepFixed(25);  // settle on the ground
    const float start = box.transform().position().z;
    body.SetVelocity({0.0f, 0.0f, slide.speed});
    // The slide is under way before the stop condition is first polled; the box was at rest until
    // now, and a resting speed would meet that condition at once.
    scene.StepFixed(1);
    // At most 2000 steps, or 40 s. A box that never stops ends the test here, because the distance
    // below would mean nothing.
    ASSERT_TRUE(scene.world().StepUntil(
        [&] { return engine::Vec3::Magnitude(body.velocity()) < 1e-3f; }, 2000, dt));
    const float travelled = box.transform().position().z - start;
    // Friction work equals kinetic energy, so d = v^2 / (2 mu g) and the mass cancels. For 0.3 and
    // 5 m/s that is 25 / 5.886 = 4.25 m.
    const float predicted = slide.speed * slide.speed / (2.0f * slide.friction * g);
    // The relative part covers the friction model, the absolute part one step of travel at the
    // starting speed. In the short 0.51 m slide the second part dominates: 0.06 m against 0.02 m.
    EXPECT_NEAR(travelled, predicted, 0.04f * predicted + dt * slide.speed);
    EXPECT_NEAR(box.transform().position().x, 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlidingBox,
                         ::testing::Values(SlideCase{0.3f, 5.0f}, SlideCase{0.6f, 8.0f},
                                           SlideCase{0.9f, 3.0f}));

struct ForceCase {
    ForceMode mode;
    float expectedChange;  // for a push of 10 on a 2 kg body over one 0.02 s step
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityAsTheirUnitsSay) {
    PhysicsScene scene;
    GameObject& box = scene.Box({0.0f, 10.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 2.0f);
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    scene.StepFixed(1);
    // The force is given once and followed by a single step, so Force and Acceleration act for
    // exactly one dt.
    body.AddForce({10.0f, 0.0f, 0.0f}, GetParam().mode);
    scene.StepFixed(1);
    EXPECT_NEAR(body.velocity().x, GetParam().expectedChange, 1e-4f);
}

// Force and Impulse divide by the mass, Force and Acceleration multiply by dt. The results 0.1,
// 0.2, 5 and 10 all differ, so swapping two modes cannot pass.
INSTANTIATE_TEST_SUITE_P(Cases, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2.0f * dt},
                                           ForceCase{ForceMode::Acceleration, 10.0f * dt},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST(Rigidbody, TorqueAtAnOffsetAndPointVelocityAgree) {
    PhysicsScene scene;
    GameObject& box = scene.Box({0.0f, 10.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 6.0f);
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    // A collider joins its body at a step, as the crate test below shows. The inertia has to be in
    // place here, since the velocities are read straight after the impulse with no step between.
    scene.StepFixed(1);
    // A unit cube of 6 kg has I = 1 about every axis: a 1 N*s impulse at 1 m gives 1 rad/s.
    body.AddForceAtPosition({0.0f, 0.0f, 1.0f}, {1.0f, 10.0f, 0.0f}, ForceMode::Impulse);
    // The arm is (1, 0, 0) and the impulse (0, 0, 1); their cross product is (0, -1, 0), hence the
    // negative sign.
    EXPECT_NEAR(body.angularVelocity().y, -1.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().z, 1.0f / 6.0f, 1e-5f);
    const Vector3 tip = body.GetPointVelocity({1.0f, 10.0f, 0.0f});
    // The point moves with v + w x r: the centre's 1/6 plus (0, -1, 0) x (1, 0, 0) = (0, 0, 1).
    EXPECT_NEAR(tip.z, 1.0f / 6.0f + 1.0f, 1e-4f);
}

TEST(Rigidbody, WritesInFixedUpdateTakeEffectInThatStep) {
    struct Launcher final : engine::Behaviour {
        void FixedUpdate() override {
            // The flag limits the write to the first FixedUpdate, so later steps would keep
            // whatever velocity the simulation leaves.
            if (!done) {
                GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 5.0f});
                done = true;
            }
        }
        bool done = false;
    };
    PhysicsScene scene;
    GameObject& box = scene.Box({0.0f, 10.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 1.0f);
    box.GetComponent<Rigidbody>()->SetUseGravity(false);
    box.AddComponent<Launcher>();
    scene.StepFixed(1);
    // 5 m/s for one 0.02 s step is 0.1 m. A write that reached the body only after the step would
    // leave z at 0.
    EXPECT_NEAR(box.transform().position().z, 5.0f * dt, 1e-5f);
}

TEST(Rigidbody, TransformMovedByGameCodeTeleportsTheBodyAtTheNextStep) {
    PhysicsScene scene;
    GameObject& box = scene.Box({0.0f, 10.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 1.0f);
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    scene.StepFixed(1);
    box.transform().SetPosition({50.0f, 3.0f, 0.0f});
    scene.StepFixed(1);
    // The step starts from the written position and still integrates the old velocity of 1 m/s,
    // giving 50.02. Ignoring the write would leave x near 0.04.
    EXPECT_NEAR(box.transform().position().x, 50.0f + dt, 1e-4f);
    EXPECT_NEAR(body.position().y, 3.0f, 1e-5f);
    // A teleport through the body keeps the velocity and moves the transform after the step.
    body.SetPosition({-20.0f, 3.0f, 0.0f});
    // The body reports its new position at once, before any step has run.
    EXPECT_NEAR(body.position().x, -20.0f, 1e-5f);
    scene.StepFixed(1);
    EXPECT_NEAR(box.transform().position().x, -20.0f + dt, 1e-4f);
}

TEST(Rigidbody, KinematicBodyFollowsMovePositionAndPushesWithItsVelocity) {
    PhysicsScene scene;
    GameObject& pusher = scene.Box({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, 1.0f);
    auto& body = *pusher.GetComponent<Rigidbody>();
    body.SetIsKinematic(true);
    GameObject& ball = scene.Sphere({2.0f, 0.5f, 0.0f}, 0.5f, 1.0f);
    // This scene has no ground, so without this the ball would drop out of the pusher's path.
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    scene.StepFixed(1);
    for (int i = 1; i <= 50; ++i) {
        // Each target lies 0.1 m beyond the last, which over 0.02 s is the 5 m/s expected of the
        // body's velocity below.
        body.MovePosition({0.1f * i, 0.5f, 0.0f});
        scene.StepFixed(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 5.0f, 1e-3f);
    // The pusher's face ends at 5.5, so a ball of radius 0.5 just touching it has its centre at
    // 6.0. The bound leaves 0.1 m for overlap.
    EXPECT_GT(ball.transform().position().x, 5.9f);  // pushed ahead of the pusher
}

TEST(Rigidbody, AddedAtRunTimeTakesItsObjectsCollidersAndRemovedLeavesThemStatic) {
    PhysicsScene scene;
    scene.Ground();
    GameObject& object = GameObject::Create("crate");
    object.transform().SetPosition({0.0f, 5.0f, 0.0f});
    object.AddComponent<engine::BoxCollider>();
    GameObject& probe = scene.Sphere({0.0f, 8.0f, 0.0f}, 0.25f, 1.0f);
    scene.StepFixed(5);
    EXPECT_FLOAT_EQ(object.transform().position().y, 5.0f);  // static
    auto& body = object.AddComponent<Rigidbody>();
    // Adding the body does not claim the collider immediately; the link appears with the next
    // step.
    EXPECT_EQ(object.GetComponent<engine::BoxCollider>()->attachedRigidbody(), nullptr);
    scene.StepFixed(1);
    EXPECT_EQ(object.GetComponent<engine::BoxCollider>()->attachedRigidbody(), &body);
    scene.StepFixed(150);
    EXPECT_NEAR(object.transform().position().y, 0.5f, 0.02f);
    // The reference body is dead after this call and must not be used again.
    engine::DestroyImmediate(body);
    // Two seconds are ample for a fall of 1 m. Had the collider gone with the body, the ball would
    // end on the ground at 0.25 and not at 1.0 + 0.25.
    scene.StepFixed(100);
    // Static again: the ball lands on it.
    EXPECT_NEAR(probe.transform().position().y, 1.25f, 0.03f);
}

TEST(Rigidbody, FrozenAxesStayPut) {
    PhysicsScene scene;
    GameObject& box = scene.Box({0.0f, 5.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 1.0f);
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                        engine::RigidbodyConstraints::FreezeRotation);
    body.SetVelocity({1.0f, 3.0f, 0.0f});
    // A 1 kg unit cube has I = 1/6, so unconstrained this impulse would ask for 300 rad/s. Gravity
    // also stays on, so the frozen height is tested against more than the upward velocity.
    body.AddTorque({0.0f, 0.0f, 50.0f}, ForceMode::Impulse);
    scene.StepFixed(50);
    EXPECT_FLOAT_EQ(box.transform().position().y, 5.0f);
    EXPECT_NEAR(box.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(engine::Quat::Angle(box.transform().rotation(), engine::Quat::Identity), 0.0f,
                1e-3f);
}

TEST(Rigidbody, DragDividesTheVelocityEveryStep) {
    PhysicsScene scene;
    GameObject& box = scene.Box({0.0f, 5.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 1.0f);
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetDrag(2.0f);
    body.SetVelocity({10.0f, 0.0f, 0.0f});
    scene.StepFixed(10);
    // The factor per step is 1 / 1.04, leaving 6.756 after ten steps. Multiplying by 1 - 0.04
    // would give 6.648 and exponential decay 6.703, both well outside the tolerance.
    EXPECT_NEAR(body.velocity().x, 10.0f * std::pow(1.0f / (1.0f + 2.0f * dt), 10.0f), 1e-3f);
}

TEST(Rigidbody, CentreOfMassAndInertiaComeFromTheCollidersUntilSet) {
    PhysicsScene scene;
    GameObject& object = GameObject::Create("dumbbell");
    object.transform().SetPosition({0.0f, 10.0f, 0.0f});
    object.AddComponent<engine::BoxCollider>().SetCenter({-1.0f, 0.0f, 0.0f});
    auto& heavy = object.AddComponent<engine::BoxCollider>();
    heavy.SetCenter({1.0f, 0.0f, 0.0f});
    heavy.SetSize({1.0f, 1.0f, 3.0f});  // three times the volume
    auto& body = object.AddComponent<Rigidbody>();
    body.SetMass(4.0f);
    scene.StepFixed(1);
    // Weighted by volume, (1 * -1 + 3 * 1) / 4 = 0.5. The total mass scales both parts alike and
    // does not move the centre.
    EXPECT_NEAR(body.centerOfMass().x, 0.5f, 1e-4f);
    body.SetCenterOfMass({0.0f, -1.0f, 0.0f});
    // This step would bring back the derived centre if an explicitly set one were not kept.
    scene.StepFixed(1);
    EXPECT_NEAR(body.centerOfMass().y, -1.0f, 1e-6f);
    // The object is falling, so its current height is read and not the initial 10. It has not
    // turned, so the local offset of -1 carries over unchanged.
    EXPECT_NEAR(body.worldCenterOfMass().y, object.transform().position().y - 1.0f, 1e-4f);
    body.SetInertiaTensor({2.0f, 3.0f, 4.0f});
    EXPECT_EQ(body.inertiaTensor(), Vector3(2.0f, 3.0f, 4.0f));
}

TEST(Rigidbody, InstantiateCopiesSettingsAndTheCopyLivesOnItsOwn) {
    PhysicsScene scene;
    scene.Ground();
    GameObject& crate = GameObject::CreateTemplate("crate");
    crate.AddComponent<engine::BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
    auto& original = crate.AddComponent<Rigidbody>();
    original.SetMass(7.0f);
    original.SetDrag(0.5f);
    GameObject& copy =
        engine::Instantiate(crate, Vector3(0.0f, 5.0f, 0.0f), engine::Quat::Identity);
    scene.StepFixed(200);
    auto* body = copy.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 7.0f);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    EXPECT_NEAR(copy.transform().position().y, 1.0f, 0.02f);
    // 200 steps have run, yet the template neither fell nor had its collider joined to a body: it
    // takes no part in the simulation.
    EXPECT_EQ(crate.transform().position(), Vector3(0.0f));
    EXPECT_EQ(crate.GetComponent<engine::BoxCollider>()->attachedRigidbody(), nullptr);
}

TEST(Rigidbody, BadMassIsReplacedAndLogged) {
    PhysicsScene scene;
    GameObject& box = scene.Box({0.0f, 5.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 1.0f);
    box.GetComponent<Rigidbody>()->SetMass(-3.0f);
    EXPECT_TRUE(scene.world().Logged("mass must be positive"));
    // The replacement value is left open; it only has to be positive.
    EXPECT_GT(box.GetComponent<Rigidbody>()->mass(), 0.0f);
    scene.StepFixed(5);
    // A zero or negative mass reaching the solver could turn the position into infinity or NaN,
    // which this would catch.
    EXPECT_TRUE(std::isfinite(box.transform().position().y));
}

}  // namespace
