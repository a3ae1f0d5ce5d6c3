// The render system over a recording back end: culling and isVisible, camera order, material
// slots and property blocks, sorting, lights and shadows.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/QualitySettings.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Texture.h"
#include "support/RenderWorld.h"

namespace {

using engine::Vector3;
using test::RenderWorld;

// Keeps the order of the draws and any repeated names, so a test can compare drawing order
// directly. Tests that care only about which meshes were drawn sort the result first.
std::vector<std::string> Meshes(const std::vector<test::RecordedDraw>& draws) {
    std::vector<std::string> names;
    for (const auto& d : draws) {
        names.push_back(d.mesh);
    }
    return names;
}

// One cube position, and whether the camera should see a cube there.
struct VisibilityCase {
    const char* what;
    Vector3 position;
    bool visible;
};

class RenderVisibility : public ::testing::TestWithParam<VisibilityCase> {};

// Two answers must agree: what the renderer reports about itself and what reached the back end.
// The far plane is set to 100 so that the cube at 150 is past it.
TEST_P(RenderVisibility, FrustumDecidesIsVisible) {
    RenderWorld w;
    engine::Camera& camera = w.AddCamera();
    camera.SetFarClipPlane(100.0f);
    engine::MeshRenderer& cube = w.AddCube(GetParam().position);
    w.Frame();
    EXPECT_EQ(cube.isVisible(), GetParam().visible) << GetParam().what;
    EXPECT_EQ(w.LastView().opaque.size(), GetParam().visible ? 1u : 0u);
}

// The last two cases tell a test of the whole bounds from a test of the centre: a cube that
// reaches into the view only in part must still be drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderVisibility,
    ::testing::Values(VisibilityCase{"straight ahead", {0, 0, 10}, true},
                      VisibilityCase{"behind the camera", {0, 0, -10}, false},
                      VisibilityCase{"far off to the side", {60, 0, 10}, false},
                      VisibilityCase{"past the far plane", {0, 0, 150}, false},
                      VisibilityCase{"straddling the left edge", {-6.9f, 0, 10}, true},
                      VisibilityCase{
                          "nearer than the near plane but overlapping it", {0, 0, 0.2f}, true}));

TEST(RenderSystem, IsVisibleReportsTheLastRenderedFrame) {
    RenderWorld w;
    w.AddCamera();
    engine::MeshRenderer& cube = w.AddCube({0, 0, 10});
    EXPECT_FALSE(cube.isVisible()) << "nothing rendered yet";
    w.Frame();
    EXPECT_TRUE(cube.isVisible());
    // Moving the cube does not touch the stored answer; rendering writes it. Code that asks
    // between two frames therefore hears about the earlier one.
    cube.transform().SetPosition({0, 0, -10});
    EXPECT_TRUE(cube.isVisible()) << "still last frame's answer until the next render";
    w.Frame();
    EXPECT_FALSE(cube.isVisible());
}

TEST(RenderSystem, NothingIsVisibleWithoutAnEnabledCamera) {
    RenderWorld w;
    engine::Camera& camera = w.AddCamera();
    engine::MeshRenderer& cube = w.AddCube({0, 0, 10});
    camera.SetEnabled(false);
    w.Frame();
    EXPECT_FALSE(cube.isVisible());
    // A disabled camera gives no view at all, rather than a view with nothing in it.
    EXPECT_TRUE(w.recorder().views.empty());
    camera.gameObject().SetActive(true);
    camera.SetEnabled(true);
    w.Frame();
    EXPECT_TRUE(cube.isVisible());
}

TEST(RenderSystem, DisabledRenderersAndInactiveObjectsDrawNothing) {
    RenderWorld w;
    w.AddCamera();
    engine::MeshRenderer& off = w.AddCube({0, 0, 10}, "Off");
    engine::MeshRenderer& hidden = w.AddCube({1, 0, 10}, "Hidden");
    w.AddCube({-1, 0, 10}, "Shown");
    off.SetEnabled(false);
    hidden.gameObject().SetActive(false);
    w.Frame();
    EXPECT_EQ(Meshes(w.LastView().opaque), std::vector<std::string>{"Shown"});
    EXPECT_FALSE(off.isVisible());
    EXPECT_FALSE(hidden.isVisible());
    // The count takes in neither the disabled renderer nor the one on the inactive object, which
    // leaves one of three.
    EXPECT_EQ(w.render().rendererCount(), 1);
}

