// The camera effects: the field of view and the shake gains by the followed body's speed, the
// rear-view camera's mirror and full-screen look-back, and the orbit's heading from the look
// input. Headless, on the virtual clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/OrbitalTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraSpeedEffects.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/OrbitalCameraInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/ReverseCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"
#include "support/KitWorld.h"
#include "support/TestBody.h"

namespace {

using engine::GameObject;

// Feeds events and look input to the camera components, steps the world so that they update, and
// reads what they wrote: the lens, the noise gains, the orbit axis, or the depth and target of the
// render cameras. The base fixture supplies the world and a moving body to follow. RearView adds a
// screen camera with a brain and a camera manager with a rear camera under it. Input has to come
// before the step, because the results are read after it.
class CameraEffects : public ::testing::Test {
protected:
    CameraEffects() { kit.UseCodeHub(); }

    // A perspective camera with shake and speed effects, and a vehicle body it follows.
    VOXA::CameraSpeedEffects& SpeedCamera() {
        GameObject& object = GameObject::Create("View");
        object.AddComponent<engine::VirtualCamera>();
        // Replaced on each call, so it belongs to the camera made last. The speed test makes a new
        // camera in each round and reads the noise before destroying it.
        noise = &object.AddComponent<engine::CameraNoise>();
        return object.AddComponent<VOXA::CameraSpeedEffects>();
    }
    testing_support::TestBody& Body(float metresPerSecond) {
        GameObject& vehicle = GameObject::Create("Vehicle");
        auto& body = vehicle.AddComponent<testing_support::TestBody>();
        body.SetVelocity({0.0f, 0.0f, metresPerSecond});
        return body;
    }

    testing_support::KitWorld kit;
    engine::CameraNoise* noise = nullptr;
};

TEST_F(CameraEffects, TheViewWidensAndShakesWithSpeed) {
    struct Case {
        float kmh;
        float fieldOfView;
        float gain;
    };
    // The effect grows evenly up to 200 km/h and then holds. 100 km/h is half-way: 55 + 0.5 * 15 =
    // 62.5 degrees, and 0.5 * 0.25 = 0.125 of gain. 300 km/h gives the same as 200.
    for (const Case c : {Case{0.0f, 55.0f, 0.0f}, Case{100.0f, 62.5f, 0.125f},
                         Case{200.0f, 70.0f, 0.25f}, Case{300.0f, 70.0f, 0.25f}}) {
        SCOPED_TRACE(c.kmh);
        VOXA::CameraSpeedEffects& effects = SpeedCamera();
        // The body's velocity is in metres per second: 100 km/h is about 27.8.
        testing_support::TestBody& body = Body(c.kmh / 3.6f);
        VOXA::VOXAEvents::OnCameraTargetChanged.Invoke(&body.transform());
        kit.world.Step();
        const auto* camera = effects.gameObject().GetComponent<engine::VirtualCamera>();
        EXPECT_NEAR(camera->lens.fieldOfView, c.fieldOfView, 1e-3f);
        EXPECT_NEAR(noise->amplitudeGain, c.gain, 1e-4f);
        EXPECT_NEAR(noise->frequencyGain, c.gain, 1e-4f);
        // Removes this round's camera at once, so it is not there to hear the next round's target
        // change.
        engine::DestroyImmediate(effects.gameObject());
    }
}

TEST_F(CameraEffects, SpeedEffectsWaitForATargetAndADisabledOneHearsNoChange) {
    VOXA::CameraSpeedEffects& effects = SpeedCamera();
    const auto* camera = effects.gameObject().GetComponent<engine::VirtualCamera>();
    const float before = camera->lens.fieldOfView;
    testing_support::TestBody& body = Body(100.0f / 3.6f);
    kit.world.Step();
    EXPECT_EQ(camera->lens.fieldOfView, before) << "no target change yet";
    // The target change is raised while the component is off. Turning it on again does not catch
    // up on what it missed, so it has no body until another change is raised.
    effects.SetEnabled(false);
    VOXA::VOXAEvents::OnCameraTargetChanged.Invoke(&body.transform());
    effects.SetEnabled(true);
    kit.world.Step();
    EXPECT_FALSE(effects.HasBody());
    EXPECT_EQ(camera->lens.fieldOfView, before);
    // A target without a body leaves nothing to measure.
    VOXA::VOXAEvents::OnCameraTargetChanged.Invoke(&GameObject::Create("Bare").transform());
    EXPECT_FALSE(effects.HasBody());
}

// The rear-view camera under a camera manager whose brain sits on the screen camera.
class RearView : public CameraEffects {
protected:
    RearView() {
        // Without camera settings the manager makes nothing and finds no rear-view camera.
        VOXA::VOXACore::Instance()->GeneralSettings().cameraSettings =
            std::make_shared<VOXA::CameraSettings>();
        GameObject& screen = GameObject::Create("Main Camera");
        output = &screen.AddComponent<engine::Camera>();
        // The rear camera's depth is set around this one: 2 draws it before the screen camera as
        // the mirror, 4 after it when it takes the screen.
        output->SetDepth(3.0f);
        auto& brain = screen.AddComponent<engine::CameraBrain>();
        GameObject& managerObject = GameObject::Create("CameraManager");
        GameObject& rearObject = GameObject::Create("Rear");
        rearObject.transform().SetParent(&managerObject.transform());
        rearCamera = &rearObject.AddComponent<engine::Camera>();
        rear = &rearObject.AddComponent<VOXA::ReverseCamera>();
        rear->texture = std::make_shared<engine::RenderTexture>(64, 32);
        // Added last, when the rear camera already hangs under the object. The brain is set before
        // the step below, which gives the components their first update.
        managerObject.AddComponent<VOXA::CameraManager>().cameraBrain = brain;
        kit.world.Step();
    }

