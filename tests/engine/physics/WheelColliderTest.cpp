// The wheel collider on a four-wheel test cart, against what mechanics predicts: the spring at
// rest, speed under motor torque, stopping under brake torque, the sideways force curve, and the
// wheel's own spin in the air. Tolerances are stated with each check.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "support/PhysicsScene.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::WheelCollider;
using engine::WheelHit;
using testing_support::Cart;
using testing_support::CartSpec;
using testing_support::PhysicsScene;

constexpr float g = 9.81f;
// Passed to StepUntil and used in the predictions, while StepFixed takes only a count, so it has
// to match the scene's fixed step.
constexpr float dt = 0.02f;

// Runs a function in every FixedUpdate, before the physics step.
class EachStep final : public engine::Behaviour {
public:
    explicit EachStep(std::function<void()> work) : work_(std::move(work)) {}
    void FixedUpdate() override { work_(); }

private:
    // The function may hold references to a test's locals, so no step may run once those are gone.
    std::function<void()> work_;
};

// Returns how far the suspension is pushed in, in metres: 0 when fully extended,
// suspensionDistance when the wheel centre is level with the collider's centre. With a travel of
// 0.3 and the wheel 0.2 below that centre, the result is 0.1.
float Compression(const WheelCollider& wheel) {
    Vector3 position;
    engine::Quaternion rotation;
    wheel.GetWorldPose(position, rotation);
    const Vector3 top = wheel.transform().TransformPoint(wheel.center());
    // Measuring along the wheel's own up axis keeps the result right on a tilted cart, where a
    // difference in height would not be.
    const float extension = engine::Vec3::Dot(top - position, wheel.transform().up());
    return wheel.suspensionDistance() - extension;
}

// Wheel inertia of the cart's disc wheels.
float WheelInertia(const CartSpec& spec) {
    // A solid disc about its axle has I = m r^2 / 2.
    return 0.5f * spec.wheelMass * spec.wheelRadius * spec.wheelRadius;
}

TEST(WheelCollider, AtRestEachSpringCarriesItsShareOfTheWeight) {
    PhysicsScene scene;
    scene.Ground();
    const CartSpec spec;
    const Cart cart = scene.MakeCart({0.0f, 0.7f, 0.0f}, spec);
    scene.StepFixed(200);
    for (WheelCollider* wheel : cart.wheels) {
        // A symmetric cart: a quarter of the mass on each wheel, compressing m g / k.
        EXPECT_NEAR(wheel->sprungMass(), spec.mass / 4.0f, 1e-3f);
        const float expected = wheel->sprungMass() * g / spec.spring.spring;
        EXPECT_NEAR(Compression(*wheel), expected, 0.03f * expected);
        WheelHit hit;
        // The fields of hit are read next, so a wheel without contact has to end the test here.
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, wheel->sprungMass() * g, 0.02f * wheel->sprungMass() * g);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
        EXPECT_EQ(hit.collider.get(), GameObject::Find("Ground")->GetComponent<engine::Collider>());
        EXPECT_TRUE(wheel->isGrounded());
        EXPECT_EQ(wheel->rpm(), 0.0f);  // exactly
    }
    EXPECT_LT(engine::Vec3::Magnitude(cart.body->velocity()), 1e-3f);
}

TEST(WheelCollider, TargetPositionShiftsTheRestPoint) {
    PhysicsScene scene;
    scene.Ground();
    CartSpec spec;
    spec.spring.targetPosition = 0.5f;
    const Cart cart = scene.MakeCart({0.0f, 0.7f, 0.0f}, spec);
    scene.StepFixed(200);
    // The load's compression of m g / (4 k) comes on top of half the travel, where the rest test
    // above has the load alone.
    const float expected =
        0.5f * spec.suspensionDistance + spec.mass / 4.0f * g / spec.spring.spring;
    EXPECT_NEAR(Compression(*cart.wheels[0]), expected, 0.002f);
}