TEST(RenderSystem, CullingMaskSkipsLayers) {
    RenderWorld w;
    engine::Camera& camera = w.AddCamera();
    engine::MeshRenderer& water = w.AddCube({0, 0, 10}, "Water");
    water.gameObject().SetLayer(4);
    w.AddCube({1, 0, 10}, "Ground");
    // The mask has one bit per layer. 1 << 4 is the bit of layer 4, and the complement leaves
    // every other layer on, including the one Ground is on.
    camera.SetCullingMask(~(1 << 4));
    w.Frame();
    EXPECT_EQ(Meshes(w.LastView().opaque), std::vector<std::string>{"Ground"});
    // The cube is right in front of the camera, yet being masked out counts as not visible.
    EXPECT_FALSE(water.isVisible());
}

TEST(RenderSystem, VisibleToAnyCameraCounts) {
    RenderWorld w;
    w.AddCamera({0, 0, 0}, "Forward");
    engine::Camera& back = w.AddCamera({0, 0, 0}, "Back");
    // Half a turn about Y makes this camera look along -Z, where the cube is. The other camera
    // misses it, and one hit is enough.
    back.transform().SetRotation(engine::Quat::Euler(0, 180, 0));
    engine::MeshRenderer& behind = w.AddCube({0, 0, -10});
    w.Frame();
    EXPECT_TRUE(behind.isVisible());
    ASSERT_EQ(w.recorder().views.size(), 2u);
}

TEST(RenderSystem, CamerasRenderTargetsFirstThenByDepth) {
    RenderWorld w;
    engine::Camera& top = w.AddCamera({0, 0, 0}, "Top");
    top.SetDepth(5);
    // The background colours serve as labels: the recorded views are told apart by them further
    // down.
    top.SetBackgroundColor(engine::Color::red);
    engine::Camera& base = w.AddCamera({0, 0, 0}, "Base");
    base.SetDepth(-1);
    base.SetBackgroundColor(engine::Color::green);
    engine::Camera& mirror = w.AddCamera({0, 0, 0}, "Mirror");
    // The highest depth of the three would put this camera last. It still renders first because it
    // draws into a texture, which the screen cameras may then show.
    mirror.SetDepth(10);
    mirror.SetBackgroundColor(engine::Color::blue);
    mirror.SetTargetTexture(std::make_shared<engine::RenderTexture>(64, 32));
    w.Frame();
    ASSERT_EQ(w.recorder().views.size(), 3u);
    EXPECT_EQ(w.recorder().views[0].view.backgroundColor, engine::Color::blue);
    EXPECT_EQ(w.recorder().views[0].view.targetWidth, 64);
    // Among the screen cameras the lower depth goes first, -1 before 5, although Top was created
    // earlier.
    EXPECT_EQ(w.recorder().views[1].view.backgroundColor, engine::Color::green);
    EXPECT_EQ(w.recorder().views[2].view.backgroundColor, engine::Color::red);
    // A camera without a texture takes its width from the screen, while the first view had the 64
    // of its texture.
    EXPECT_EQ(w.recorder().views[2].view.targetWidth, 800);
}

TEST(RenderSystem, CameraRenderDrawsOnDemandEvenWhenDisabled) {
    RenderWorld w;
    engine::Camera& camera = w.AddCamera();
    engine::MeshRenderer& cube = w.AddCube({0, 0, 10});
    camera.SetEnabled(false);
    w.Frame();
    EXPECT_TRUE(w.recorder().views.empty());
    // The view is recorded during this call, without waiting for the next frame.
    camera.Render();
    ASSERT_EQ(w.recorder().views.size(), 1u);
    EXPECT_EQ(w.recorder().views[0].opaque.size(), 1u);
    w.Step();
    EXPECT_TRUE(cube.isVisible()) << "an on-demand render counts for the frame it falls in";
    // A whole step goes by in which no camera renders the cube, so the answer falls back to false.
    w.Step();
    EXPECT_FALSE(cube.isVisible());
}

// Counts the calls it gets and notes which camera was current. The starting values, 0 and null,
// stand for never having been called.
class WatchesRender final : public engine::Component {
public:
    void OnWillRenderObject() override {
        ++calls;
        seen = engine::Camera::current();
    }
    int calls = 0;
    engine::Camera* seen = nullptr;
};