    void Show(bool lookBackAllowed) {
        VOXA::CameraPerspective perspective;
        perspective.reverseCameraOnLookBack = lookBackAllowed;
        VOXA::VOXAEvents::OnCameraPerspectiveChanged.Invoke(perspective);
    }
    // Mirror and FullScreen each check target, screen camera and depth together. A half-made
    // switch satisfies neither, which is why the table test checks both.
    bool Mirror() const {
        return rearCamera->targetTexture() == rear->texture && output->enabled() &&
               rearCamera->depth() == 2.0f;
    }
    bool FullScreen() const {
        return rearCamera->targetTexture() == nullptr && !output->enabled() &&
               rearCamera->depth() == 4.0f;
    }

    engine::Camera* output = nullptr;
    engine::Camera* rearCamera = nullptr;
    VOXA::ReverseCamera* rear = nullptr;
};

TEST_F(RearView, LookingBackTakesTheScreenOnlyWhereThePerspectiveAllowsIt) {
    struct Case {
        bool allowed;
        float look;
        bool fullScreen;
    };
    // The limit of 0.5 is included, 0.49 falls short, and a look down of -1 does not count.
    // Between the third and fourth rows the look stays at 1.0 and just the permission goes, which
    // alone must bring the mirror back.
    for (const Case c :
         {Case{true, 0.5f, true}, Case{true, 0.49f, false}, Case{true, 1.0f, true},
          Case{false, 1.0f, false}, Case{false, 0.5f, false}, Case{true, -1.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.allowed) + " " + std::to_string(c.look));
        Show(c.allowed);
        rear->OnLook({0.0f, c.look});
        kit.world.Step();
        EXPECT_EQ(FullScreen(), c.fullScreen);
        EXPECT_EQ(Mirror(), !c.fullScreen);
    }
}

TEST_F(RearView, TheMirrorStaysUntilAPerspectiveAllowsLookingBack) {
    rear->OnLook({0.0f, 1.0f});
    kit.world.Step();
    EXPECT_FALSE(rear->CanLookBack());
    EXPECT_TRUE(Mirror());
    // Asked for before a perspective allows it, so the request has to be held until Show(true)
    // arrives.
    VOXA::CameraManager::Instance()->SetLookBack(true);
    Show(true);
    kit.world.Step();
    EXPECT_TRUE(FullScreen());
    VOXA::CameraManager::Instance()->SetLookBack(false);
    kit.world.Step();
    EXPECT_TRUE(Mirror());
}

TEST(OrbitalCameraInput, TheHeadingFollowsTheLookStick) {
    struct Case {
        engine::Vector2 look;
        float heading;
    };
    // Right and left mirror each other, with right negative, and a stick at rest gives 0. A full
    // sideways push ends 0.573 degrees short of a quarter turn, and the tolerance of 0.01 is tight
    // enough to tell the two apart.
    for (const Case c : {Case{{0.0f, 0.0f}, 0.0f}, Case{{1.0f, 0.0f}, -89.427f},
                         Case{{-1.0f, 0.0f}, 89.427f}, Case{{0.0f, 1.0f}, -180.0f}}) {
        EXPECT_NEAR(VOXA::OrbitalCameraInput::HeadingFor(c.look), c.heading, 0.01f)
            << c.look.x << "," << c.look.y;
    }
}

TEST_F(CameraEffects, TheOrbitTurnsWithTheLastLookInput) {
    GameObject& object = GameObject::Create("Orbit");
    object.AddComponent<engine::VirtualCamera>();
    auto& orbit = object.AddComponent<engine::OrbitalTransposer>();
    auto& input = object.AddComponent<VOXA::OrbitalCameraInput>();
    // Given before the first step. The step writes the heading to the orbit's axis, and it is the
    // same value HeadingFor gives for this look.
    input.OnLook({1.0f, 0.0f});
    kit.world.Step();
    EXPECT_NEAR(orbit.xAxis.value, -89.427f, 0.01f);
}

}  // namespace
