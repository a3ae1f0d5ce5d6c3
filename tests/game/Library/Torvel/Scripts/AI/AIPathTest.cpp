// The package AI's waypoint path: distances wrap on a loop and stop at the ends of an open path,
// a waypoint's own distance gives its own point and values, speed limits are clamped at start,
// and the registry drops destroyed paths.
#include "game/Library/Torvel/Scripts/AI/AIPath.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "support/TestWorld.h"

namespace torvel_test {
namespace {

using Mek::AIPath;

// Compares each axis on its own with a tolerance of 0.1 mm, because curve points carry rounding
// error.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The member order matters, since the tests fill it by position: point, left zone, right zone,
// speed limit.
struct Waypoint {
    engine::Vector3 position;
    float left = 1.0f;
    float right = 1.0f;
    float limit = 10.0f;
};

// A path made in the scene and started: inactive while its waypoints go in, as a scene loads.
AIPath& MakePath(const std::vector<Waypoint>& waypoints, bool looped) {
    engine::GameObject& root = engine::GameObject::Create("Path");
    root.SetActive(false);
    auto& path = root.AddComponent<AIPath>();
    path.LoopedPath = looped;
    for (const Waypoint& waypoint : waypoints) {
        engine::GameObject& point = engine::GameObject::Create("Waypoint");
        point.transform().SetParent(&root.transform(), false);
        point.transform().SetPosition(waypoint.position);
        path.Waypoints.emplace_back(&point.transform(), waypoint.left, waypoint.right,
                                    waypoint.limit);
    }
    // Activation comes last, and the path is ready for queries only after the world's next step,
    // so tests call Start() before asking for points.
    root.SetActive(true);
    return path;
}

// Sides of 10 m put the waypoints at distances 0, 10, 20 and 30; the closing side makes a loop 40
// m long, and an open path ends at 30. Every zone width and limit differs, so a swapped side or a
// neighbour's value shows up.
const std::vector<Waypoint> kSquare = {
    {{0, 0, 0}, 1, 2, 10}, {{0, 0, 10}, 3, 4, 20}, {{10, 0, 10}, 5, 6, 30}, {{10, 0, 0}, 7, 8, 40}};

class AIPathTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    void Start() { world.Step(); }
};

TEST_F(AIPathTest, LoopedDistancesWrapAroundTheLength) {
    AIPath& path = MakePath(kSquare, true);
    Start();
    EXPECT_FLOAT_EQ(path.Length(), 40.0f);
    // 45 - 40 = 5 and -5 + 40 = 35: distances wrap in both directions, so progress can keep
    // growing over several laps.
    ExpectNear(path.GetRoutePoint(45.0f).Position, path.GetRoutePoint(5.0f).Position);
    ExpectNear(path.GetRoutePoint(-5.0f).Position, path.GetRoutePoint(35.0f).Position);
}

TEST_F(AIPathTest, AWaypointsOwnDistanceGivesItsPointAndValues) {
    AIPath& path = MakePath(kSquare, true);
    Start();
    // 20 m is two sides along, exactly the third waypoint, so nothing of its neighbours may be
    // mixed in.
    const AIPath::RoutePoint third = path.GetRoutePoint(20.0f);
    ExpectNear(third.Position, {10, 0, 10});
    EXPECT_FLOAT_EQ(third.OvertakeZoneLeft, 5.0f);
    EXPECT_FLOAT_EQ(third.OvertakeZoneRight, 6.0f);
    EXPECT_FLOAT_EQ(third.SpeedLimit, 30.0f);
    // Halfway along a side the values are halfway between its ends.
    EXPECT_FLOAT_EQ(path.GetRoutePoint(25.0f).SpeedLimit, 35.0f);
    EXPECT_NEAR(engine::Vec3::Magnitude(third.Direction), 1.0f, 1e-4f);
}

TEST_F(AIPathTest, AnOpenPathStopsAtItsEnds) {
    AIPath& path = MakePath(kSquare, false);
    Start();
    EXPECT_FLOAT_EQ(path.Length(), 30.0f);
    // 55 lies beyond the 30 m end, so the answer is the last waypoint with its own limit. The
    // direction there is zero rather than a unit vector, and callers must not rely on its length.
    const AIPath::RoutePoint beyond = path.GetRoutePoint(55.0f);
    ExpectNear(beyond.Position, {10, 0, 0});
    ExpectNear(beyond.Direction, {0, 0, 0});
    EXPECT_FLOAT_EQ(beyond.SpeedLimit, 40.0f);

    // A negative distance stops at the first waypoint instead of wrapping to the far end as it
    // does on a loop.
    const AIPath::RoutePoint before = path.GetRoutePoint(-5.0f);
    ExpectNear(before.Position, {0, 0, 0});
    EXPECT_FLOAT_EQ(before.OvertakeZoneLeft, 1.0f);
    EXPECT_FLOAT_EQ(before.OvertakeZoneRight, 2.0f);
    EXPECT_FLOAT_EQ(before.SpeedLimit, 10.0f);
}

TEST_F(AIPathTest, SpeedLimitsAreClampedWhenThePathStarts) {
    AIPath& path = MakePath({{{0, 0, 0}, 1, 1, 200.0f}, {{0, 0, 10}, 1, 1, -5.0f}}, false);
    Start();
    // The limits are clamped to 0 to 150 in the waypoints themselves, so the stored 200 becomes
    // 150 and -5 becomes 0.
    EXPECT_FLOAT_EQ(path.Waypoints[0].SpeedLimit, 150.0f);
    EXPECT_FLOAT_EQ(path.Waypoints[1].SpeedLimit, 0.0f);
}

TEST_F(AIPathTest, PathsOfFewerThanTwoWaypointsAnswerWithoutACurve) {
    // Without waypoints the position falls back to the origin, even on a looped path, where there
    // is no length to wrap by.
    AIPath& none = MakePath({}, true);
    AIPath& one = MakePath({{{3, 0, 4}, 1, 1, 12}}, false);
    Start();
    ExpectNear(none.GetRoutePoint(10.0f).Position, {0, 0, 0});
    // A single waypoint answers for every distance with its own point and limit, and with no
    // direction.
    const AIPath::RoutePoint only = one.GetRoutePoint(10.0f);
    ExpectNear(only.Position, {3, 0, 4});
    ExpectNear(only.Direction, {0, 0, 0});
    EXPECT_FLOAT_EQ(only.SpeedLimit, 12.0f);
}

TEST_F(AIPathTest, TheRegistryDropsDestroyedPathsAndNamesANewFirst) {
    AIPath& first = MakePath(kSquare, true);
    Start();
    EXPECT_EQ(AIPath::FirstPath(), &first);
    engine::DestroyImmediate(first.gameObject());
    // The step after the destruction runs before the second path exists, so the registry has gone
    // through a step with no live path in the scene.
    Start();
    AIPath& second = MakePath(kSquare, true);
    Start();
    EXPECT_EQ(AIPath::FirstPath(), &second);
    // A size of one shows that the destroyed path's entry is gone, not just passed over by
    // FirstPath.
    ASSERT_EQ(AIPath::AIPaths().size(), 1u);
    EXPECT_EQ(AIPath::AIPaths().front().get(), &second);
}

// At 0 the curve is at p1 and at 1 at p2; p0 and p3 only shape the tangents there. This is why a
// path runs through its waypoints instead of merely near them.
TEST(AIPathCurve, CatmullRomPassesThroughTheInnerPoints) {
    const engine::Vector3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 1, 0}, p3{4, 1, 0};
    ExpectNear(AIPath::CatmullRom(p0, p1, p2, p3, 0.0f), p1);
    ExpectNear(AIPath::CatmullRom(p0, p1, p2, p3, 1.0f), p2);
}

}  // namespace
}  // namespace torvel_test
