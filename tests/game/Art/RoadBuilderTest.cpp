// Road meshes from a centre line: surface width and facing, kerbs only in bends, walls facing
// the road, and sections that add up to the whole road.
#include "game/Art/RoadBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace {

using engine::Vector3;
using game::CentreLine;

// Runs along z at x = 0 with width 12, so the road's edges lie at x = -6 and x = 6; the tests
// below read distance from the centre line straight from x.
CentreLine Straight() {
    return CentreLine::FromControlPoints({{{0, 0, 0}, 12.0f}, {{0, 0, 300}, 12.0f}}, false);
}

// Sixteen points, 22.5 degrees apart, start at (0, 0, radius); i = 4 gives a quarter turn and the
// point (radius, 0, 0). The first point is not repeated at the end, because the closed flag joins
// the last one back to it.
CentreLine Ring(float radius) {
    std::vector<game::CentreLineControlPoint> points;
    for (int i = 0; i < 16; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / 16.0f;
        points.push_back({{radius * std::sin(a), 0.0f, radius * std::cos(a)}, 10.0f});
    }
    return CentreLine::FromControlPoints(points, true);
}

TEST(RoadBuilder, TheSurfaceSpansTheWidthAndFacesUp) {
    const game::RoadMeshes road = game::BuildRoadMeshes(Straight());
    const auto& v = road.surface->vertices();
    ASSERT_FALSE(v.empty());
    float widest = 0.0f;
    for (const Vector3& p : v) {
        widest = std::max(widest, std::abs(p.x));
        EXPECT_GE(p.y, 0.0f) << "paint lies on the asphalt, never under it";
    }
    // Half of the 12 width, measured from the centre line.
    EXPECT_NEAR(widest, 6.0f, 1e-4f);
    for (const Vector3& n : road.surface->normals()) {
        EXPECT_NEAR(n.y, 1.0f, 1e-4f);
    }
    // Every triangle winds clockwise seen from above.
    const auto& t = road.surface->GetTriangles(0);
    for (std::size_t i = 0; i < t.size(); i += 3) {
        // For corners (0,0,0), (0,0,1), (1,0,0) the cross product of the two edges is (0,1,0): a
        // positive y means the face points up.
        EXPECT_GT(engine::Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y, 0.0f);
    }
}

TEST(RoadBuilder, KerbsRunOnlyWhereTheRoadBends) {
    EXPECT_EQ(game::BuildRoadMeshes(Straight()).kerbs->vertexCount(), 0);
    EXPECT_GT(game::BuildRoadMeshes(Ring(60.0f)).kerbs->vertexCount(), 0);
    EXPECT_EQ(game::BuildRoadMeshes(Ring(400.0f)).kerbs->vertexCount(), 0)
        << "too gentle for kerbs";
    // The per-sample query has to agree with the meshes built above, for the bend as well as the
    // straight.
    const CentreLine ring = Ring(60.0f);
    EXPECT_TRUE(game::HasKerb(ring, 5));
    EXPECT_FALSE(game::HasKerb(Straight(), 5));
}

TEST(RoadBuilder, BarriersStandBehindTheRunOffAndFaceTheRoad) {
    const game::RoadProfile profile;
    const game::RoadMeshes road = game::BuildRoadMeshes(Straight(), profile);
    const auto& v = road.barriers->vertices();
    const auto& n = road.barriers->normals();
    // The kerb's width counts here even though a straight has no kerb, so the wall's distance does
    // not depend on whether the road bends.
    const float face = 6.0f + profile.kerbWidth + profile.runoff;
    int facingRoad = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_GE(std::abs(v[i].x), face - 1e-3f);
        EXPECT_LE(std::abs(v[i].x), face + profile.barrierThickness + 1e-3f);
        EXPECT_LE(v[i].y, profile.barrierHeight + 1e-4f);
        // Picks the vertices on the inner face whose normal points sideways. At x = +face the
        // normal must have a negative x and at x = -face a positive one, so the product is below
        // zero on both sides.
        if (std::abs(std::abs(v[i].x) - face) < 1e-3f && std::abs(n[i].x) > 0.9f) {
            EXPECT_LT(n[i].x * v[i].x, 0.0f) << "the face looks towards the centre line";
            ++facingRoad;
        }
    }
    // Without this count the test would pass when no vertex matched the filter.
    EXPECT_GT(facingRoad, 0);
    EXPECT_FLOAT_EQ(game::BarrierOffset(Straight().samples()[0], profile), face);
}

TEST(RoadBuilder, SectionsTogetherMakeTheWholeRoad) {
    const CentreLine ring = Ring(120.0f);
    const game::RoadMeshes whole = game::BuildRoadMeshes(ring);
    const auto chunks = game::BuildRoadChunks(ring, 100.0f);
    // The ring is about 2 * pi * 120 = 754 long, so sections of 100 should number seven or eight;
    // six leaves some slack.
    EXPECT_GE(chunks.size(), 6u);
    int surface = 0, kerbs = 0, barriers = 0;
    for (const auto& chunk : chunks) {
        surface += chunk.surface->triangleCount();
        kerbs += chunk.kerbs->triangleCount();
        barriers += chunk.barriers->triangleCount();
    }
    // Each section repeats the rows at its ends; triangles are counted once.
    EXPECT_EQ(barriers, whole.barriers->triangleCount());
    EXPECT_EQ(kerbs, whole.kerbs->triangleCount());
    EXPECT_NEAR(surface, whole.surface->triangleCount(), 6)
        << "dashes cut at a section's end may differ";
}

TEST(RoadBuilder, AClosedRoadHasNoGapAtItsStart) {
    const CentreLine ring = Ring(80.0f);
    const game::RoadMeshes road = game::BuildRoadMeshes(ring);
    const auto& v = road.surface->vertices();
    // The asphalt strip's first and last rows are the same points.
    const std::size_t rows = ring.samples().size() + 1;
    // Each row holds two vertices, left and right, so row r starts at index 2r. With 100 samples
    // there are 101 rows and the last one is vertices 200 and 201, which must meet vertices 0 and
    // 1.
    EXPECT_NEAR(engine::Vec3::Distance(v[0], v[(rows - 1) * 2]), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Vec3::Distance(v[1], v[(rows - 1) * 2 + 1]), 0.0f, 1e-3f);
}

TEST(RoadBuilder, AnEmptyLineGivesEmptyMeshes) {
    const game::RoadMeshes road = game::BuildRoadMeshes(CentreLine{});
    // An empty line yields meshes without vertices, not null pointers, and still one section, so
    // callers can read the result without a special case.
    ASSERT_NE(road.surface, nullptr);
    EXPECT_EQ(road.surface->vertexCount(), 0);
    EXPECT_EQ(game::BuildRoadChunks(CentreLine{}, 50.0f).size(), 1u);
}

}  // namespace
