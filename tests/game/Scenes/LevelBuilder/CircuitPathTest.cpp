// The centre line through waypoints: a circle's waypoints give a circle's length and bend.
#include "game/Scenes/LevelBuilder/CircuitPath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace {

// Spaces the waypoints evenly round the origin, starting at +z: with 24 of them they stand 15
// degrees apart, and number 6 lies on the x axis. The first is not repeated at the end, so closing
// the loop is left to the sampler. Turning the other way only mirrors x.
std::vector<CircuitWaypoint> CircleWaypoints(float radius, int count, bool clockwise) {
    std::vector<CircuitWaypoint> waypoints;
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / count;
        CircuitWaypoint waypoint;
        // Clockwise seen from above: +z then +x.
        waypoint.position = {radius * std::sin(a) * (clockwise ? 1.0f : -1.0f), 0.0f,
                             radius * std::cos(a)};
        // One narrow waypoint among wide ones makes the blending of widths visible.
        waypoint.width = i == 0 ? 10.0f : 14.0f;
        waypoints.push_back(waypoint);
    }
    return waypoints;
}

TEST(CircuitPathTest, AClosedCircleSamplesEvenlyAtItsLength) {
    const PathSamples path = SampleClosedPath(CircleWaypoints(100.0f, 24, true), 2.0f);
    const float circumference = 2.0f * engine::Mathf::PI * 100.0f;
    EXPECT_NEAR(path.length, circumference, circumference * 0.002f);
    ASSERT_GT(path.sections.size(), 300u);
    // A closed path has as many gaps as sections, the last gap leading back to the first section,
    // so the division is by the full count. About 628.3 m at 2 m gives some 314 sections.
    const float step = path.length / static_cast<float>(path.sections.size());
    EXPECT_NEAR(step, 2.0f, 0.05f);
    for (std::size_t i = 1; i < path.distances.size(); ++i) {
        EXPECT_NEAR(path.distances[i] - path.distances[i - 1], step, 1e-3f);
    }
    for (const RoadSection& section : path.sections) {
        // The circle is centred on the origin, so a section's distance from there is its radius.
        EXPECT_NEAR(engine::Vec3::Magnitude(section.position), 100.0f, 0.3f);
        EXPECT_NEAR(engine::Vec3::Magnitude(section.forward), 1.0f, 1e-4f);
        // The tangent of a circle is square to its radius.
        EXPECT_NEAR(engine::Vec3::Dot(section.forward, engine::Vec3::Normalized(section.position)),
                    0.0f, 0.02f);
    }
    ASSERT_EQ(path.waypointDistances.size(), 24u);
    EXPECT_FLOAT_EQ(path.waypointDistances[0], 0.0f);
    // Waypoint 6 of 24 is a quarter of the way round, at about 157 m.
    EXPECT_NEAR(path.waypointDistances[6], circumference / 4.0f, 1.0f);
    // Widths blend between the waypoints: narrow at the first, full width half-way round.
    EXPECT_FLOAT_EQ(path.sections.front().width, 10.0f);
    EXPECT_FLOAT_EQ(path.sections[path.sections.size() / 2].width, 14.0f);
}

TEST(CircuitPathTest, CurvatureIsOneOverTheRadiusAndSignedByTheTurn) {
    for (const bool clockwise : {true, false}) {
        const PathSamples path = SampleClosedPath(CircleWaypoints(80.0f, 24, clockwise), 2.0f);
        const std::vector<float> curvature = Curvature(path.sections, true);
        for (const float k : curvature) {
            // A right-hand turn counts as positive: 1 / 80 is 0.0125. A wrong sign would be off by
            // 0.025, far beyond the tolerance.
            EXPECT_NEAR(k, (clockwise ? 1.0f : -1.0f) / 80.0f, 0.0015f);
        }
    }
}

TEST(CircuitPathTest, AnOpenPathRunsFromItsFirstToItsLastWaypoint) {
    const std::vector<CircuitWaypoint> waypoints = {
        {{0, 0, 0}, 12, 0}, {{0, 0, 50}, 12, 0}, {{0, 0, 100}, 12, 0}};
    const PathSamples path = SampleOpenPath(waypoints, 2.0f, std::nullopt, std::nullopt);
    EXPECT_NEAR(path.length, 100.0f, 1e-3f);
    // Both ends are sampled, so 100 m in 2 m steps gives 50 gaps and 51 sections, one more than
    // gaps, unlike the closed path.
    ASSERT_EQ(path.sections.size(), 51u);
    EXPECT_NEAR(path.sections.back().position.z, 100.0f, 1e-3f);
    for (const RoadSection& section : path.sections) {
        EXPECT_NEAR(section.position.x, 0.0f, 1e-4f);
        EXPECT_NEAR(section.forward.z, 1.0f, 1e-4f);
    }
}

}  // namespace
