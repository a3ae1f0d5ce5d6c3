// The slipstream pull: who gets it (own speed, the leader's speed, the layers), how strong it is
// (throttle times strength, as an acceleration), and riders nose to tail gaining on a lone one.
// No gravity and no drag, so that only the pull changes a body's speed.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Slipstream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoundingBox.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/SlipstreamSettings.h"
#include "support/KitWorld.h"
#include "support/TestVehicle.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Only this layer is put in the slipstream's mask. The other one stands for bodies the pull must
// ignore.
constexpr int kVehicleLayer = 8;
constexpr int kOtherLayer = 12;
constexpr double kStep = 0.02;
// Turns km/h into m/s for the bodies: 36 km/h becomes 10 m/s.
constexpr float kKmh = 1.0f / 3.6f;

// Plain pointers into a game object that the world owns. They must not be used once that object
// has been destroyed.
struct Rider {
    GameObject* object = nullptr;
    engine::Rigidbody* body = nullptr;
    testing_support::TestVehicle* vehicle = nullptr;
    VOXA::Slipstream* slipstream = nullptr;
};

class SlipstreamTest : public ::testing::Test {
protected:
    SlipstreamTest() {
        // The setting is a bit mask and not a layer index: layer 8 becomes bit 8, the value 256.
        settings->layers = 1u << kVehicleLayer;
        hub.generalSettings->slipstreamSettings = settings;
        // Gravity is a global setting of the physics, so it is cleared here for the whole scene as
        // well as being switched off on each body.
        engine::Physics::SetGravity({});
    }

    // A 1 x 1 x 2 m body heading +Z at `kmh`, on the vehicle layer unless told otherwise.
    Rider MakeRider(const std::string& name, const Vector3& at, float kmh,
                    int layer = kVehicleLayer) {
        Rider rider;
        rider.object = &GameObject::Create(name);
        rider.object->transform().SetPosition(at);
        rider.body = &rider.object->AddComponent<engine::Rigidbody>();
        rider.body->SetUseGravity(false);
        rider.body->SetDrag(0.0f);
        rider.body->SetAngularDrag(0.0f);
        // The body's velocity and the vehicle's reported speed are set separately. The reported
        // speed keeps the value given here while the body gains speed from the pull.
        rider.body->SetVelocity({0.0f, 0.0f, kmh * kKmh});
        GameObject& solid = GameObject::CreateChild(*rider.object, "Body");
        solid.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.0f, 2.0f});
        solid.SetLayer(layer);
        GameObject& bounds = GameObject::CreateChild(*rider.object, "Bounds");
        auto& box = bounds.AddComponent<engine::BoxCollider>();
        box.SetSize({1.0f, 1.0f, 2.0f});
        // Disabled so that only the solid child can collide or be found. The box still gives the
        // bounding box its size.
        box.SetEnabled(false);
        bounds.AddComponent<VOXA::BoundingBox>();
        rider.vehicle = &rider.object->AddComponent<testing_support::TestVehicle>();
        rider.vehicle->speedKmh = kmh;
        // Full throttle by default, so a test that does not touch it gets the full pull.
        rider.vehicle->SetThrottleInput(1.0f);
        rider.slipstream = &rider.object->AddComponent<VOXA::Slipstream>();
        return rider;
    }

    void Step(int frames = 1) { kit.world.Step(frames, kStep); }

    testing_support::KitWorld kit;
    VOXA::VOXACore& hub = kit.UseCodeHub();
    std::shared_ptr<VOXA::SlipstreamSettings> settings =
        std::make_shared<VOXA::SlipstreamSettings>();
};

