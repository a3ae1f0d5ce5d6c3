#include "game/Library/Torvel/Scripts/Balance/RiderBuilder.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/Balance/BikePhysics.h"
#include "game/Library/Torvel/Scripts/support/PhysicsRide.h"

namespace torvel_test {
namespace {

using engine::Vector3;

// A physical bike on flat ground with the scripted driver of the tests.
struct RiddenBike {
    PhysicsRide ride;
    Mek::BikeController* bike = nullptr;
    Driver* driver = nullptr;

    RiddenBike() {
        ride.AddFlatGround();
        std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup("torvel_700");
        EXPECT_TRUE(setup.has_value());
        engine::GameObject& root = engine::GameObject::Create("Bike");
        root.SetActive(false);
        root.transform().SetPosition({0.0f, 0.3f, 0.0f});
        bike = &Mek::BikeBuilder::Build(root, setup.value_or(Mek::BikeSetup{}),
                                        Mek::PhysicsBikeParts());
        driver = &root.AddComponent<Driver>();
        bike->CarControl.Reset(driver);
        root.SetActive(true);
    }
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
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(body->useGravity());
        EXPECT_FALSE(body->detectCollisions());
    }
    for (const engine::Collider* collider : hips.GetComponentsInChildren<engine::Collider>(true)) {
        EXPECT_FALSE(collider->enabled());
    }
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
    const float tuckPitch = r.Bone(Mek::RiderBuilder::kSpine).localEulerAngles().x;
    EXPECT_NEAR(tuckPitch, 40.0f, 4.0f) << "flat on the tank";

    struct Leg {
        float steer;
        int side;
    };
    for (const Leg leg : {Leg{0.6f, 1}, Leg{-0.6f, -1}}) {
        SCOPED_TRACE(leg.steer);
        r.driver->steer = leg.steer;
        r.ride.Step(25);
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

}  // namespace
}  // namespace torvel_test