TEST(WheelCollider, SprungMassFollowsTheWheelsPlaceAroundTheCentreOfMass) {
    PhysicsScene scene;
    GameObject& bike = GameObject::Create("bike");
    bike.transform().SetPosition({0.0f, 5.0f, 0.0f});
    auto& body = bike.AddComponent<engine::Rigidbody>();
    body.SetMass(150.0f);
    // Set explicitly so that the levers below are measured from the bike's origin.
    body.SetCenterOfMass(Vector3(0.0f));
    WheelCollider* wheels[2] = {};
    const float places[2] = {0.8f, -0.4f};
    for (int i = 0; i < 2; ++i) {
        GameObject& wheelObject = GameObject::Create(i == 0 ? "front" : "rear");
        wheelObject.transform().SetParent(&bike.transform(), false);
        wheelObject.transform().SetLocalPosition({0.0f, 0.0f, places[i]});
        wheels[i] = &wheelObject.AddComponent<WheelCollider>();
    }
    scene.StepFixed(1);
    // The shares balance about the centre of mass, each wheel taking the other's distance over the
    // wheelbase: 150 * 0.4 / 1.2 = 50 in front and 150 * 0.8 / 1.2 = 100 behind.
    EXPECT_NEAR(wheels[0]->sprungMass(), 50.0f, 0.1f);
    EXPECT_NEAR(wheels[1]->sprungMass(), 100.0f, 0.1f);
    // The wheel sits on a child object, so the body is found on its parent.
    EXPECT_EQ(wheels[0]->attachedRigidbody(), &body);
}

// The two substep counts passed to ConfigureVehicleSubsteps together with a threshold speed of 5.
struct SubstepCase {
    int below;
    int above;
};

class CartUnderTorque : public ::testing::TestWithParam<SubstepCase> {};

TEST_P(CartUnderTorque, ReachesThePredictedSpeedAndStopsUnderBrakeTorque) {
    PhysicsScene scene;
    scene.Ground();
    const CartSpec spec;
    const Cart cart = scene.MakeCart({0.0f, 0.6f, 0.0f}, spec);
    cart.wheels[0]->ConfigureVehicleSubsteps(5.0f, GetParam().below, GetParam().above);
    scene.StepFixed(100);
    // Rolling without slip: the torque accelerates the body and spins the four wheels up.
    const float torque = 20.0f;
    const float r = spec.wheelRadius;
    // A rolling wheel resists acceleration like an extra mass I / r^2. For four discs that adds up
    // to twice one wheel's mass.
    const float effectiveMass = spec.mass + 4.0f * WheelInertia(spec) / (r * r);
    // Torque T on a wheel of radius r pushes with T / r at the ground, and four wheels push.
    const float acceleration = 4.0f * torque / r / effectiveMass;
    cart.SetMotorTorque(torque);
    const int driveSteps = 250;
    scene.StepFixed(driveSteps);
    const float expectedSpeed = acceleration * driveSteps * dt;
    EXPECT_NEAR(cart.forwardSpeed(), expectedSpeed, 0.03f * expectedSpeed);
    for (WheelCollider* wheel : cart.wheels) {
        const float rolling = cart.forwardSpeed() / r * 60.0f / (2.0f * engine::Mathf::PI);
        // Wider than the speed tolerance, since a tyre that transmits force slips a little and
        // does not turn at exactly the rolling rate.
        EXPECT_NEAR(wheel->rpm(), rolling, 0.06f * rolling);
    }

    // Braking is predicted from the measured speed, so an error from the drive phase does not
    // carry over.
    const float speed = cart.forwardSpeed();
    const float brake = 30.0f;
    const float deceleration = 4.0f * brake / r / effectiveMass;
    cart.SetMotorTorque(0.0f);
    cart.SetBrakeTorque(brake);
    const float start = cart.root->transform().position().z;
    ASSERT_TRUE(scene.world().StepUntil([&] { return cart.forwardSpeed() < 1e-3f; }, 2000, dt));
    const float stopping = cart.root->transform().position().z - start;
    const float predicted = speed * speed / (2.0f * deceleration);
    EXPECT_NEAR(stopping, predicted, 0.05f * predicted);
    scene.StepFixed(25);
    // The wait above also ends on a negative speed. After another half second the absolute value
    // shows that the brakes hold the cart and do not push it backwards.
    EXPECT_LT(std::fabs(cart.forwardSpeed()), 1e-3f);
    for (WheelCollider* wheel : cart.wheels) {
        EXPECT_EQ(wheel->rpm(), 0.0f);
    }
}

// The same tolerances apply to every case, so the number of substeps must not change the outcome
// noticeably.
INSTANTIATE_TEST_SUITE_P(Substeps, CartUnderTorque,
                         ::testing::Values(SubstepCase{1, 1}, SubstepCase{12, 8},
                                           SubstepCase{100, 20}));

