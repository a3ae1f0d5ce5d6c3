// The brain's lens reaches the rendering camera on its object through the lens output.
#include "engine/camera/CameraLensOutput.h"

#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

TEST(CameraLensOutput, TheShownVirtualCamerasLensIsTheRenderingCamerasLens) {
    testing_support::TestWorld world;
    GameObject& screen = GameObject::Create("Main Camera");
    auto& camera = screen.AddComponent<Camera>();
    auto& brain = screen.AddComponent<CameraBrain>();
    brain.defaultBlend = {BlendStyle::Cut, 0.0f};
    screen.AddComponent<CameraLensOutput>();
    auto& view = GameObject::Create("View").AddComponent<VirtualCamera>();
    view.lens.fieldOfView = 72.0f;
    view.lens.nearClipPlane = 0.05f;
    view.lens.farClipPlane = 900.0f;
    brain.ManualUpdate(0.1f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 72.0f);
    EXPECT_FLOAT_EQ(camera.nearClipPlane(), 0.05f);
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 900.0f);
    EXPECT_FALSE(camera.orthographic());
    // A disabled output leaves the camera's own lens alone.
    screen.GetComponent<CameraLensOutput>()->SetEnabled(false);
    view.lens.fieldOfView = 40.0f;
    brain.ManualUpdate(0.1f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 72.0f);
}

}  // namespace
}  // namespace engine
