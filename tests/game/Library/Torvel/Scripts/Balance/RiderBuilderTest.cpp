/*
 * Checks the animated rider on a physical bike: how it is built, how it moves with the steering,
 * and that it leaves the ride itself unchanged. The first two tests use RiddenBike, whose scripted
 * driver feeds the controller, which in turn feeds the animator that poses the bones. The last
 * test rides one fixed script twice, with and without a rider, and compares the recorded states
 * step by step. That works only if both runs do the same things in the same order, so the rider
 * must be their only difference.
 */
#include "game/Library/Torvel/Scripts/Balance/RiderBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/Balance/BikePhysics.h"
#include "game/Library/Torvel/Scripts/support/PhysicsRide.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoundingBox.h"

namespace torvel_test {
namespace {

using engine::Vector3;

// A physical bike on flat ground with the scripted driver of the tests.
struct RiddenBike {
    // The ride comes first so that it exists before the constructor adds objects to it. The two
    // pointers below own nothing.
    PhysicsRide ride;
    Mek::BikeController* bike = nullptr;
    Driver* driver = nullptr;

    RiddenBike() {
        ride.AddFlatGround();
        std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup("torvel_700");
        EXPECT_TRUE(setup.has_value());
        engine::GameObject& root = engine::GameObject::Create("Bike");
        // The bike stays inactive while it is put together and is switched on only after
        // CarControl points at the driver, so it has its controls from the first active step.
        root.SetActive(false);
        root.transform().SetPosition({0.0f, 0.3f, 0.0f});
        // An ASSERT cannot be used in a constructor, so a set-up that fails to load is reported
        // above and a default one lets the construction go on.
        bike = &Mek::BikeBuilder::Build(root, setup.value_or(Mek::BikeSetup{}),
                                        Mek::PhysicsBikeParts());
        driver = &root.AddComponent<Driver>();
        bike->CarControl.Reset(driver);
        root.SetActive(true);
    }
    // The path is relative to the rider below the bike. The result is dereferenced at once, so the
    // bone has to exist.
    engine::Transform& Bone(const char* path) const {
        return *bike->transform().Find(std::string(Mek::RiderBuilder::kRider) + "/" + path);
    }
    float SteerAngle() const { return bike->animator->GetFloat("SteerAngle"); }
};

TEST(RiderBuilderTest, TheRiderIsAnimatedBonesThatCanBecomeARagdoll) {
    RiddenBike r;
    ASSERT_NE(r.bike->animator.get(), nullptr);
    EXPECT_EQ(r.bike->animator->GetCurrentAnimatorStateInfo().name, "Blend Tree");
    const engine::GameObject& hips = r.Bone(Mek::RiderBuilder::kHips).gameObject();
    const auto bodies = hips.GetComponentsInChildren<engine::Rigidbody>(true);
    EXPECT_EQ(bodies.size(), 7u);
    for (const engine::Rigidbody* body : bodies) {
        // Until the rider becomes a ragdoll, the animator alone may move the bones: no forces, no
        // gravity and no contacts.
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(body->useGravity());
        EXPECT_FALSE(body->detectCollisions());
    }
    for (const engine::Collider* collider : hips.GetComponentsInChildren<engine::Collider>(true)) {
        EXPECT_FALSE(collider->enabled());
    }
    // Seven bodies joined into one tree need six joints, one for each body except the root.
    EXPECT_EQ(hips.GetComponentsInChildren<engine::CharacterJoint>(true).size(), 6u);
}

// Straight on the rider tucks; steering right hangs it off to the right, left to the left.
TEST(RiderBuilderTest, TheAnimatorsParametersFollowAScriptedRide) {
    RiddenBike r;
    r.ride.Step(50);
    r.driver->throttle = 0.7f;
    r.ride.Step(150);
    ASSERT_GT(r.bike->CurrentSpeed(), 8.0f);
    EXPECT_NEAR(r.SteerAngle(), 0.0f, 1.0f);
    EXPECT_NEAR(r.Bone(Mek::RiderBuilder::kHips).localPosition().x, 0.0f, 0.01f);
    // The pitch of the spine on the straight is kept as the reference for the turns, where the
    // rider has to sit up from it.
    const float tuckPitch = r.Bone(Mek::RiderBuilder::kSpine).localEulerAngles().x;
    EXPECT_NEAR(tuckPitch, 40.0f, 4.0f) << "flat on the tank";

    struct Leg {
        float steer;
        int side;
    };
    // The second leg begins while the rider still hangs to the right, so its 25 steps must bring
    // him through the middle and over to the left within half a second.
    for (const Leg leg : {Leg{0.6f, 1}, Leg{-0.6f, -1}}) {
        SCOPED_TRACE(leg.steer);
        r.driver->steer = leg.steer;
        r.ride.Step(25);
        // Multiplying by the side lets one check cover both directions: on the left, a negative
        // angle times -1 is positive again.
        EXPECT_GT(r.SteerAngle() * leg.side, 3.0f);
        EXPECT_NEAR(r.SteerAngle(), r.bike->RiderSteerAngle(), 1e-6f);
        EXPECT_GT(r.Bone(Mek::RiderBuilder::kHips).localPosition().x * leg.side, 0.06f)
            << "the hips hang off the inside";
        EXPECT_LT(r.Bone(Mek::RiderBuilder::kSpine).localEulerAngles().x, tuckPitch)
            << "sitting up a little in the turn";
    }
    r.driver->steer = 0.0f;
    r.ride.Step(100);
    EXPECT_NEAR(r.SteerAngle(), 0.0f, 2.0f);
}

// The bike's state after one physics step, compared bit for bit.
struct BikeState {
    Vector3 position;
    engine::Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;
    bool crashed = false;

