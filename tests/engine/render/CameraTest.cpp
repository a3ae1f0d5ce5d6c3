// Camera matrices and the conversions between world, viewport and screen points.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// Each lens describes one camera setup, and the fixture below builds a live camera from it on a
// 1280x720 screen. The parameterised tests send points from world to screen and back, and compare
// the view's centre with the camera's forward direction. The plain tests after them make their own
// world and camera and check what wins when a value is set by hand: aspect, matrices, the clip
// plane and the choice of main camera.
struct Lens {
    const char* what;
    bool orthographic;
    engine::ViewportRect rect;
    Vector3 position;
    Vector3 euler;
};

class CameraPoints : public ::testing::TestWithParam<Lens> {
protected:
    // Sets the resolution before the camera exists, since pixel positions depend on it, then
    // applies the lens's pose, projection and rect. A test body therefore starts with a finished
    // camera.
    CameraPoints() {
        engine::Screen::SetResolution(1280, 720, false);
        engine::GameObject& object = engine::GameObject::Create("Camera");
        object.transform().SetPosition(GetParam().position);
        object.transform().SetEulerAngles(GetParam().euler);
        camera_ = &object.AddComponent<engine::Camera>();
        camera_->SetOrthographic(GetParam().orthographic);
        camera_->SetRect(GetParam().rect);
    }
    // As a member it is constructed before the constructor's body runs, so the world is already
    // there when the camera's object is created.
    testing_support::TestWorld world_;
    engine::Camera* camera_ = nullptr;
};

TEST_P(CameraPoints, ScreenPointsGoThereAndBack) {
    for (const Vector3& world : {Vector3{1, 2, 10}, Vector3{-3, 0.5f, 25}, Vector3{0, 0, 5}}) {
        // The points are given in the camera's own space and moved into the world here. They stay
        // in front of the camera, 5 to 25 units away, however the lens is placed or turned.
        const Vector3 p = camera_->transform().TransformPoint(world);
        const Vector3 screen = camera_->WorldToScreenPoint(p);
        const Vector3 back = camera_->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, p.x, 1e-3f) << GetParam().what;
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_NEAR(back.z, p.z, 1e-3f);
        // The original local z serves as the expected depth, because the camera's transform only
        // moves and turns the point and so keeps distances.
        EXPECT_NEAR(screen.z, world.z, 1e-3f) << "z is the distance in front of the camera";
    }
}

TEST_P(CameraPoints, TheViewCentreIsStraightAhead) {
    // The centre is taken from the pixel rect and not from the screen. For the quarter lens the
    // rect starts at 640, 360 and is 640 by 360, so the centre is 960, 540.
    const engine::ViewportRect pixels = camera_->pixelRect();
    const Vector3 ahead = camera_->transform().TransformPoint({0, 0, 20});
    const Vector3 screen = camera_->WorldToScreenPoint(ahead);
    EXPECT_NEAR(screen.x, pixels.x + pixels.width * 0.5f, 1e-2f);
    EXPECT_NEAR(screen.y, pixels.y + pixels.height * 0.5f, 1e-2f);
    const engine::Ray ray = camera_->ScreenPointToRay({screen.x, screen.y, 0});
    // A dot product of 1 between unit vectors means that they point the same way.
    EXPECT_NEAR(engine::Vec3::Dot(ray.direction, camera_->transform().forward()), 1.0f, 1e-4f);
    // Walking the ray by the straight distance to the point lands on it only if the ray starts on
    // the right line and its direction has unit length.
    const Vector3 onRay = ray.GetPoint(engine::Vec3::Distance(ray.origin, ahead));
    EXPECT_NEAR(engine::Vec3::Distance(onRay, ahead), 0.0f, 1e-2f);
}

// Values follow the order of the fields: name, orthographic, rect, position, euler angles.
INSTANTIATE_TEST_SUITE_P(
    Lenses, CameraPoints,
    ::testing::Values(
        Lens{"perspective", false, {0, 0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
        Lens{"moved and turned", false, {0, 0, 1, 1}, {5, 3, -2}, {15, 40, 0}},
        Lens{"a quarter of the screen", false, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 1, 0}, {0, -30, 0}},
        Lens{"orthographic", true, {0, 0, 1, 1}, {2, 0, 0}, {0, 90, 0}}));

TEST(Camera, TheRightOfTheScreenIsTheCamerasRight) {
    testing_support::TestWorld world;
    engine::Screen::SetResolution(1280, 720, false);
    auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    // The camera keeps its default pose, looking along +Z, so a point at x = 1 must land right of
    // the middle column, 1280 / 2 = 640.
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}).x, 640.0f);
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 10}).y, 360.0f) << "screen y grows upwards";
}

