// Meshes built and edited at run time: attribute checks, submeshes, normals and bounds.
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// A unit square in the plane z = 0, its corners clockwise seen from -Z. The two triangles share
// the diagonal 0-2, so four vertices serve six indices.
engine::Mesh Quad() {
    engine::Mesh mesh("Quad");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST(Mesh, AttributesOfTheWrongCountAreRefusedWithAnError) {
    // The world is made before the mesh calls, so that its log is there to receive their errors.
    testing_support::TestWorld world;
    engine::Mesh mesh = Quad();
    EXPECT_FALSE(mesh.SetNormals({{0, 0, -1}}));
    EXPECT_FALSE(mesh.SetColors({engine::Color32{1, 2, 3, 4}, engine::Color32{}}));
    EXPECT_FALSE(mesh.SetUVs({{0, 0}}));
    EXPECT_FALSE(mesh.SetTangents({{1, 0, 0, 1}}));
    // A refused list leaves the attribute as it was, here empty, and not partly filled.
    EXPECT_TRUE(mesh.normals().empty());
    // The message must hold both pieces, the mesh's name and the two counts, so that a reader of
    // the log can find the culprit.
    EXPECT_TRUE(world.log().Has(engine::LogType::Error, {"Quad", "1 normals for 4 vertices"}));
    EXPECT_TRUE(mesh.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_TRUE(mesh.SetUVs({})) << "an empty list clears the attribute";
}

// One refused index list, with a piece of the message it must log.
struct BadTriangles {
    const char* what;
    std::vector<std::uint32_t> indices;
    const char* logged;
};

class MeshTriangles : public ::testing::TestWithParam<BadTriangles> {};

// The cases trip separate checks. {0, 1} has valid indices but the wrong length; {0, 1, 4} is a
// whole triangle, but four vertices end at index 3.
TEST_P(MeshTriangles, BadIndexListsAreRefusedAndTheOldOnesKept) {
    testing_support::TestWorld world;
    engine::Mesh mesh = Quad();
    EXPECT_FALSE(mesh.SetTriangles(GetParam().indices)) << GetParam().what;
    // The six indices set by Quad() are still there, so a failed call changes nothing.
    EXPECT_EQ(mesh.GetTriangles(0).size(), 6u);
    EXPECT_TRUE(world.Logged(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeshTriangles,
    ::testing::Values(BadTriangles{"not whole triangles", {0, 1}, "whole number of triangles"},
                      BadTriangles{
                          "index past the vertices", {0, 1, 4}, "index 4 is out of range"}));

TEST(Mesh, SubmeshesGrowWhenSetAndCountTogether) {
    engine::Mesh mesh = Quad();
    // Writing to submesh 2 of a one-submesh mesh makes the list three long and leaves submesh 1
    // empty. The triangles then add up as 2 + 0 + 1.
    ASSERT_TRUE(mesh.SetTriangles({0, 2, 3}, 2));
    EXPECT_EQ(mesh.subMeshCount(), 3);
    EXPECT_TRUE(mesh.GetTriangles(1).empty());
    EXPECT_EQ(mesh.triangleCount(), 3);
    // The joined list holds 6 + 0 + 3 indices.
    EXPECT_EQ(mesh.triangles().size(), 9u);
    EXPECT_TRUE(mesh.GetTriangles(7).empty()) << "a submesh past the end reads empty";
    // Shrinking the count throws away the triangles of the submeshes cut off.
    mesh.SetSubMeshCount(1);
    EXPECT_EQ(mesh.triangleCount(), 2);
}

TEST(Mesh, NewPositionsOfAnotherCountDropWhatNoLongerFits) {
    engine::Mesh mesh = Quad();
    mesh.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // One vertex fewer than before: four UVs no longer match. The triangle list goes as a whole,
    // even though its first triangle (0, 1, 2) would still fit.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(mesh.uv().empty());
    EXPECT_TRUE(mesh.GetTriangles(0).empty()) << "index 3 no longer exists";
    engine::Mesh same = Quad();
    same.SetVertices({{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1}});
    EXPECT_EQ(same.GetTriangles(0).size(), 6u) << "moving the same vertices keeps the triangles";
}

TEST(Mesh, NormalsPointOutOfClockwiseFacesAndBoundsHoldEveryVertex) {
    engine::Mesh mesh = Quad();
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 4u);
    // Both triangles lie in one plane, so the corners they share get the same normal as the
    // others.
    for (const Vector3& n : mesh.normals()) {
        EXPECT_NEAR(n.z, -1.0f, 1e-6f) << "clockwise seen from -Z faces -Z";
    }
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), Vector3(1, 1, 0));
}

TEST(Mesh, SharedVerticesGetTheMeanOfTheirFaces) {
    // Two faces folded along x = 0: one facing -Z, one facing +X.
    engine::Mesh mesh("Fold");
    // Vertices 0 and 1 lie on the fold and belong to both faces. The first triangle faces -Z, the
    // other two make up the square that faces +X.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {0, 0, 1}, {0, 1, 1}});
    mesh.SetTriangles({0, 2, 1, 0, 1, 4, 0, 4, 3});
    mesh.RecalculateNormals();
    const Vector3 shared = mesh.normals()[0];
    // The loose limits ask that both faces pull on the normal, without fixing how they are
    // weighted. Summing the three unit triangle normals gives (2, 0, -1), about (0.89, 0, -0.45)
    // at length 1.
    EXPECT_GT(shared.x, 0.1f);
    EXPECT_LT(shared.z, -0.1f);
    EXPECT_NEAR(engine::Vec3::Magnitude(shared), 1.0f, 1e-5f);
}

TEST(Mesh, TangentsFollowTheUvs) {
    engine::Mesh mesh = Quad();
    mesh.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.RecalculateNormals();
    // Tangents are worked out last, when UVs and normals are both in place. Here u goes from 0 to
    // 1 as x does, which gives +X.
    mesh.RecalculateTangents();
    ASSERT_EQ(mesh.tangents().size(), 4u);
    EXPECT_NEAR(mesh.tangents()[0].x, 1.0f, 1e-5f) << "u grows along +X";
}

TEST(Mesh, ChangesBumpTheVersionAndCopiesAreNewMeshes) {
    engine::Mesh mesh = Quad();
    const auto before = mesh.version();
    // The positions are the same as before, yet the version rises: it marks that data was set, not
    // that it differs.
    mesh.SetVertices(mesh.vertices());
    EXPECT_GT(mesh.version(), before);
    // A copy has the same data under a new id, and it owns that data: clearing the original
    // further down leaves its four vertices alone.
    const engine::Mesh copy(mesh);
    EXPECT_NE(copy.id(), mesh.id());
    EXPECT_EQ(copy.vertices(), mesh.vertices());
    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    // A cleared mesh still has one submesh, not zero.
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_EQ(copy.vertexCount(), 4);
}

}  // namespace