TEST(WheelCollider, SidewaysForcePeaksAtTheExtremumSlip) {
    PhysicsScene scene;
    scene.Ground();
    CartSpec spec;
    const Cart cart = scene.MakeCart({0.0f, 0.6f, 0.0f}, spec);
    for (WheelCollider* wheel : cart.wheels) {
        // The curve peaks at 1.0 for slip 0.2 and has dropped to 0.75 by slip 0.5. The sweep below
        // runs to 0.6, past both.
        wheel->SetSidewaysFriction({0.2f, 1.0f, 0.5f, 0.75f, 1.0f});
    }
    // Without roll and pitch every wheel carries a quarter of the weight at every slip, so the
    // summed sideways force is the curve times the weight.
    cart.body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    scene.StepFixed(150);
    const Vector3 rest = cart.root->transform().position();
    // Each step: back to the rest pose, sliding at forward speed 20 m/s with sideways slip s.
    const float forward = 20.0f;
    float slip = 0.0f;
    // The lambda captures by reference, so changing slip in the loop is enough to change the next
    // step's velocity.
    cart.root->AddComponent<EachStep>([&] {
        // The z coordinate is left alone: the cart runs on along the ground while x, height and
        // rotation are put back.
        cart.body->SetPosition({rest.x, rest.y, cart.body->position().z});
        cart.body->SetRotation(engine::Quat::Identity);
        // Slip is the ratio of sideways to forward speed, so 0.2 means 4 m/s sideways at 20 m/s
        // forward.
        cart.body->SetVelocity({slip * forward, 0.0f, forward});
        cart.body->SetAngularVelocity(Vector3(0.0f));
    });
    float bestForce = 0.0f;
    float bestSlip = 0.0f;
    float lastForce = 0.0f;
    for (int i = 1; i <= 24; ++i) {
        slip = 0.025f * i;
        // Both steps start from the same restored state, and the force is taken from the change
        // over the second.
        scene.StepFixed(2);
        // The lateral change of momentum over the last step is the sum of the tyre forces.
        const float force = -(cart.body->velocity().x - slip * forward) * spec.mass / dt;
        if (force > bestForce) {
            bestForce = force;
            bestSlip = slip;
        }
        lastForce = force;
    }
    // The sweep moves in steps of 0.025, so the peak may be found one sample to either side; the
    // extra 0.001 covers rounding.
    EXPECT_NEAR(bestSlip, 0.2f, 0.026f);
    EXPECT_NEAR(bestForce, 1.0f * spec.mass * g, 0.04f * spec.mass * g);   // extremum value
    EXPECT_NEAR(lastForce, 0.75f * spec.mass * g, 0.04f * spec.mass * g);  // asymptote value
}

TEST(WheelCollider, InTheAirMotorAndBrakeActOnTheSpinAlone) {
    PhysicsScene scene;
    CartSpec spec;
    const Cart cart = scene.MakeCart({0.0f, 50.0f, 0.0f}, spec);
    // Kinematic, so the cart hangs at 50 m and the wheels' spin is the only motion.
    cart.body->SetIsKinematic(true);
    WheelCollider& wheel = *cart.wheels[2];
    scene.StepFixed(1);
    EXPECT_FALSE(wheel.isGrounded());
    WheelHit hit;
    EXPECT_FALSE(wheel.GetGroundHit(hit));
    Vector3 position;
    engine::Quaternion rotation;
    wheel.GetWorldPose(position, rotation);
    EXPECT_NEAR(position.y, 50.0f - spec.suspensionDistance, 1e-4f);  // fully extended

    wheel.SetMotorTorque(-9.0f);
    // 50 steps are 1 s, and the torque stays applied until it is changed.
    scene.StepFixed(50);
    // omega = T t / I, backwards.
    const float spin = -9.0f * 50 * dt / WheelInertia(spec);
    EXPECT_NEAR(wheel.rpm(), spin * 60.0f / (2.0f * engine::Mathf::PI), 1e-2f);
    wheel.SetMotorTorque(0.0f);
    wheel.SetBrakeTorque(100.0f);
    // The brake can take away 100 * 0.1 = 10 N m s, and the motor put in 9. The wheel has to stop
    // within these steps, and the surplus must not spin it the other way.
    scene.StepFixed(5);
    EXPECT_EQ(wheel.rpm(), 0.0f);
}

TEST(WheelCollider, ATinyTorqueUnlocksAStandingWheel) {
    PhysicsScene scene;
    scene.Ground();
    const Cart cart = scene.MakeCart({0.0f, 0.6f, 0.0f});
    scene.StepFixed(150);
    WheelCollider& rear = *cart.wheels[2];
    ASSERT_EQ(rear.rpm(), 0.0f);
    // A standing wheel reads exactly zero, so any nonzero torque has to release it, however small.
    // Only the sign is checked afterwards.
    rear.SetMotorTorque(-0.001f);
    scene.StepFixed(1);
    EXPECT_LT(rear.rpm(), 0.0f);
}

