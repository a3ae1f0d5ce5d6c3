// Rides on the physics engine with the shipped bike set-ups and the line-following test rider:
// acceleration and braking on a straight, a lap of the generated test loop and of every level
// template at the speeds its AI route asks for, and the same ride twice, bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/Library/Torvel/Scripts/Balance/BikeTemplates.h"
#include "game/Library/Torvel/Scripts/support/PhysicsRide.h"
#include "game/Scenes/LevelBuilder/CircuitFile.h"
#include "game/Scenes/LevelBuilder/LevelBuilder.h"

namespace torvel_test {
namespace {

// The id selects the set-up file and also becomes part of the test name, so it has to be unique
// and may hold only letters, digits and underscores.
struct BikeCase {
    const char* id;
    float minSeconds100;  // plausible 0-100 km/h times
    float maxSeconds100;
};

// The level cases combine each of these entries with each circuit, and RecordRide reads the first
// three by index, so the list must not become shorter than that.
const BikeCase kBikes[] = {
    {"torvel_250", 5.5f, 11.0f}, {"torvel_700", 3.0f, 6.5f}, {"torvel_1000rr", 2.5f, 5.5f}};

class BikeRideTest : public testing::TestWithParam<BikeCase> {};

RacingLine Straight() {
    return LineTracer({0.0f, 0.0f, 0.0f}).Straight(2000.0f).Open();
}

TEST_P(BikeRideTest, ReachesHundredInAPlausibleTime) {
    PhysicsRide ride;
    ride.AddFlatGround();
    LineDriver& rider = ride.AddBike(GetParam().id, Straight(), {}, engine::Quat::Identity, 100.0f);
    ride.Settle();
    double seconds = 0.0;
    // The cap of 20 s ends the loop for a bike that never gets to 100 km/h. It lies above the
    // largest allowed time, so such a bike fails the upper bound instead of hanging the test.
    while (seconds < 20.0 && rider.bike->CurrentSpeed() < 100.0f / 3.6f) {
        ride.Step();
        seconds += 0.02;
        ASSERT_TRUE(rider.Upright()) << "fell after " << seconds << " s";
    }
    RecordProperty("seconds_to_100", std::to_string(seconds));
    EXPECT_GT(seconds, GetParam().minSeconds100);
    EXPECT_LT(seconds, GetParam().maxSeconds100);
}

// From 27.8 m/s, stopping within 30 to 65 m means a mean deceleration of about 12.9 to 5.9 m/s^2,
// by v^2 / (2d) with v^2 = 772.
TEST_P(BikeRideTest, BrakesFromHundredToAStopInAPlausibleDistance) {
    PhysicsRide ride;
    ride.AddFlatGround();
    LineDriver& rider = ride.AddBike(GetParam().id, Straight(), {}, engine::Quat::Identity, 100.0f);
    ride.Settle();
    for (int i = 0; i < 1000 && rider.bike->CurrentSpeed() < 100.0f / 3.6f; ++i) {
        ride.Step();
    }
    // The run-up loop can also end on its step limit, and a braking distance from a lower speed
    // would say nothing, so the test stops here in that case.
    ASSERT_GE(rider.bike->CurrentSpeed(), 100.0f / 3.6f);
    rider.pace = 0.0f;  // the line now asks for a stop: full brakes
    const engine::Vector3 from = rider.bike->RB()->position();
    // Measuring ends at 0.5 m/s, not at zero, so a bike that still creeps slightly does not keep
    // the loop running.
    for (int i = 0; i < 1000 && rider.bike->CurrentSpeed() > 0.5f; ++i) {
        ride.Step();
        ASSERT_TRUE(rider.Upright()) << "fell while braking";
    }
    const float metres = engine::Vec3::Distance(from, rider.bike->RB()->position());
    RecordProperty("metres_100_to_0", std::to_string(metres));
    EXPECT_GT(metres, 30.0f);
    EXPECT_LT(metres, 65.0f);
}

TEST_P(BikeRideTest, RidesALapOfTheTestLoopWithoutCrashing) {
    PhysicsRide ride;
    ride.AddFlatGround();
    const RacingLine loop = TestLoop();
    // The bike starts on the first point of the line and faces the second, so it has no offset or
    // heading error to correct at the start.
    LineDriver& rider = ride.AddBike(GetParam().id, loop, loop.points.front(),
                                     engine::Quat::LookRotation(loop.points[1] - loop.points[0]));
    ride.Settle();
    // 6000 steps give the lap two minutes. A rider that stays upright but gets stuck leaves the
    // loop this way and fails the progress check below.
    for (int i = 0; i < 6000 && rider.progress < loop.length; ++i) {
        ride.Step();
        ASSERT_TRUE(rider.Upright()) << "crashed after " << rider.progress << " m";
    }
    EXPECT_GE(rider.progress, loop.length);
    EXPECT_LT(rider.maxOffset, 5.0f) << "kept to the racing line";
}

// The generator names the cases by bike instead of by index, so a failure reads as .../torvel_250.
INSTANTIATE_TEST_SUITE_P(Bikes, BikeRideTest, testing::ValuesIn(kBikes),
                         [](const testing::TestParamInfo<BikeCase>& info) {
                             return std::string(info.param.id);
                         });

TEST(BikePhysicsTest, TheTyresTakeTheStiffnessOfTheSurfaceUnderThem) {
    PhysicsRide ride;
    engine::GameObject& sand = engine::GameObject::Create("SandPit");
    // The box is 1 m thick and centred half a metre down, which puts its top at height 0. No flat
    // ground is added, so sand is the only surface the tyres can meet.
    sand.transform().SetPosition({0.0f, -0.5f, 0.0f});
    sand.AddComponent<engine::BoxCollider>().SetSize({200.0f, 1.0f, 200.0f});
    sand.AddComponent<Mek::ObjectGroundEntity>(Mek::GroundType::Sand);
    LineDriver& rider = ride.AddBike("torvel_250", Straight(), {}, engine::Quat::Identity);
    ride.Settle();
    ride.Step(10);
    for (const Mek::Wheel* wheel : {rider.bike->FrontWheel(), rider.bike->RearWheel()}) {
        EXPECT_EQ(wheel->CurrentGroundConfig().GroundType, Mek::GroundType::Sand);
        EXPECT_FLOAT_EQ(wheel->GroundStiffness(), 0.5f);
        // The last check reads the physics collider itself: a stiffness known only to the wheel
        // script would not change the grip.
        EXPECT_FLOAT_EQ(wheel->collider()->forwardFriction().stiffness, 0.5f);
    }
}

TEST(BikePhysicsTest, RidingIntoAWallRaisesTheCollisionAndCrashes) {
    PhysicsRide ride;
    ride.AddFlatGround();
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    // The near face of the wall is at 89.5 m. To exceed the crash limit of 500 (m/s)^2 the bike
    // must arrive with more than 22.4 m/s, which takes a mean acceleration of about 2.8 m/s^2 over
    // that distance.
    wall.transform().SetPosition({0.0f, 1.0f, 90.0f});
    wall.AddComponent<engine::BoxCollider>().SetSize({20.0f, 2.0f, 1.0f});
    LineDriver& rider = ride.AddBike("torvel_700", Straight(), {}, engine::Quat::Identity, 100.0f);
    int hits = 0;
    int crashes = 0;
    rider.bike->CollisionAction.Add(
        [&](Mek::VehicleController&, const engine::Collision&) { ++hits; });
    rider.bike->OnCrashAction.Add([&] { ++crashes; });
    ride.Settle();
    // The loop ends in the step of the first crash. The hits are only required to be at least one,
    // since one impact can raise several collisions.
    for (int i = 0; i < 500 && crashes == 0; ++i) {
        ride.Step();
    }
    EXPECT_GE(hits, 1);
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(rider.bike->InCrash());
    EXPECT_TRUE(rider.bike->BlockControl);
}

TEST(BikePhysicsTest, CatalogueTemplatesInstantiateBikesThatStandOnTheirWheels) {
    PhysicsRide ride;
    ride.AddFlatGround();
    // The templates are registered first, because one of them is then looked up by its path.
    const std::vector<std::string> paths = Mek::BikeTemplates::RegisterAll();
    ASSERT_EQ(paths.size(), 8u);
    EXPECT_EQ(paths.front(), "Bike/Bike_1");
    engine::GameObject* tmpl = engine::Resources::LoadTemplate("Bike/Bike_4");
    ASSERT_NE(tmpl, nullptr);
    engine::GameObject& copy =
        engine::Instantiate(*tmpl, {0.0f, 0.5f, 0.0f}, engine::Quat::Identity);
    auto* bike = copy.GetComponent<Mek::BikeController>();
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->VehicleName, "Torvel 700");
    ride.Step(100);
    EXPECT_TRUE(bike->VehicleIsGrounded());
    EXPECT_TRUE(bike->FrontWheel()->IsGrounded());
    EXPECT_NEAR(bike->RB()->velocity().y, 0.0f, 0.05f) << "settled";
    // The bike was cloned from a template, so a reference that was not moved over would leave the
    // new wheels tied to the template's controller.
    EXPECT_EQ(bike->FrontWheel()->Vehicle(), bike) << "the copy's wheels belong to the copy";
}

// Every level template, ridden by each bike along its main AI route.
struct LevelCase {
    std::string circuit;
    std::string bike;
};

// Eight circuits times three bikes make 24 cases. Each circuit name serves both as the file name
// under circuits and as part of the test name.
std::vector<LevelCase> LevelCases() {
    std::vector<LevelCase> cases;
    for (const char* circuit :
         {"harbour_loop", "pinewood_ring", "quarry_cut", "coastal_sweepers", "vineyard_hills",
          "canyon_raceway", "mountain_pass", "grand_circuit"}) {
        for (const BikeCase& bike : kBikes) {
            cases.push_back({circuit, bike.id});
        }
    }
    return cases;
}

class LevelLapTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelLapTest, ARouteFollowingRiderRidesALapWithoutCrashing) {
    std::string error;
    const std::optional<Circuit> circuit = LoadCircuitFile(
        std::string(BIKERACE_CONTENT_DIR) + "/circuits/" + GetParam().circuit + ".json", error);
    ASSERT_TRUE(circuit) << error;
    const LevelTemplate level = BuildLevelTemplate(*circuit);
    ASSERT_FALSE(level.aiRoutes.empty());
    ASSERT_FALSE(level.grids.empty());

