// The primitives of the mesh builder: every face points out of its shape.
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/math/Quaternion.h"

namespace {

using engine::MeshBuilder;
using engine::Vector3;

// One case of the outward test. The add function fills a fresh builder, and directions are then
// measured from centre. This suits shapes whose faces can all be seen from one inner point; a
// torus has no such point and gets its own test below.
struct Shape {
    const char* what;
    std::function<void(MeshBuilder&)> add;
    Vector3 centre;  // inside the shape: every face looks away from it
};

// Holds no state of its own: every Shape in the list further down runs the test body once, with
// its own builder.
class MeshBuilderShapes : public ::testing::TestWithParam<Shape> {};

// Each triangle's winding (clockwise from the front) and each vertex normal face outwards.
TEST_P(MeshBuilderShapes, FacesAndNormalsPointOutwards) {
    MeshBuilder builder;
    GetParam().add(builder);
    const auto mesh = builder.Build(GetParam().what);
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& t = mesh->GetTriangles(0);
    // An empty index list would skip the loop and pass without checking anything, so the test ends
    // here instead.
    ASSERT_FALSE(t.empty());
    // The loop reads normals with vertex indices, so a shorter normal list would be read past its
    // end.
    ASSERT_EQ(n.size(), v.size());
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        // With a = (0,0,0), b = (0,1,0), c = (1,0,0) the product is (0,0,-1): it points to the
        // side from which the corners run clockwise. Its length is twice the triangle's area.
        const Vector3 face = engine::Vec3::Cross(b - a, c - a);
        // A triangle without area has no direction, and its dot product of about 0 would fail the
        // strict comparison below.
        if (engine::Vec3::SqrMagnitude(face) < 1e-12f) {
            continue;  // a sliver at a pole
        }
        // Runs from the centre to the middle of the triangle. A positive dot product with it means
        // the face leans less than 90 degrees from straight outwards.
        const Vector3 out = (a + b + c) / 3.0f - GetParam().centre;
        EXPECT_GT(engine::Vec3::Dot(face, out), 0.0f) << GetParam().what << " triangle " << i / 3;
        // Vertex normals are measured at their own vertex, not against the face, because a smooth
        // shape's normals differ from those of its flat triangles.
        for (std::uint32_t k : {t[i], t[i + 1], t[i + 2]}) {
            EXPECT_GT(engine::Vec3::Dot(n[k], v[k] - GetParam().centre), 0.0f) << GetParam().what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshBuilderShapes,
    ::testing::Values(Shape{"box",
                            [](MeshBuilder& b) {
                                // The centre is off the origin on purpose of the check: a box left
                                // at the origin would have its +Y face below y = 2 and fail.
                                b.AddBox({1, 2, 3}, {2, 1, 4});
                            },
                            {1, 2, 3}},
                      Shape{"tapered box",
                            [](MeshBuilder& b) {
                                b.AddTaperedBox({0, 0, 0}, {2, 2, 2}, 0.5f, 0.3f);
                            },
                            {0, 0, 0}},
                      Shape{"cylinder",
                            [](MeshBuilder& b) {
                                b.AddCylinder({0, -1, 0}, {0, 1, 0}, 0.5f, 0.5f, 7);
                            },
                            {0, 0, 0}},
                      Shape{"smooth cylinder",
                            [](MeshBuilder& b) {
                                // The axis lies along X and the radii differ, so the side slopes
                                // and the normals must follow the end points given.
                                b.AddCylinder({-1, 0, 0}, {1, 0, 0}, 0.6f, 0.3f, 9, true, true);
                            },
                            {0, 0, 0}},
                      Shape{"cone",
                            [](MeshBuilder& b) {
                                // The origin is the middle of the wide end, where a face in that
                                // plane would give a dot product of 0. The centre therefore sits
                                // half a unit up the axis.
                                b.AddCylinder({0, 0, 0}, {0, 2, 0}, 1.0f, 0.0f, 6);
                            },
                            {0, 0.5f, 0}},
                      Shape{"upside-down cone",
                            [](MeshBuilder& b) {
                                // Here the wide end is at y = 2, so the centre moves up to 1.5 to
                                // stay well inside.
                                b.AddCylinder({0, 0, 0}, {0, 2, 0}, 0.0f, 1.0f, 6);
                            },
                            {0, 1.5f, 0}},
                      Shape{"sphere",
                            [](MeshBuilder& b) {
                                b.AddSphere({0, 0, 0}, {1, 2, 1}, 5, 8);
                            },
                            {0, 0, 0}},
                      Shape{"smooth sphere",
                            [](MeshBuilder& b) {
                                b.AddSphere({0, 0, 0}, {1, 1, 1.5f}, 6, 9, true);
                            },
                            {0, 0, 0}}));

TEST(MeshBuilder, TorusFacesPointAwayFromItsRing) {
    for (bool smooth : {false, true}) {
        MeshBuilder builder;
        builder.AddTorus({0, 0, 0}, engine::Vec3::Right, 1.0f, 0.25f, 12, 6, smooth);
        const auto mesh = builder.Build("Torus");
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        // The inner side of the tube faces the middle of the torus, so directions are taken from
        // the ring. The vertex (0, 0.75, 0) has the ring point (0, 1, 0), and its normal must
        // point along -Y.
        for (std::size_t k = 0; k < v.size(); ++k) {
            // The nearest point of the ring (in the YZ plane, radius 1).
            const Vector3 ring = engine::Vec3::Normalized(Vector3{0, v[k].y, v[k].z});
            EXPECT_GT(engine::Vec3::Dot(n[k], v[k] - ring), 0.0f)
                << (smooth ? "smooth" : "faceted");
        }
    }
}

TEST(MeshBuilder, SmoothShapesShareVertices) {
    MeshBuilder faceted, smooth;
    faceted.AddTorus({0, 0, 0}, engine::Vec3::Up, 1.0f, 0.2f, 16, 6);
    smooth.AddTorus({0, 0, 0}, engine::Vec3::Up, 1.0f, 0.2f, 16, 6, true);
    // A faceted torus gives each of its 96 quads four corners of its own, 384 in all. The smooth
    // one keeps one vertex per grid point and closes both seams without doubles; repeated seams
    // would make 17 * 7 = 119.
    EXPECT_EQ(faceted.vertexCount(), 16 * 6 * 4);
    EXPECT_EQ(smooth.vertexCount(), 16 * 6);
}

TEST(MeshBuilder, TheTransformStackPlacesShapesAndColoursStick) {
    MeshBuilder builder;
    builder.SetColor(engine::Color32{10, 20, 30, 128});
    builder.PushTransform(engine::Mat4::Translate({10, 0, 0}));
    // The transform pushed last acts first: (1, 0, 0) turns to (0, 0, -1) and then moves to (10,
    // 0, -1). In the other order it would end at (0, 0, -11).
    builder.PushTransform(engine::Mat4::Rotate(engine::Quat::Euler(0, 90, 0)));
    builder.AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    builder.PopTransform();
    builder.PopTransform();
    // With both transforms popped, the same corners land unmoved as vertices 3 to 5.
    builder.AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    const auto mesh = builder.Build("Placed");
    ASSERT_EQ(mesh->vertexCount(), 6);
    EXPECT_NEAR(mesh->vertices()[2].x, 10.0f, 1e-5f);
    EXPECT_NEAR(mesh->vertices()[2].z, -1.0f, 1e-5f) << "a quarter turn about Y takes +X to -Z";
    EXPECT_NEAR(mesh->normals()[0].x, -1.0f, 1e-5f) << "the normal turns with it";
    EXPECT_NEAR(mesh->vertices()[5].x, 1.0f, 1e-5f);
    // Vertex 4 belongs to the second triangle: the colour set before the pushes outlives the pops.
    EXPECT_EQ(mesh->colors32()[4], (engine::Color32{10, 20, 30, 128}));
    // The bounds are taken from the placed vertices, whose largest x is that of the moved
    // triangle.
    EXPECT_EQ(mesh->bounds().max().x, 10.0f);
}

TEST(MeshBuilder, AppendAddsToAMeshsFirstSubmesh) {
    MeshBuilder first, second;
    first.AddBox({0, 0, 0}, {1, 1, 1});
    second.AddBox({3, 0, 0}, {1, 1, 1});
    auto mesh = first.Build("Both");
    second.AppendTo(*mesh);
    EXPECT_EQ(mesh->vertexCount(), 48);
    EXPECT_EQ(mesh->triangleCount(), 24);
    // A box has 24 vertices, four for each face, so the second box's indices must be shifted by
    // 24: its last one, 23, becomes 47.
    EXPECT_EQ(mesh->GetTriangles(0).back(), 47u);
}

}  // namespace