TEST(RenderSystem, WillRenderRunsForVisibleObjectsWithTheCurrentCamera) {
    RenderWorld w;
    engine::Camera& camera = w.AddCamera();
    auto& front = w.AddCube({0, 0, 10}).gameObject().AddComponent<WatchesRender>();
    auto& behind = w.AddCube({0, 0, -10}).gameObject().AddComponent<WatchesRender>();
    w.Frame();
    // One camera that sees the object means one call; the object behind it is culled and gets
    // none.
    EXPECT_EQ(front.calls, 1);
    EXPECT_EQ(front.seen, &camera);
    EXPECT_EQ(behind.calls, 0);
    EXPECT_EQ(engine::Camera::current(), nullptr) << "outside rendering there is no current camera";
}

// A mirror script: renders its own camera from inside the main camera's render.
class RendersAnother final : public engine::Component {
public:
    void OnWillRenderObject() override {
        // The other camera may see this object as well and call this method again from inside its
        // own render. Without the second test that call would render the camera once more, and so
        // on without end.
        if (other && engine::Camera::current() != other.get()) {
            other->Render();
            // Read after the nested render has returned, to show which camera it leaves current.
            after = engine::Camera::current();
        }
    }
    engine::Ref<engine::Camera> other;
    engine::Camera* after = nullptr;
};

TEST(RenderSystem, ACameraMayRenderInsideAnotherCamerasRender) {
    RenderWorld w;
    engine::Camera& main = w.AddCamera({0, 0, 0}, "Main");
    engine::Camera& reflection = w.AddCamera({0, 0, 0}, "Reflection");
    // Disabled, so that it renders only through the script. Enabled, it would add a view of its
    // own and the count of two would not hold.
    reflection.SetEnabled(false);
    reflection.SetBackgroundColor(engine::Color::magenta);
    auto& mirror = w.AddCube({0, 0, 10}).gameObject().AddComponent<RendersAnother>();
    mirror.other = &reflection;
    w.Frame();
    // Both cameras stand at the origin and see the cube, so the nested render does reach the
    // script a second time, and the script's guard stops it there.
    ASSERT_EQ(w.recorder().views.size(), 2u);
    EXPECT_EQ(w.recorder().views[0].view.backgroundColor, engine::Color::magenta)
        << "the reflection first";
    EXPECT_EQ(mirror.after, &main) << "the main camera is current again after it";
}

TEST(RenderSystem, EachSubmeshDrawsWithItsMaterialAndExtraSubmeshesAreSkipped) {
    RenderWorld w;
    w.AddCamera();
    engine::MeshRenderer& renderer = w.AddCube({0, 0, 10}, "Two");
    auto mesh = RenderWorld::CubeMesh("Two");
    // Held by value, because the next line replaces the very list these indices came from.
    const auto all = mesh->GetTriangles(0);
    mesh->SetTriangles(std::vector<std::uint32_t>(all.begin(), all.begin() + 18), 0);
    // The cube's 36 indices are split into two halves of 18, six triangles each. The third submesh
    // just repeats the first triangle, so that there is one more submesh than materials.
    mesh->SetTriangles(std::vector<std::uint32_t>(all.begin() + 18, all.end()), 1);
    mesh->SetTriangles(std::vector<std::uint32_t>(all.begin(), all.begin() + 3), 2);
    renderer.GetComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    renderer.SetSharedMaterials({std::make_shared<engine::Material>("Lit", "Paint"),
                                 std::make_shared<engine::Material>("Lit", "Chrome")});
    w.Frame();
    ASSERT_EQ(w.LastView().opaque.size(), 2u) << "submesh 2 has no material";
    std::vector<std::string> materials{w.LastView().opaque[0].material,
                                       w.LastView().opaque[1].material};
    // Both halves belong to one object, so which is drawn first is not part of the check.
    std::sort(materials.begin(), materials.end());
    EXPECT_EQ(materials, (std::vector<std::string>{"Chrome", "Paint"}));
}

