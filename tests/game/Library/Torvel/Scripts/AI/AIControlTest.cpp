// The package AI drivers on a bike whose body the test scripts: the race driver's stuck cycle
// (wait, back out with mirrored steering, reset when stuck again soon), its stop at the end of an
// open path, the lateral offset's return, the speed cap behind a vehicle, boost triggers; the
// drift driver's handbrake entry and full reverse; the pursuit driver's noticing of its target.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Library/Torvel/Scripts/AI/DriftAIControl.h"
#include "game/Library/Torvel/Scripts/AI/RaceAIControl.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

using Mek::AIPath;

AIPath& MakePath(const std::vector<engine::Vector3>& points, bool looped, float lane = 3.0f,
                 float limit = 20.0f) {
    engine::GameObject& root = engine::GameObject::Create("Path");
    root.SetActive(false);
    auto& path = root.AddComponent<AIPath>();
    path.LoopedPath = looped;
    for (const engine::Vector3& position : points) {
        engine::GameObject& point = engine::GameObject::Create("Waypoint");
        point.transform().SetPosition(position);
        path.Waypoints.emplace_back(&point.transform(), lane, lane, limit);
    }
    root.SetActive(true);
    return path;
}

// A straight road north, 220 m, and back: the bike at the origin faces along it. Waypoints every
// 20 m keep the curve straight between the ends.
std::vector<engine::Vector3> StraightLoop() {
    std::vector<engine::Vector3> points;
    for (float z = -20.0f; z <= 200.0f; z += 20.0f) {
        points.push_back({0.0f, 0.0f, z});
    }
    for (float z = 200.0f; z >= -20.0f; z -= 20.0f) {
        points.push_back({-30.0f, 0.0f, z});
    }
    return points;
}

template <class Control, class Asset = Mek::BaseAIConfigAsset>
Control& AddControl(BikeRig& rig, AIPath* path) {
    engine::GameObject& bike = rig.bike->gameObject();
    bike.SetActive(false);
    auto& control = bike.AddComponent<Control>();
    control.AIConfigAsset = std::make_shared<Asset>();
    if constexpr (requires { control.AIPath; }) {
        control.AIPath.Reset(path);
    }
    bike.SetActive(true);
    return control;
}

// A body on the AI's detection layer moving north at `speed`, `gap` metres ahead of the bike's
// nose, with no gravity.
engine::Rigidbody& VehicleAhead(const BikeRig& rig, float gap, float speed) {
    engine::GameObject& other = engine::GameObject::Create("Ahead");
    other.SetLayer(Mek::B::gameSettings().LayerForAiDetection);
    const float nose = rig.bike->bounds().size().z / 2.0f;
    other.transform().SetPosition({0.0f, 0.5f, nose + gap + 1.0f});
    other.AddComponent<engine::BoxCollider>().SetSize({3.0f, 2.0f, 2.0f});
    auto& body = other.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0.0f, 0.0f, speed});
    return body;
}

TEST(RaceAIControl, StuckInTheFirstSecondsOfTheGameTheVehicleIsReset) {
    BikeRig rig;
    int resets = 0;
    rig.bike->AfterResetVehicleAction.Add([&] { ++resets; });
    AIPath& path = MakePath(StraightLoop(), true);
    auto& ai = AddControl<Mek::RaceAIControl>(rig, &path);
    rig.Step();
    ASSERT_EQ(rig.bike->CarControl.get(), &ai);
    EXPECT_FLOAT_EQ(ai.Acceleration(), 1.0f);  // standing still: full throttle
    // The last backing-out counts from the start of the game: a reset, not a backing-out.
    rig.Step(101);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(ai.Reverse);
}

TEST(RaceAIControl, StuckLaterItBacksOutThenIsResetWhenStuckAgainSoon) {
    BikeRig rig;
    int resets = 0;
    rig.bike->AfterResetVehicleAction.Add([&] { ++resets; });
    rig.Step(350);  // 7 s into the game
    AIPath& path = MakePath(StraightLoop(), true);
    auto& ai = AddControl<Mek::RaceAIControl>(rig, &path);
    rig.Step(101);  // the 2 s wait
    ASSERT_FALSE(ai.Reverse);
    const float steer = ai.Horizontal();
    rig.Step();
    ASSERT_TRUE(ai.Reverse);
    EXPECT_EQ(resets, 0);
    // Backing out swaps the pedals and mirrors the steering, for 2 s.
    EXPECT_FLOAT_EQ(ai.Acceleration(), 0.0f);
    EXPECT_FLOAT_EQ(ai.BrakeReverse(), 1.0f);
    EXPECT_FLOAT_EQ(ai.Horizontal(), -steer);
    rig.Step(102);
    EXPECT_FALSE(ai.Reverse);
    EXPECT_NEAR(ai.LastReverseTime, engine::Time::time(), 0.05f);
    // Stuck again (the bike rolled back and stopped), and 2 s after that backing-out ended: a
    // reset.
    rig.body->v = {};
    rig.Step(103);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(ai.Reverse);
}