TEST(WheelCollider, RaysSkipTheOwnBodyAndTriggers) {
    PhysicsScene scene;
    scene.Ground();
    const Cart cart = scene.MakeCart({0.0f, 0.6f, 0.0f});
    // A trigger slab where the tyres would meet it, and a solid box inside the cart's own body.
    GameObject& slab = GameObject::Create("slab");
    // The slab's top is at 0.2 + 0.05 = 0.25, the contact height a wheel would report if triggers
    // counted.
    slab.transform().SetPosition({0.0f, 0.2f, 0.0f});
    auto& trigger = slab.AddComponent<engine::BoxCollider>();
    trigger.SetSize({10.0f, 0.1f, 10.0f});
    trigger.SetIsTrigger(true);
    GameObject& inner = GameObject::Create("inner");
    // Parenting to the cart makes this box part of the cart's own body, which the wheel rays must
    // pass through.
    inner.transform().SetParent(&cart.root->transform(), false);
    inner.transform().SetLocalPosition({0.7f, -0.3f, 0.8f});
    inner.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    scene.StepFixed(150);
    for (WheelCollider* wheel : cart.wheels) {
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    }
}

TEST(WheelCollider, SteeringTurnsTheCart) {
    PhysicsScene scene;
    scene.Ground();
    const Cart cart = scene.MakeCart({0.0f, 0.6f, 0.0f});
    scene.StepFixed(50);
    cart.SetMotorTorque(15.0f);
    cart.wheels[0]->SetSteerAngle(15.0f);
    cart.wheels[1]->SetSteerAngle(15.0f);
    scene.StepFixed(200);
    // Positive steer turns right: the heading swings towards +x.
    EXPECT_GT(cart.root->transform().forward().x, 0.2f);
    // The position is checked as well as the heading, so turning on the spot would not pass.
    EXPECT_GT(cart.root->transform().position().x, 0.5f);
}

TEST(WheelCollider, ASleepingCartWakesWhenDrivenAndWheelsCanLeaveAndReturn) {
    PhysicsScene scene;
    scene.Ground();
    const Cart cart = scene.MakeCart({0.0f, 0.6f, 0.0f});
    // Up to 20 s to fall asleep. The rest of the test depends on it, hence the assertion.
    ASSERT_TRUE(scene.world().StepUntil([&] { return cart.body->IsSleeping(); }, 1000, dt));
    for (WheelCollider* wheel : cart.wheels) {
        EXPECT_TRUE(wheel->isGrounded());
        EXPECT_EQ(wheel->rpm(), 0.0f);
    }
    // No explicit wake-up call is made; setting the torque has to rouse the body.
    cart.SetMotorTorque(20.0f);
    scene.StepFixed(50);
    EXPECT_FALSE(cart.body->IsSleeping());
    EXPECT_GT(cart.forwardSpeed(), 0.5f);
    // A disabled wheel drops out; enabled again it carries its corner once more.
    cart.wheels[0]->SetEnabled(false);
    // Disabling takes effect at once, with no step between, for both the contact and the link to
    // the body.
    EXPECT_FALSE(cart.wheels[0]->isGrounded());
    EXPECT_EQ(cart.wheels[0]->attachedRigidbody(), nullptr);
    scene.StepFixed(5);
    cart.wheels[0]->SetEnabled(true);
    // Re-enabling is checked only after steps have run, which give the wheel time to rejoin the
    // body and find the ground.
    scene.StepFixed(20);
    EXPECT_TRUE(cart.wheels[0]->isGrounded());
    EXPECT_EQ(cart.wheels[0]->attachedRigidbody(), cart.body);
}

TEST(WheelCollider, CopiesSettingsButNotState) {
    PhysicsScene scene;
    scene.Ground();
    const Cart cart = scene.MakeCart({0.0f, 0.6f, 0.0f});
    cart.SetMotorTorque(30.0f);
    cart.wheels[0]->SetRadius(0.35f);
    scene.StepFixed(50);
    // The copy belongs to no object and takes part in no step, so its readings can come only from
    // the copy constructor. The source has been driven for 50 steps, so it has state that could
    // leak across.
    const WheelCollider copy(*cart.wheels[0]);
    EXPECT_FLOAT_EQ(copy.radius(), 0.35f);
    EXPECT_FLOAT_EQ(copy.motorTorque(), 30.0f);
    EXPECT_EQ(copy.rpm(), 0.0f);
    EXPECT_FALSE(copy.isGrounded());
}

}  // namespace