TEST(RenderSystem, PropertyBlocksReachTheDrawsPerSlotOrWhole) {
    RenderWorld w;
    w.AddCamera();
    engine::MeshRenderer& whole = w.AddCube({-1, 0, 10}, "Whole");
    engine::MeshRenderer& slot = w.AddCube({1, 0, 10}, "Slot");
    engine::MaterialPropertyBlock red;
    red.SetColor("_Color", engine::Color::red);
    whole.SetPropertyBlock(red);
    engine::MaterialPropertyBlock blue;
    blue.SetColor("_Color", engine::Color::blue);
    slot.SetPropertyBlock(red);
    // This renderer has a block for the whole and another for slot 0. The slot's own block wins,
    // so blue is expected and not red.
    slot.SetPropertyBlock(blue, 0);
    w.Frame();
    for (const auto& draw : w.LastView().opaque) {
        ASSERT_TRUE(draw.hasOverrides);
        EXPECT_EQ(draw.overrideColor,
                  draw.mesh == "Whole" ? engine::Color::red : engine::Color::blue);
    }
    EXPECT_TRUE(whole.HasPropertyBlock());
    // Setting an empty block removes the old one; there is no separate call for it here.
    whole.SetPropertyBlock(engine::MaterialPropertyBlock{});
    EXPECT_FALSE(whole.HasPropertyBlock());
    w.Frame();
    // Fetched after the second Frame, since the draws seen above belong to the frame before.
    const auto& draws = w.LastView().opaque;
    const auto found =
        std::find_if(draws.begin(), draws.end(), [](const auto& d) { return d.mesh == "Whole"; });
    ASSERT_NE(found, draws.end());
    EXPECT_FALSE(found->hasOverrides);
}

TEST(RenderSystem, OpaqueDrawsFrontToBackAndTransparentBackToFront) {
    RenderWorld w;
    w.AddCamera();
    auto shared = std::make_shared<engine::Material>("Lit", "Shared");
    auto mesh = RenderWorld::CubeMesh("Solid");
    // The three opaque cubes share material and mesh, so distance is what is left to order them
    // by. They are added out of order, so keeping the order of creation would fail.
    for (float z : {30.0f, 10.0f, 20.0f}) {
        engine::MeshRenderer& r = w.AddCube({0, 0, z}, "Solid");
        r.SetSharedMaterial(shared);
        r.GetComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    }
    for (float z : {12.0f, 32.0f, 22.0f}) {
        w.AddCube({0, 0, z}, "Glass " + std::to_string(static_cast<int>(z)), "Ghost");
    }
    w.Frame();
    const auto& opaque = w.LastView().opaque;
    ASSERT_EQ(opaque.size(), 3u);
    EXPECT_LT(opaque[0].distance, opaque[1].distance);
    EXPECT_LT(opaque[1].distance, opaque[2].distance);
    // Transparent cubes blend over what is already drawn, so the farthest must come first: 32, 22,
    // 12.
    EXPECT_EQ(Meshes(w.LastView().transparent),
              (std::vector<std::string>{"Glass 32", "Glass 22", "Glass 12"}));
}

TEST(RenderSystem, TransparentDrawsFollowSortingLayerThenOrderBeforeDistance) {
    RenderWorld w;
    // The place in this list is the rank: Back is drawn first and Front last, whatever the
    // distance.
    engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
    w.AddCamera();
    engine::MeshRenderer& front = w.AddCube({0, 0, 10}, "Front", "Sprite");
    front.SetSortingLayerName("Front");
    engine::MeshRenderer& lowOrder = w.AddCube({0, 0, 30}, "Low", "Sprite");
    lowOrder.SetSortingOrder(-1);
    engine::MeshRenderer& highOrder = w.AddCube({0, 0, 40}, "High", "Sprite");
    highOrder.SetSortingOrder(3);
    engine::MeshRenderer& back = w.AddCube({0, 0, 5}, "Back", "Sprite");
    back.SetSortingLayerName("Back");
    w.Frame();
    // By distance alone the order would be High, Low, Front, Back. The layer comes first, then the
    // order within a layer: Low at -1 goes before High at 3 although High is farther away.
    EXPECT_EQ(Meshes(w.LastView().transparent),
              (std::vector<std::string>{"Back", "Low", "High", "Front"}));
    // The layers are set through a static call and do not belong to this test's world, so they are
    // emptied again for the tests that follow.
    engine::SortingLayer::SetLayers({});
}

TEST(RenderSystem, RendererMaterialsCopyOnceAndSharedMaterialsStayShared) {
    RenderWorld w;
    auto shared = std::make_shared<engine::Material>("Lit", "Paint");
    engine::MeshRenderer& a = w.AddCube({0, 0, 10}, "A");
    engine::MeshRenderer& b = w.AddCube({0, 0, 10}, "B");
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // Asking for material() gives this renderer a copy of its own, named after the original. From
    // here on, changes to it no longer reach the shared one.
    engine::Material& own = a.material();
    EXPECT_EQ(own.name(), "Paint (Instance)");
    own.SetColor(engine::Color::red);
    EXPECT_EQ(&a.material(), &own) << "the second call gives the same copy";
    // The red went into the copy: the shared material keeps its white, and the other renderer
    // still points to it.
    EXPECT_EQ(shared->color(), engine::Color::white);
    EXPECT_EQ(b.sharedMaterial(), shared);
}