TEST_F(SlipstreamTest, ThePullNeedsOwnSpeedALeaderAboveHalfOfItAndGrowsWithTheThrottle) {
    // The first two cases sit on either side of the leader's limit: behind 100 km/h, 51 is enough
    // and exactly 50 is not. The third shows that 99 is too slow to be pulled, however fast the
    // leader is. Zero throttle leaves the slipstream active but without any force.
    struct Case {
        float own;
        float lead;
        float throttle;
        bool active;
    } const cases[] = {
        {100.0f, 51.0f, 1.0f, true},  {100.0f, 50.0f, 1.0f, false}, {99.0f, 200.0f, 1.0f, false},
        {100.0f, 120.0f, 0.0f, true}, {100.0f, 120.0f, 0.5f, true}, {140.0f, 120.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " behind " + std::to_string(c.lead) + " at throttle " +
                     std::to_string(c.throttle));
        Rider follower = MakeRider("Follower", {0.0f, 0.0f, 0.0f}, c.own);
        Rider leader = MakeRider("Leader", {0.0f, 0.0f, 20.0f}, c.lead);
        follower.vehicle->SetThrottleInput(c.throttle);
        Step();  // started
        // Read after the step in which the components start, so the difference covers exactly one
        // step of pull.
        const float before = follower.body->velocity().z;
        Step();
        EXPECT_EQ(follower.slipstream->IsActive(), c.active);
        const float gained = follower.body->velocity().z - before;
        // The pull is an acceleration, so one step adds strength times throttle times 0.02 s. At a
        // strength of 1 and half throttle that is 0.01 m/s.
        EXPECT_NEAR(gained, c.active ? settings->strength * c.throttle * kStep : 0.0f, 1e-4f);
        EXPECT_FALSE(leader.slipstream->IsActive()) << "nothing ahead of the leader";
        // Removed at once, because the next case puts new riders in the same two places.
        engine::DestroyImmediate(*follower.object);
        engine::DestroyImmediate(*leader.object);
    }
}

TEST_F(SlipstreamTest, NoPullFromBodiesOutsideTheLayersBeyondRangeOrAtRest) {
    Rider follower = MakeRider("Follower", {0.0f, 0.0f, 0.0f}, 150.0f);
    Rider outside = MakeRider("Outside", {0.0f, 0.0f, 20.0f}, 150.0f, kOtherLayer);
    // On the right layer and fast enough, so only its distance of 130 m can rule it out.
    Rider far = MakeRider("Far", {0.0f, 0.0f, 130.0f}, 150.0f);
    GameObject& wall = GameObject::Create("Wall");
    // Stands 20 m to the side, out of the first follower's path, and serves the rider that is
    // added later in the same lane.
    wall.transform().SetPosition({20.0f, 0.0f, 30.0f});
    wall.AddComponent<engine::BoxCollider>().SetSize({4.0f, 4.0f, 1.0f});
    wall.SetLayer(kVehicleLayer);
    Step(2);
    EXPECT_FALSE(follower.slipstream->IsActive()) << "another layer, or beyond range";

    // A static obstacle on the layer: a leader at 0 km/h.
    Rider beside = MakeRider("Beside", {20.0f, 0.0f, 0.0f}, 150.0f);
    Step(2);
    EXPECT_FALSE(beside.slipstream->IsActive());
    (void)outside;
    (void)far;
}

TEST_F(SlipstreamTest, TwoRidersNoseToTailGainOnALoneRider) {
    Rider leader = MakeRider("Leader", {0.0f, 0.0f, 30.0f}, 150.0f);
    Rider follower = MakeRider("Follower", {0.0f, 0.0f, 0.0f}, 150.0f);
    Rider lone = MakeRider("Lone", {40.0f, 0.0f, 0.0f}, 150.0f);
    // The leader starts 30 m ahead and the follower closes about 12.5 m of that, so it is still
    // behind and still pulled at the end.
    Step(250);  // five seconds
    // Both started at the same z and speed, so subtracting the lone rider's position leaves only
    // the distance won by the pull: half of 1 m/s2 times 5 s squared, or 12.5 m.
    const float followerGain =
        follower.object->transform().position().z - lone.object->transform().position().z;
    EXPECT_GT(followerGain, 10.0f) << "about 12.5 m at 1 m/s2 for 5 s";
    EXPECT_LT(followerGain, 13.0f);
    // Takes off the 30 m head start, so the leader is compared with the lone rider by distance
    // covered.
    EXPECT_NEAR(leader.object->transform().position().z - 30.0f,
                lone.object->transform().position().z, 0.01f)
        << "the leader has nothing ahead";
    EXPECT_TRUE(follower.slipstream->IsActive());
    EXPECT_FALSE(lone.slipstream->IsActive());
}

}  // namespace
