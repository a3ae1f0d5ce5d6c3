// The package's race driver on a physical bike: it rides laps of a waypoint loop on flat asphalt
// by itself, and a pursuit driver closes on a bike that rides away from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/Library/Torvel/Scripts/AI/DriftAIControl.h"
#include "game/Library/Torvel/Scripts/AI/RaceAIControl.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/support/PhysicsRide.h"

namespace torvel_test {
namespace {

// An oval of two 120 m straights joined by bends of 30 m radius, anticlockwise seen from above,
// limited to 15 m/s.
Mek::AIPath& Oval() {
    engine::GameObject& root = engine::GameObject::Create("Oval");
    // The object stays inactive until its waypoints are in, so the path does not start with an
    // empty list.
    root.SetActive(false);
    auto& path = root.AddComponent<Mek::AIPath>();
    std::vector<engine::Vector3> points;
    // Gives z = 0 to 100. The point at z = 120 is left to the bend, since a doubled waypoint would
    // make a segment of no length.
    for (float z = 0.0f; z < 120.0f; z += 20.0f) {
        points.push_back({0.0f, 0.0f, z});
    }
    // Half a circle about (-30, 120): k = 0 gives (0, 120), k = 3 the top at (-30, 150) and k = 6
    // (-60, 120), where the way back begins.
    for (int k = 0; k <= 6; ++k) {
        const float a = engine::Mathf::PI * static_cast<float>(k) / 6.0f;
        points.push_back({-30.0f + 30.0f * std::cos(a), 0.0f, 120.0f + 30.0f * std::sin(a)});
    }
    // Runs from z = 100 down to 20; the point at z = 0 belongs to the second bend.
    for (float z = 100.0f; z > 0.0f; z -= 20.0f) {
        points.push_back({-60.0f, 0.0f, z});
    }
    // The lower half circle starts at (-60, 0) and passes (-30, -30). It stops before k = 6, which
    // would be (0, 0) again, the first waypoint, and the loop closes that last gap itself.
    for (int k = 0; k < 6; ++k) {
        const float a = engine::Mathf::PI * (1.0f + static_cast<float>(k) / 6.0f);
        points.push_back({-30.0f + 30.0f * std::cos(a), 0.0f, 30.0f * std::sin(a)});
    }
    for (const engine::Vector3& position : points) {
        engine::GameObject& point = engine::GameObject::Create("Waypoint");
        point.transform().SetPosition(position);
        path.Waypoints.emplace_back(&point.transform(), 3.0f, 3.0f, 15.0f);
    }
    root.SetActive(true);
    return path;
}

Mek::BikeController& Bike(const engine::Vector3& position) {
    // When the named setup cannot be loaded, the bike is spawned from a default BikeSetup instead.
    std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup("torvel_700");
    return Mek::BikeBuilder::Spawn(setup ? *setup : Mek::BikeSetup{}, Mek::PhysicsBikeParts(),
                                   position, engine::Quaternion{});
}

template <class Control>
Control& Drive(Mek::BikeController& bike, std::shared_ptr<Mek::BaseAIConfigAsset> asset) {
    // The driver goes onto the bike first and gets its configuration afterwards. Callers set the
    // path or target on the returned reference before they step the ride.
    auto& control = bike.gameObject().AddComponent<Control>();
    control.AIConfigAsset = std::move(asset);
    return control;
}

TEST(AIControlRide, TheRaceDriverRidesLapsOfALoop) {
    PhysicsRide ride;
    ride.AddFlatGround();
    Mek::AIPath& path = Oval();
    Mek::BikeController& bike = Bike({0.0f, 0.6f, 2.0f});
    auto asset = std::make_shared<Mek::RaceAIConfigAsset>();
    auto& ai = Drive<Mek::RaceAIControl>(bike, asset);
    ai.AIPath.Reset(&path);
    // One step runs before the first reading, so the start value is one the driver has had a step
    // to set. The lambda lets that step and the reading initialise a const.
    const float start = [&] {
        ride.Step();
        return ai.ProgressDistance;
    }();
    // At 50 steps a second this is 4500 steps. A lap is about 2 * 120 + 2 * pi * 30 = 428 m, so
    // two laps in 90 s need an average of roughly 9.5 m/s, well below the 15 m/s limit.
    ride.Step(50 * 90);  // 90 s
    EXPECT_GT(ai.ProgressDistance - start, 2.0f * path.Length());
    EXPECT_FALSE(bike.InCrash());
}

TEST(AIControlRide, ThePursuitDriverClosesOnABikeAhead) {
    PhysicsRide ride;
    ride.AddFlatGround();
    Mek::AIPath& path = Oval();
    // The target starts 28 m ahead of the pursuer on the same straight and rides the loop with its
    // own race driver.
    Mek::BikeController& target = Bike({0.0f, 0.6f, 30.0f});
    Drive<Mek::RaceAIControl>(target, std::make_shared<Mek::RaceAIConfigAsset>())
        .AIPath.Reset(&path);
    Mek::BikeController& pursuer = Bike({0.0f, 0.6f, 2.0f});
    auto& ai = Drive<Mek::PursuitAIControl>(pursuer, std::make_shared<Mek::PursuitAIConfigAsset>());
    ai.TargetRB.Reset(target.GetComponent<engine::Rigidbody>());
    // Stops the test if the target has no rigidbody, as the pursuer would then have nothing to
    // chase.
    ASSERT_TRUE(ai.TargetRB);
    const auto gap = [&] {
        return engine::Vec3::Distance(target.transform().position(),
                                      pursuer.transform().position());
    };
    ride.Step();
    EXPECT_TRUE(ai.InPursuit);
    float closest = gap();
    // The gap is sampled once a second for 40 s and the smallest is kept. The pursuer has to come
    // within 10 m at one of those samples, not stay there until the end.
    for (int second = 0; second < 40; ++second) {
        ride.Step(50);
        closest = std::min(closest, gap());
    }
    EXPECT_LT(closest, 10.0f);
}

}  // namespace
}  // namespace torvel_test