TEST(RenderSystem, CopiesOfRenderersDrawAndStartUnseen) {
    RenderWorld w;
    w.AddCamera();
    engine::MeshRenderer& original = w.AddCube({0, 0, 10}, "Original");
    w.Frame();
    ASSERT_TRUE(original.isVisible());
    // The original is visible at this moment, but that answer is not copied: the new renderer has
    // not been through a render yet.
    engine::MeshRenderer& copy = engine::Instantiate(original);
    EXPECT_FALSE(copy.isVisible());
    EXPECT_EQ(copy.sharedMaterial(), original.sharedMaterial());
    w.Frame();
    EXPECT_TRUE(copy.isVisible());
    EXPECT_EQ(w.LastView().opaque.size(), 2u);
    // Takes the object away at once, so the next frame already draws one cube. The copy reference
    // must not be used after this.
    engine::DestroyImmediate(copy.gameObject());
    w.Frame();
    EXPECT_EQ(w.LastView().opaque.size(), 1u);
}

TEST(RenderSystem, TheSunIsTheSetLightOrTheBrightestDirectionalOne) {
    RenderWorld w;
    w.AddCamera();
    // The return type is written out because a lambda would otherwise return the light by value
    // instead of a reference to the one in the scene.
    auto light = [](const char* name, float intensity, const Vector3& euler) -> engine::Light& {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetEulerAngles(euler);
        auto& l = object.AddComponent<engine::Light>(engine::LightType::Directional);
        l.SetIntensity(intensity);
        return l;
    };
    light("Dim", 0.5f, {90, 0, 0});
    engine::Light& bright = light("Bright", 1.5f, {30, 0, 0});
    w.Frame();
    const auto& lighting = w.LastView().view.lighting;
    ASSERT_TRUE(lighting.hasSun);
    // The intensity is multiplied into the colour, so 1.5 shows that the brighter of the two
    // lights was picked.
    EXPECT_NEAR(lighting.sunColor.r, 1.5f, 1e-5f);
    // For two vectors of length 1 a dot product of 1 means the same direction, so the sun's
    // direction is the way the light looks.
    EXPECT_NEAR(engine::Vec3::Dot(lighting.sunDirection, bright.transform().forward()), 1.0f,
                1e-5f);
    engine::Light& chosen = light("Chosen", 0.2f, {90, 0, 0});
    // A light set by hand wins even though, at 0.2, it is the dimmest of the three.
    engine::RenderSettings::current().sun = &chosen;
    w.Frame();
    EXPECT_NEAR(w.LastView().view.lighting.sunColor.r, 0.2f, 1e-5f);
}

TEST(RenderSystem, PointLightsFollowThePixelLightCountNearestFirst) {
    RenderWorld w;
    w.AddCamera();
    for (float z : {40.0f, 5.0f, 20.0f}) {
        engine::GameObject& lamp = engine::GameObject::Create("Lamp");
        lamp.transform().SetPosition({0, 0, z});
        // The range equals the distance from the origin, so even the farthest lamp reaches the
        // camera and is not left out for being too weak.
        lamp.AddComponent<engine::Light>(engine::LightType::Point).SetRange(z);
    }
    // Room for two of three lamps: the ones at 5 and 20 are kept, nearest first, and the one at 40
    // is dropped. They were created in another order.
    engine::QualitySettings::SetPixelLightCount(2);
    w.Frame();
    const auto& points = w.LastView().view.lighting.pointLights;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[0].position.z, 5.0f);
    EXPECT_FLOAT_EQ(points[1].position.z, 20.0f);
    engine::QualitySettings::SetPixelLightCount(0);
    w.Frame();
    EXPECT_TRUE(w.LastView().view.lighting.pointLights.empty());
    // This setting is static too, so it is put back for later tests.
    engine::QualitySettings::ResetToDefaults();
}

