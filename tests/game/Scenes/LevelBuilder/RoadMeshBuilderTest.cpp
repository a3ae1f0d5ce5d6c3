// The road mesh of a straight road: strips where the sections say, faces the right way up.
#include "game/Scenes/LevelBuilder/RoadMeshBuilder.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// A straight 40 m road along +z in 2 m sections, 10 m wide.
LevelRoad Straight(std::uint8_t flags, float bank = 0.0f) {
    LevelRoad road;
    road.loop = false;
    for (int i = 0; i <= 20; ++i) {
        RoadSection section;
        section.position = {0.0f, 0.0f, 2.0f * static_cast<float>(i)};
        section.width = 10.0f;
        section.bank = bank;
        section.flags = flags;
        road.sections.push_back(section);
    }
    return road;
}

// The face normal of each triangle by its winding (clockwise seen from the front, in the
// engine's left-handed axes), against the stored vertex normal.
void ExpectFacesFollowNormals(const RoadSurfaceMesh& surface) {
    for (std::size_t t = 0; t < surface.triangles.size(); t += 3) {
        const Vector3& a = surface.vertices[surface.triangles[t]];
        const Vector3& b = surface.vertices[surface.triangles[t + 1]];
        const Vector3& c = surface.vertices[surface.triangles[t + 2]];
        const Vector3 face = engine::Vec3::Normalized(engine::Vec3::Cross(b - a, c - a));
        EXPECT_GT(engine::Vec3::Dot(face, surface.normals[surface.triangles[t]]), 0.99f)
            << surface.name << " triangle " << t / 3;
    }
}

TEST(RoadMeshBuilderTest, AStraightRoadWithKerbsAndBarriers) {
    const RoadMesh mesh =
        BuildRoadMesh(Straight(KerbLeft | KerbRight | BarrierLeft | BarrierRight));
    const RoadSurfaceMesh* road = mesh.Find("Road");
    const RoadSurfaceMesh* kerbs = mesh.Find("Kerbs");
    const RoadSurfaceMesh* verges = mesh.Find("Verges");
    const RoadSurfaceMesh* barriers = mesh.Find("Barriers");
    ASSERT_TRUE(road && kerbs && verges && barriers);
    // 20 segments: one quad of asphalt, and one quad per side of kerb, verge and barrier.
    EXPECT_EQ(road->triangles.size(), 20u * 6u);
    EXPECT_EQ(kerbs->triangles.size(), 20u * 2u * 6u);
    EXPECT_EQ(verges->triangles.size(), 20u * 2u * 6u);
    EXPECT_EQ(barriers->triangles.size(), 20u * 2u * 6u);
    EXPECT_EQ(mesh.triangleCount(), 20u * 7u * 2u);
    EXPECT_EQ(road->vertices.size(), road->normals.size());
    EXPECT_EQ(road->vertices.size(), road->uvs.size());
    EXPECT_EQ(road->vertices.size(), road->colors.size());

    const engine::Bounds asphalt = road->bounds();
    EXPECT_FLOAT_EQ(asphalt.min().x, -5.0f);
    EXPECT_FLOAT_EQ(asphalt.max().x, 5.0f);
    EXPECT_FLOAT_EQ(asphalt.max().z, 40.0f);
    // Walls on the outer edge of the run-off: 5 + 1.2 + 5 m out, 1.2 m high.
    const engine::Bounds walls = barriers->bounds();
    EXPECT_NEAR(walls.max().x, 11.2f, 1e-4f);
    EXPECT_NEAR(walls.max().y, 1.2f, 1e-4f);
    for (const RoadSurfaceMesh* surface : {road, kerbs, verges, barriers}) {
        ExpectFacesFollowNormals(*surface);
    }
    for (const Vector3& normal : road->normals) {
        EXPECT_NEAR(normal.y, 1.0f, 1e-5f);
    }
    // Barriers face the road.
    for (std::size_t i = 0; i < barriers->vertices.size(); ++i) {
        EXPECT_LT(barriers->vertices[i].x * barriers->normals[i].x, 0.0f);
    }
    EXPECT_EQ(road->groundType, RoadGroundType::Asphalt);
    EXPECT_EQ(verges->groundType, RoadGroundType::Gravel);
    EXPECT_EQ(barriers->groundType, RoadGroundType::Default);
}

TEST(RoadMeshBuilderTest, SidesWithoutKerbOrBarrierGetRunOffAndNoWall) {
    const RoadMesh mesh = BuildRoadMesh(Straight(BarrierRight));
    EXPECT_TRUE(mesh.Find("Kerbs")->empty());
    // Kerb strips become run-off, so the verges hold both strips of each side.
    EXPECT_EQ(mesh.Find("Verges")->triangles.size(), 20u * 4u * 6u);
    const RoadSurfaceMesh* barriers = mesh.Find("Barriers");
    EXPECT_EQ(barriers->triangles.size(), 20u * 6u);
    EXPECT_GT(barriers->bounds().min().x, 0.0f);
}

TEST(RoadMeshBuilderTest, BankingTiltsTheSurfaceAboutTheCentreLine) {
    const RoadMesh mesh = BuildRoadMesh(Straight(0, 10.0f));
    const RoadSurfaceMesh& road = *mesh.Find("Road");
    // Positive banking lowers the right edge.
    const engine::Bounds box = road.bounds();
    EXPECT_NEAR(box.max().y, 5.0f * std::sin(10.0f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_NEAR(box.min().y, -box.max().y, 1e-4f);
    for (std::size_t i = 0; i < road.vertices.size(); ++i) {
        EXPECT_EQ(road.vertices[i].x > 0.0f, road.vertices[i].y < 0.0f);
    }
    ExpectFacesFollowNormals(road);
}

TEST(RoadMeshBuilderTest, ALoopClosesAndTooFewSectionsGiveNothing) {
    LevelRoad loop = Straight(0);
    loop.loop = true;
    EXPECT_EQ(BuildRoadMesh(loop).Find("Road")->triangles.size(), 21u * 6u);
    LevelRoad one = Straight(0);
    one.sections.resize(1);
    EXPECT_EQ(BuildRoadMesh(one).triangleCount(), 0u);
}

}  // namespace