TEST(Camera, AspectFollowsTheTargetUnlessSet) {
    testing_support::TestWorld world;
    engine::Screen::SetResolution(1280, 720, false);
    auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    EXPECT_NEAR(camera.aspect(), 16.0f / 9.0f, 1e-5f);
    // A square target gives an aspect of 1, replacing the screen's 16:9 without any call to set
    // it.
    camera.SetTargetTexture(std::make_shared<engine::RenderTexture>(256, 256));
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    EXPECT_EQ(camera.pixelWidth(), 256);
    camera.SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    // The reset goes back to following the target, hence 1 again and not the screen's 16:9.
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    // From x = 0.5 a width of 0.9 would end at 1.4, so it is cut to 1 - 0.5 = 0.5.
    camera.SetRect({0.5f, 0.0f, 0.9f, 1.0f});
    EXPECT_FLOAT_EQ(camera.rect().width, 0.5f) << "the rect is kept inside the target";
}

TEST(Camera, SetMatricesWinUntilReset) {
    testing_support::TestWorld world;
    auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    const engine::Matrix4x4 custom = engine::Mat4::Translate({0, 0, -5});
    camera.SetWorldToCameraMatrix(custom);
    EXPECT_EQ(camera.worldToCameraMatrix(), custom);
    // Moving the camera must leave the custom matrix in force; the new position counts only after
    // the reset.
    camera.transform().SetPosition({1, 2, 3});
    EXPECT_EQ(camera.worldToCameraMatrix(), custom);
    camera.ResetWorldToCameraMatrix();
    // The camera now stands at z = 3, so the point at z = 13 is 10 ahead of it.
    EXPECT_NEAR(engine::Mat4::MultiplyPoint(camera.worldToCameraMatrix(), {1, 2, 13}).z, -10.0f,
                1e-4f)
        << "ten metres ahead is -10 in OpenGL camera space";
    camera.SetProjectionMatrix(engine::Mat4::Identity);
    EXPECT_EQ(camera.projectionMatrix(), engine::Mat4::Identity);
    camera.ResetProjectionMatrix();
    EXPECT_NE(camera.projectionMatrix(), engine::Mat4::Identity);
}

TEST(Camera, AnObliqueMatrixPutsTheNearPlaneOnTheClipPlane) {
    testing_support::TestWorld world;
    auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    // A plane 4 m ahead facing the camera, in camera space (which looks down -Z): z = -4.
    const engine::Vector4 plane{0.0f, 0.0f, -1.0f, -4.0f};
    // The plane's value at a point is -z - 4: zero at z = -4 and 46 at z = -50, so its positive
    // side is the one away from the camera.
    const engine::Matrix4x4 oblique = camera.CalculateObliqueMatrix(plane);
    // The second point lies off the axis, so the whole plane has to map to the near plane and not
    // just its middle.
    for (const Vector3& onPlane : {Vector3{0, 0, -4}, Vector3{1, -0.5f, -4}}) {
        const engine::Vector4 clip = oblique * engine::Vector4{onPlane, 1.0f};
        // In OpenGL clip space the near plane is where z / w equals -1.
        EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-4f);
    }
    const engine::Vector4 farther = oblique * engine::Vector4{0, 0, -50, 1};
    // A point beyond the plane must come out on the visible side of the near plane.
    EXPECT_GT(farther.z / farther.w, -1.0f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    testing_support::TestWorld world;
    EXPECT_EQ(engine::Camera::main(), nullptr);
    // This camera is created first but has no tag, so being first is not enough to be the main
    // one.
    auto& other = engine::GameObject::Create("Other").AddComponent<engine::Camera>();
    engine::GameObject& mainObject = engine::GameObject::Create("Main");
    mainObject.SetTag("MainCamera");
    auto& main = mainObject.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), &main);
    EXPECT_EQ(engine::Camera::allCameras().size(), 2u);
    // Disabling takes the camera out of both lookups, and the untagged camera does not step in as
    // main.
    main.SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::allCameras(), std::vector<engine::Camera*>{&other});
}

}  // namespace
