// Trails behind moving objects and lines through given points.
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Ribbon.h"
#include "support/RenderWorld.h"

namespace {

using engine::Vector3;

TEST(TrailRenderer, RecordsWhereTheObjectWentAndForgetsOldPoints) {
    test::RenderWorld w;
    engine::GameObject& light = engine::GameObject::Create("Tail light");
    auto& trail = light.AddComponent<engine::TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetMinVertexDistance(0.5f);
    // The first step records the starting point, before the object has moved at all.
    w.Step();
    EXPECT_EQ(trail.positionCount(), 1);
    light.transform().Translate({0, 0, 0.2f});
    w.Step();
    EXPECT_EQ(trail.positionCount(), 1) << "moved less than the minimum distance";
    // Each move of 1.0 exceeds the minimum of 0.5 and adds a point: 1 + 5 = 6. The last one lies
    // at 0.2 + 5 * 1.0 = 5.2, since the short move before still counts towards the position.
    for (int i = 0; i < 5; ++i) {
        light.transform().Translate({0, 0, 1.0f});
        w.Step();
    }
    EXPECT_EQ(trail.positionCount(), 6);
    EXPECT_NEAR(trail.GetPosition(5).z, 5.2f, 1e-4f);
    // The object stands still for longer than the 0.5 second lifetime, so the five older points
    // expire.
    w.Step(40);
    EXPECT_EQ(trail.positionCount(), 1) << "only the point where it stands is fresh";
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST(TrailRenderer, DrawsAStripThatFacesTheCamera) {
    test::RenderWorld w;
    w.AddCamera({0, 1, 0});
    engine::GameObject& light = engine::GameObject::Create("Tail light");
    light.transform().SetPosition({0, 0, 10});
    auto& trail = light.AddComponent<engine::TrailRenderer>();
    trail.SetMinVertexDistance(0.1f);
    // The steps see the object at z = 10, 11, 12 and 13, each further than 0.1 from the one
    // before, so there are enough points for a strip by the time the frame is drawn.
    for (int i = 0; i < 4; ++i) {
        w.Step();
        light.transform().Translate({0, 0, 1.0f});
    }
    w.Frame();
    ASSERT_EQ(w.LastView().transparent.size(), 1u);
    EXPECT_EQ(w.LastView().transparent[0].mesh, "Trail");
}

// Three points give 3 * 2 = 6 vertices, and the two segments between them 2 * 2 = 4 triangles. The
// last point has width 0 and still gets its two vertices. The vector after the points is where the
// viewer is: it decides which way the strip turns.
TEST(Ribbon, TwoVerticesAPointAcrossTheLineWidthApart) {
    engine::Mesh mesh;
    engine::BuildRibbon({{{0, 0, 0}, 2.0f}, {{0, 0, 5}, 1.0f}, {{0, 0, 10}, 0.0f}}, {0, 10, 5},
                        mesh);
    ASSERT_EQ(mesh.vertexCount(), 6);
    EXPECT_EQ(mesh.triangleCount(), 4);
    EXPECT_NEAR(engine::Vec3::Distance(mesh.vertices()[0], mesh.vertices()[1]), 2.0f, 1e-5f);
    EXPECT_NEAR(mesh.vertices()[0].y, 0.0f, 1e-5f) << "seen from above, the strip lies flat";
    // The mesh from above is used again on purpose: its six old vertices must be gone, not left
    // over from the earlier strip.
    engine::BuildRibbon({{{0, 0, 0}, 1.0f}}, {0, 10, 0}, mesh);
    EXPECT_EQ(mesh.vertexCount(), 0) << "one point makes no strip";
}

TEST(LineRenderer, PointsInWorldOrLocalSpaceAndALoopClosesTheLine) {
    test::RenderWorld w;
    w.AddCamera({5, 2, -20});
    engine::GameObject& object = engine::GameObject::Create("Route");
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetPositions({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    EXPECT_EQ(line.positionCount(), 3);
    // SetPosition only changes points that exist; it does not make the list longer.
    line.SetPosition(7, {1, 1, 1});  // outside the count: ignored
    EXPECT_EQ(line.positionCount(), 3);
    object.transform().SetPosition({100, 0, 0});
    // The furthest point is at x = 10 and the bounds reach 0.5 beyond it for the line's width. In
    // local space the object's 100 is added as well, giving 110.5.
    EXPECT_NEAR(line.bounds().max().x, 10.5f, 1e-4f) << "world points ignore the object";
    line.SetUseWorldSpace(false);
    EXPECT_NEAR(line.bounds().max().x, 110.5f, 1e-4f);
    line.SetUseWorldSpace(true);
    line.SetLoop(true);
    w.Frame();
    ASSERT_EQ(w.LastView().transparent.size(), 1u);
    EXPECT_EQ(w.LastView().transparent[0].mesh, "Line");
}

}  // namespace