    PhysicsRide ride;
    ride.AddLevel(level);
    const std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup(GetParam().bike);
    ASSERT_TRUE(setup);
    // The set-up is loaded here only for its speed limit. Capping the line at 95 percent of it
    // keeps the asked speed within what the bike can reach.
    const RacingLine line = LineOfRoute(level.aiRoutes.front(), setup->Engine.SpeedLimit * 0.95f);
    const TemplateGridSlot& slot = level.grids.front().slots.front();
    // The bike starts 0.3 m above its grid slot, and Settle gives it time to come down onto the
    // road before the lap begins.
    LineDriver& rider = ride.AddBike(GetParam().bike, line,
                                     slot.position + engine::Vector3{0, 0.3f, 0}, slot.rotation);
    ride.Settle();
    const float lap = line.length;
    int steps = 0;
    // Progress counts from the start, so one line length is a full lap wherever the grid stands.
    // The limit of 20000 steps is 400 s.
    for (; steps < 20000 && rider.progress < lap; ++steps) {
        ride.Step();
        ASSERT_TRUE(rider.Upright()) << "crashed after " << rider.progress << " of " << lap << " m";
    }
    EXPECT_GE(rider.progress, lap);
    EXPECT_LT(rider.maxOffset, 6.0f) << "stayed on the road";
    RecordProperty("lap_seconds", std::to_string(steps * 0.02));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLapTest, testing::ValuesIn(LevelCases()),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                             return info.param.circuit + "_" + info.param.bike;
                         });