TEST(RaceAIControl, StopsWithTheHandbrakeAtTheEndOfAnOpenPath) {
    BikeRig rig;
    AIPath& path = MakePath({{0, 0, -40}, {0, 0, -20}, {0, 0, -5}}, false);
    auto& ai = AddControl<Mek::RaceAIControl>(rig, &path);
    rig.Step(3);
    EXPECT_TRUE(ai.Finished());
    EXPECT_TRUE(ai.HandBrake());
    EXPECT_FLOAT_EQ(ai.Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(ai.Vertical(), 0.0f);
}

TEST(RaceAIControl, TheLateralOffsetReturnsToTheLineWhileTheRearIsClear) {
    BikeRig rig;
    AIPath& path = MakePath(StraightLoop(), true);
    auto& ai = AddControl<Mek::RaceAIControl>(rig, &path);
    rig.Step();
    ai.CurrentHorizontalOffset = 2.0f;
    rig.Step(50);
    // 0.2 of the change speed: 0.6 m in a second.
    EXPECT_NEAR(ai.CurrentHorizontalOffset, 1.4f, 1e-3f);
}

struct CapCase {
    float aggressiveness;
    float expectedAcceleration;
    float expectedBrake;
};

class RaceAIControlSpeedCap : public ::testing::TestWithParam<CapCase> {};

// The bike at 10 m/s, the road's limit 20 m/s, a vehicle at 5 m/s right ahead: the target is
// 5 + aggressiveness * 15 m/s.
TEST_P(RaceAIControlSpeedCap, AVehicleCloseAheadCapsTheTarget) {
    BikeRig rig;
    AIPath& path = MakePath(StraightLoop(), true);
    auto& ai = AddControl<Mek::RaceAIControl, Mek::RaceAIConfigAsset>(rig, &path);
    static_cast<Mek::RaceAIConfigAsset&>(*ai.AIConfigAsset).RaceAIConfig.Aggressiveness =
        GetParam().aggressiveness;
    VehicleAhead(rig, 0.5f, 5.0f);
    rig.body->v = {0.0f, 0.0f, 10.0f};
    rig.Step(22);  // the first front cast comes 0.4 s into the game, a later step reads it
    ASSERT_TRUE(ai.AheadRB);
    EXPECT_NEAR(ai.Acceleration(), GetParam().expectedAcceleration, 0.02f);
    EXPECT_NEAR(ai.BrakeReverse(), GetParam().expectedBrake, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(ByAggressiveness, RaceAIControlSpeedCap,
                         ::testing::Values(CapCase{0.0f, 0.0f, 0.5f}, CapCase{0.5f, 0.25f, 0.0f},
                                           CapCase{1.0f, 1.0f, 0.0f}));

TEST(RaceAIControl, BoostTriggersFollowTheirProbability) {
    BikeRig rig;
    AIPath& path = MakePath(StraightLoop(), true);
    auto& ai = AddControl<Mek::RaceAIControl>(rig, &path);
    rig.Step();
    for (const float probability : {1.0f, 0.0f}) {
        engine::GameObject& volume = engine::GameObject::Create("Boost");
        auto& collider = volume.AddComponent<engine::BoxCollider>();
        collider.SetIsTrigger(true);
        volume.AddComponent<Mek::AITrigger>().BoostProbability = probability;
        ai.OnTriggerEnter(collider);
        EXPECT_EQ(ai.Boost(), probability > 0.0f);
        ai.OnTriggerExit(collider);
        EXPECT_FALSE(ai.Boost());
        EXPECT_FALSE(ai.ActiveTrigger);
    }
}

TEST(RaceAIControl, WithoutAPathOrConfigurationItDisablesItself) {
    BikeRig rig;
    engine::GameObject& bike = rig.bike->gameObject();
    auto& ai = bike.AddComponent<Mek::RaceAIControl>();
    rig.Step();
    EXPECT_FALSE(ai.enabled());  // no path in the scene

    AIPath& path = MakePath(StraightLoop(), true);
    auto& unconfigured = bike.AddComponent<Mek::RaceAIControl>();
    unconfigured.AIPath.Reset(&path);
    rig.Step();
    EXPECT_FALSE(unconfigured.enabled());
    rig.Step();
}

// A bend to the right just ahead, which the drift driver meets at 20 m/s with a 10 m/s limit.
TEST(DriftAIControl, ThrowsTheBikeIntoASharpBendWithTheHandbrakeThenBrakesOnceSliding) {
    BikeRig rig;
    AIPath& path = MakePath({{0, 0, -10}, {0, 0, 6}, {30, 0, 6}, {60, 0, 6}}, false, 3.0f, 10.0f);
    auto& ai = AddControl<Mek::DriftAIControl>(rig, &path);
    rig.body->v = {0.0f, 0.0f, 20.0f};
    rig.Step(2);
    EXPECT_TRUE(ai.HandBrake());
    EXPECT_FLOAT_EQ(ai.BrakeReverse(), 0.0f);
    EXPECT_GT(ai.Horizontal(), 0.0f);

    // Moving 20 degrees right of where it points, as in a slide: it brakes normally.
    rig.body->v = {7.0f, 0.0f, 19.0f};
    rig.Step();
    EXPECT_FALSE(ai.HandBrake());
    EXPECT_GT(ai.BrakeReverse(), 0.1f);
}

TEST(DriftAIControl, BacksOutAtFullReverse) {
    BikeRig rig;
    AIPath& path = MakePath(StraightLoop(), true);
    rig.Step(350);  // past the first seconds, in which a stuck vehicle is reset
    auto& ai = AddControl<Mek::DriftAIControl>(rig, &path);
    rig.Step(102);
    ASSERT_TRUE(ai.Reverse);
    EXPECT_FLOAT_EQ(ai.Acceleration(), 0.0f);
    EXPECT_FLOAT_EQ(ai.BrakeReverse(), 1.0f);
}

struct PursuitCase {
    const char* name;
    engine::Vector3 target;
    bool wall;
    bool noticed;
};

class PursuitAIControlNotices : public ::testing::TestWithParam<PursuitCase> {};

// The sight check runs every 5 s; six seconds give it at least one after the start.
TEST_P(PursuitAIControlNotices, ItsTargetByDistanceOrSight) {
    BikeRig rig;
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.transform().SetPosition(GetParam().target);
    target.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
    auto& body = target.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    if (GetParam().wall) {
        engine::GameObject& wall = engine::GameObject::Create("Wall");
        wall.transform().SetPosition(GetParam().target * 0.5f + engine::Vector3{0, 0.5f, 0});
        wall.AddComponent<engine::BoxCollider>().SetSize({20.0f, 10.0f, 1.0f});
    }
    auto& ai = AddControl<Mek::PursuitAIControl>(rig, nullptr);
    ai.TargetRB.Reset(&body);
    rig.Step(300);
    EXPECT_EQ(ai.InPursuit, GetParam().noticed) << GetParam().name;
    if (!GetParam().noticed) {
        EXPECT_TRUE(ai.HandBrake());
        EXPECT_FLOAT_EQ(ai.Vertical(), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PursuitAIControlNotices,
    ::testing::Values(PursuitCase{"close behind a wall", {0, 0.5f, 20}, true, true},
                      PursuitCase{"close behind the pursuer", {0, 0.5f, -20}, false, true},
                      PursuitCase{"far ahead in the open", {0, 0.5f, 100}, false, true},
                      PursuitCase{"far behind", {0, 0.5f, -100}, false, false},
                      PursuitCase{"far ahead behind a wall", {0, 0.5f, 100}, true, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

TEST(PursuitAIControl, KeepsChasingOnceItHasSeenTheTarget) {
    BikeRig rig;
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.transform().SetPosition({0, 0.5f, 20});
    target.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
    auto& body = target.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& ai = AddControl<Mek::PursuitAIControl>(rig, nullptr);
    ai.TargetRB.Reset(&body);
    rig.Step(2);
    ASSERT_TRUE(ai.InPursuit);
    body.SetPosition({0, 0.5f, -400});
    rig.Step(300);
    EXPECT_TRUE(ai.InPursuit);
    EXPECT_FALSE(ai.HandBrake());
}

}  // namespace
}  // namespace torvel_test