    bool operator==(const BikeState& other) const {
        // The rotations are compared by component, so q and -q count as different although they
        // describe the same orientation.
        return position == other.position && rotation.x == other.rotation.x &&
               rotation.y == other.rotation.y && rotation.z == other.rotation.z &&
               rotation.w == other.rotation.w && velocity == other.velocity &&
               angularVelocity == other.angularVelocity && crashed == other.crashed;
    }
};

struct RideRecord {
    std::vector<BikeState> states;
    float widestHipShift = 0.0f;  // how far the animated hips hung off the seat
    Vector3 boxSize{};            // the racer's box, as the kit measures it
    Vector3 boxCenter{};
};

// Round the bends of the test loop, then flat out into a barrier across the road and on a
// little after the impact; the same script with or without the rider.
RideRecord RideIntoABarrier(bool withRider) {
    PhysicsRide ride;
    ride.AddFlatGround();
    std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup("torvel_700");
    EXPECT_TRUE(setup.has_value());
    Mek::BikePhysicsParts parts = Mek::PhysicsBikeParts();
    if (!withRider) {
        // Clearing this one function removes the rider. Everything after it is the same for both
        // runs.
        parts.addRider = nullptr;
    }
    RacingLine loop = TestLoop();
    loop.ComputeSpeeds(7.0f, 6.0f, setup->Engine.SpeedLimit * 0.92f);
    Mek::BikeController& bike =
        Mek::BikeBuilder::Spawn(setup.value_or(Mek::BikeSetup{}), parts, loop.points.front(),
                                engine::Quat::LookRotation(loop.points[1] - loop.points[0]));
    auto& driver = bike.gameObject().AddComponent<LineDriver>();
    driver.bike.Reset(&bike);
    bike.CarControl.Reset(&driver);
    RideRecord record;
    // The box is measured before the first step, while the bike still stands in its spawn pose, so
    // the sizes of both runs can be compared directly.
    VOXA::BoundingBox& box = VOXA::BoundingBox::AddTo(bike.gameObject());
    record.boxSize = box.Size();
    record.boxCenter = box.Center();
    engine::Transform* hips = bike.transform().Find(std::string(Mek::RiderBuilder::kRider) + "/" +
                                                    Mek::RiderBuilder::kHips);
    // Confirms that the switch worked. If the rider were missing in both runs, the comparison
    // would pass without testing anything.
    EXPECT_EQ(hips != nullptr, withRider);

    const auto step = [&] {
        ride.Step();
        const Mek::IVehicleBody& body = *bike.RB();
        record.states.push_back({body.position(), body.rotation(), body.velocity(),
                                 body.angularVelocity(), bike.InCrash()});
        if (hips != nullptr) {
            record.widestHipShift =
                std::max(record.widestHipShift, std::fabs(hips->localPosition().x));
        }
    };
    for (int i = 0; i < 50; ++i) {
        step();
    }
    // The driver keeps a pointer to the line, so the loop must live until the last step. Before
    // this, the bike stands for 50 steps to settle.
    driver.line = &loop;
    for (int i = 0; i < 1200; ++i) {
        step();
    }
    engine::GameObject& barrier = engine::GameObject::Create("Barrier");
    const int at = loop.Ahead(driver.index, 60.0f);
    const Vector3 along = loop.At(loop.Ahead(at, 5.0f)) - loop.At(at);
    barrier.transform().SetPositionAndRotation(
        loop.At(at), engine::Quat::LookRotation(Vector3{along.x, 0.0f, along.z}));
    barrier.AddComponent<engine::BoxCollider>().SetSize({40.0f, 6.0f, 1.0f});
    driver.pace = 10.0f;
    driver.wheelieGuard = false;
    // The loop ends with the crash, so the number of recorded states depends on when it happens.
    // Equal lengths in the two runs therefore already mean that both crashed in the same step.
    for (int i = 0; i < 500 && !bike.InCrash(); ++i) {
        step();
    }
    for (int i = 0; i < 50; ++i) {
        step();
    }
    return record;
}

// The rider's bones are kinematic bodies with joints and disabled colliders, posed by the
// animator every step: none of it may push, slow, steer or soften the bike, nor grow the box
// the kit measures the racer by.
TEST(RiderBuilderTest, AnAnimatedRiderHasNoPhysicalEffectOnItsBike) {
    const RideRecord bare = RideIntoABarrier(false);
    const RideRecord ridden = RideIntoABarrier(true);
    // Without this the test could pass with a rider that never moved. The bones must really have
    // been animated for equal rides to prove that they have no effect.
    EXPECT_GT(ridden.widestHipShift, 0.03f) << "the animator moved the bones through the bends";
    ASSERT_FALSE(bare.states.empty());
    EXPECT_TRUE(bare.states.back().crashed) << "the barrier stops the bike";
    ASSERT_EQ(ridden.states.size(), bare.states.size());
    for (std::size_t i = 0; i < bare.states.size(); ++i) {
        // Stops at the first step that differs, since each later state builds on it and would
        // differ as well.
        ASSERT_TRUE(ridden.states[i] == bare.states[i]) << "the bikes part at step " << i;
    }
    EXPECT_EQ(ridden.boxSize, bare.boxSize);
    EXPECT_EQ(ridden.boxCenter, bare.boxCenter);
}

}  // namespace
}  // namespace torvel_test