// Every step's pose, speed, revolutions and gear of each of three bikes riding together.
std::vector<std::uint32_t> RecordRide(int steps) {
    PhysicsRide ride;
    ride.AddFlatGround();
    const RacingLine loop = TestLoop();
    const engine::Quaternion heading = engine::Quat::LookRotation(loop.points[1] - loop.points[0]);
    for (int i = 0; i < 3; ++i) {
        // The bikes start at offsets of (-3, 0), (0, -8) and (3, -16) in x and z, so they are
        // apart both sideways and lengthwise.
        ride.AddBike(kBikes[i].id, loop,
                     loop.points.front() + engine::Vector3{3.0f * i - 3.0f, 0, -8.0f * i}, heading);
    }
    ride.Settle();
    std::vector<std::uint32_t> bits;
    auto push = [&bits](float value) {
        std::uint32_t raw;
        // Copying the raw bits makes the comparison stricter than == on floats: 0 and -0 differ,
        // while a NaN equals another with the same bits.
        std::memcpy(&raw, &value, sizeof raw);
        bits.push_back(raw);
    };
    for (int i = 0; i < steps; ++i) {
        ride.Step();
        for (LineDriver* rider : ride.riders) {
            const Mek::IVehicleBody& body = *rider->bike->RB();
            const engine::Vector3 p = body.position();
            const engine::Quaternion q = body.rotation();
            const engine::Vector3 v = body.velocity();
            // 3 + 4 + 3 + 3 = 13 values per bike make 39 per step for three bikes. The failure
            // message of the determinism test divides by these numbers, so both must change
            // together.
            for (const float value : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z,
                                      rider->bike->EngineRPM(), rider->bike->CurrentSteerAngle(),
                                      static_cast<float>(rider->bike->CurrentGear())}) {
                push(value);
            }
        }
    }
    return bits;
}

TEST(BikeDeterminismTest, TheSameRideTwiceGivesIdenticalStates) {
    const std::vector<std::uint32_t> first = RecordRide(1500);
    const std::vector<std::uint32_t> second = RecordRide(1500);
    ASSERT_EQ(first.size(), second.size());
    // Stops at the first difference, because later ones would only follow from it. Index 58, for
    // example, is step 1, bike 1, field 6: the w of the rotation.
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], second[i])
            << "step " << i / 39 << " bike " << (i / 13) % 3 << " field " << i % 13;
    }
}

}  // namespace
}  // namespace torvel_test
