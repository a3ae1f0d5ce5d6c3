// The planar mirror: a reflection render into a texture per drawing, handed to the surface's
// materials; the quality's texture size, layer 4 never reflected, the source camera's view for
// every drawing camera, and texture and camera rebuilt after a disable.
#include "game/Library/VOXA/Core/Scripts/Runtime/Reflection/ReflectiveSurface.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/RenderWorld.h"

namespace {

using VOXA::ReflectionQuality;
using VOXA::ReflectiveSurface;

// Each test builds a Mirror, draws one or more frames, then reads either the surface's own texture
// and camera or the views the world's recorder kept. The floor is a cube flattened to a thin slab
// that carries the surface, and the eye is the source camera whose view it mirrors. The members
// are initialised in the order they are declared, so the world has to come first: the camera, the
// floor and the surface are all made from it.
struct Mirror {
    test::RenderWorld world;
    engine::Camera& eye = world.AddCamera({0.0f, 2.0f, -6.0f}, "Eye");
    engine::MeshRenderer& floor = world.AddCube({0.0f, 0.0f, 0.0f}, "Floor", "Mirror");
    ReflectiveSurface& surface = floor.gameObject().AddComponent<ReflectiveSurface>();
    Mirror() {
        floor.transform().SetLocalScale({10.0f, 0.1f, 10.0f});
        surface.cam = eye;
    }
    // The views rendered into the reflection texture in the last frame.
    std::vector<const test::RecordedView*> ReflectionViews() {
        std::vector<const test::RecordedView*> views;
        for (const auto& view : world.recorder().views) {
            // The width alone could match an ordinary view, so inverted culling is asked for as
            // well: mirroring flips the winding of the triangles. The pointers refer to the
            // recorder's own list, so read them before drawing another frame.
            if (view.view.targetWidth ==
                    ReflectiveSurface::TextureSize(surface.reflectionQuality) &&
                view.view.invertCulling) {
                views.push_back(&view);
            }
        }
        return views;
    }
};

TEST(ReflectiveSurfaceTest, MirrorMatrixReflectsAcrossThePlane) {
    // The plane is the normal (0, 1, 0) and the offset -1. The point at y = 3 lies 2 above it and
    // lands 2 below: 3 - 2 * (3 - 1) = -1, with x and z unchanged.
    const engine::Matrix4x4 r =
        ReflectiveSurface::CalculateReflectionMatrix({0.0f, 1.0f, 0.0f, -1.0f});  // y = 1
    const engine::Vector4 p = r * engine::Vector4(1.0f, 3.0f, 2.0f, 1.0f);
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, -1.0f, 1e-5f);
    EXPECT_NEAR(p.z, 2.0f, 1e-5f);
}

TEST(ReflectiveSurfaceTest, DrawingTheSurfaceRendersTheMirrorIntoItsMaterial) {
    Mirror m;
    m.world.AddCube({0.0f, 1.0f, 0.0f}, "Box");
    engine::MeshRenderer& water = m.world.AddCube({1.0f, 1.0f, 0.0f}, "Water");
    // The water stands beside the box, so only its layer sets the two apart.
    water.gameObject().SetLayer(4);
    m.world.Frame();
    ASSERT_NE(m.surface.ReflectionTexture(), nullptr);
    EXPECT_EQ(m.surface.ReflectionTexture()->width(), 256);
    EXPECT_EQ(m.floor.sharedMaterials()[0]->GetTexture("_ReflectionTex"),
              m.surface.ReflectionTexture());
    const auto views = m.ReflectionViews();
    ASSERT_EQ(views.size(), 1u);
    bool box = false;
    for (const auto& draw : views[0]->opaque) {
        EXPECT_NE(draw.material, "Water") << "layer 4 is never reflected";
        box = box || draw.material == "Box";
    }
    // Without this check an empty reflection would pass the layer test above.
    EXPECT_TRUE(box);
    // Made once, reused.
    m.world.Frame();
    // One render for each of the two frames, counted since the surface was made.
    EXPECT_EQ(m.surface.Renders(), 2);
}

TEST(ReflectiveSurfaceTest, EverythingStandingOnTheMirrorAheadIsReflectedNearOrFar) {
    Mirror m;
    // Long enough that even the car at z = 80 still stands on the mirror.
    m.floor.transform().SetLocalScale({40.0f, 0.1f, 400.0f});
    // A chase camera's eye: above and behind, looking down the road.
    m.eye.transform().SetPositionAndRotation({0.0f, 3.0f, -8.0f},
                                             engine::Quat::Euler(12.0f, 0.0f, 0.0f));
    // Cars on the mirror, near and far ahead of the eye.
    for (const float z : {0.0f, 15.0f, 40.0f, 80.0f}) {
        m.world.AddCube({0.0f, 0.6f, z}, "Car " + std::to_string(static_cast<int>(z)));
    }
    m.world.Frame();
    const auto views = m.ReflectionViews();
    ASSERT_EQ(views.size(), 1u);
    // A set, so neither the drawing order nor a car drawn twice matters.
    std::set<std::string> drawn;
    for (const auto& draw : views[0]->opaque) {
        drawn.insert(draw.material);
    }
    for (const char* car : {"Car 0", "Car 15", "Car 40", "Car 80"}) {
        EXPECT_TRUE(drawn.contains(car)) << car << " is culled from the reflection";
    }
}

TEST(ReflectiveSurfaceTest, QualityChangeRebuildsTheTextureAtTheNextDraw) {
    Mirror m;
    m.world.Frame();
    const auto low = m.surface.ReflectionTexture();
    m.surface.reflectionQuality = ReflectionQuality::High;
    m.world.Frame();
    ASSERT_NE(m.surface.ReflectionTexture(), nullptr);
    // A different texture shows the rebuild; the width of 1024 instead of 256 shows that the new
    // quality was used.
    EXPECT_NE(m.surface.ReflectionTexture(), low);
    EXPECT_EQ(m.surface.ReflectionTexture()->width(), 1024);
}

TEST(ReflectiveSurfaceTest, SecondCameraStillMirrorsTheSourceCamerasView) {
    Mirror m;
    engine::Camera& other = m.world.AddCamera({5.0f, 3.0f, -3.0f}, "Other");
    other.SetDepth(1.0f);
    m.world.Frame();
    EXPECT_NE(m.surface.ReflectionCamera(m.eye), nullptr);
    // The floor is drawn for both cameras, but a reflection camera exists only for the source
    // camera.
    EXPECT_EQ(m.surface.ReflectionCamera(other), nullptr);
}

TEST(ReflectiveSurfaceTest, DisableForgetsTextureAndCameraAndEnableRebuildsThem) {
    Mirror m;
    m.world.Frame();
    ASSERT_NE(m.surface.ReflectionCamera(m.eye), nullptr);
    m.surface.SetEnabled(false);
    // Both are gone as soon as the surface is disabled, with no frame in between.
    EXPECT_EQ(m.surface.ReflectionTexture(), nullptr);
    EXPECT_EQ(m.surface.ReflectionCamera(m.eye), nullptr);
    m.world.Frame();
    // The frame drawn while disabled adds no render, and disabling does not reset the count.
    EXPECT_EQ(m.surface.Renders(), 1);
    m.surface.SetEnabled(true);
    m.world.Frame();
    EXPECT_NE(m.surface.ReflectionTexture(), nullptr);
    EXPECT_NE(m.surface.ReflectionCamera(m.eye), nullptr);
}

}  // namespace