TEST(RenderSystem, ShadowCastersAreThoseInTheSunsVolumeThatCast) {
    RenderWorld w;
    w.AddCamera();
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    // Tilted by 60 degrees, the light travels down and forwards, along (0, -0.87, 0.5). A cube
    // behind the camera therefore throws its shadow ahead, into the view.
    sun.transform().SetEulerAngles({60, 0, 0});
    sun.AddComponent<engine::Light>(engine::LightType::Directional)
        .SetShadows(engine::LightShadows::Soft);
    engine::RenderSettings::current().shadowDistance = 50.0f;
    w.AddCube({0, 0, 10}, "Caster");
    // Drawn in colour but left out of the casters, the reverse of OnlyShadow below.
    w.AddCube({2, 0, 10}, "NoShadow").SetShadowCastingMode(engine::ShadowCastingMode::Off);
    w.AddCube({0, 0, -8}, "BehindCaster");  // out of view, still throws a shadow into it
    // Far outside the shadow distance of 50 and outside the view, so it appears in neither list.
    w.AddCube({900, 0, 10}, "FarAway");
    engine::MeshRenderer& only = w.AddCube({-2, 0, 10}, "OnlyShadow");
    only.SetShadowCastingMode(engine::ShadowCastingMode::ShadowsOnly);
    w.Frame();
    const auto& view = w.LastView();
    ASSERT_TRUE(view.view.shadows.enabled);
    // Casters and visible draws are two separate lists, each culled in its own way. Both are
    // sorted here because their order is not what is tested.
    auto casters = Meshes(view.casters);
    std::sort(casters.begin(), casters.end());
    EXPECT_EQ(casters, (std::vector<std::string>{"BehindCaster", "Caster", "OnlyShadow"}));
    auto drawn = Meshes(view.opaque);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Caster", "NoShadow"}));
    EXPECT_TRUE(only.isVisible()) << "it is in view; it only draws no colour";

    // A distance of 0 switches shadows off, although the sun still asks for soft ones.
    engine::RenderSettings::current().shadowDistance = 0.0f;
    w.Frame();
    EXPECT_FALSE(w.LastView().view.shadows.enabled);
}

TEST(RenderSystem, FogAmbientAndSkyComeFromTheRenderSettings) {
    RenderWorld w;
    engine::Camera& camera = w.AddCamera();
    engine::RenderSettings& settings = engine::RenderSettings::current();
    settings.fog = true;
    settings.fogMode = engine::FogMode::Exponential;
    settings.fogDensity = 0.02f;
    settings.fogColor = engine::Color::gray;
    settings.ambientIntensity = 0.5f;
    settings.ambientSkyColor = engine::Color{0.8f, 0.6f, 0.4f, 1.0f};
    // The sky needs two things: a skybox material here and a camera that clears with it, which the
    // camera does by default.
    settings.skybox = std::make_shared<engine::Material>("Skybox/Gradient", "Sky");
    w.Frame();
    const auto& view = w.LastView();
    EXPECT_TRUE(view.view.lighting.fog);
    EXPECT_EQ(view.view.lighting.fogMode, engine::FogMode::Exponential);
    EXPECT_FLOAT_EQ(view.view.lighting.fogDensity, 0.02f);
    // The ambient colour arrives already scaled by the intensity: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(view.view.lighting.ambientSky.r, 0.4f);
    EXPECT_TRUE(view.drawsSky);
    // The skybox stays set, but a camera that clears to a plain colour does not draw it.
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    w.Frame();
    EXPECT_FALSE(w.LastView().drawsSky);
}

TEST(RenderSystem, NullBackEndCountsWhatItWouldDraw) {
    // Built on the plain test world, so that the render system is added without a recording back
    // end and falls back to the null one.
    testing_support::TestWorld world;
    engine::Screen::SetResolution(640, 360, false);
    auto& render = world.engine().GetOrAddSystem<engine::RenderSystem>();
    EXPECT_EQ(render.backend().name(), "null");
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.AddComponent<engine::Camera>();
    engine::GameObject& cube = engine::GameObject::Create("Cube");
    cube.transform().SetPosition({0, 0, 5});
    cube.AddComponent<engine::MeshFilter>(RenderWorld::CubeMesh("Cube"));
    cube.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Lit"));
    world.Step();
    EXPECT_EQ(render.lastFrameStats().cameras, 1);
    EXPECT_EQ(render.lastFrameStats().drawCalls, 1);
    // The statistics are filled in although nothing is drawn: one cube is 6 faces of 2 triangles,
    // sent in a single draw call.
    EXPECT_EQ(render.lastFrameStats().triangles, 12);
    EXPECT_EQ(render.lastFrameStats().visibleRenderers, 1);
}

}  // namespace
