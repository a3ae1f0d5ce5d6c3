// The player camera: preset poses by vehicle size, cycling remembered per player, skipping a
// first-person preset on a vehicle without an anchor, looking back in reverse, the free look
// holding while the vehicle stands, the field of view with speed, the shake and the walls.
#include "game/Library/Torvel/Scripts/Camera/CameraController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

using Preset = Mek::CameraController::CameraPreset;
namespace Vec3 = engine::Vec3;

// Only the min pose is filled in, through the field GetMinLocalPosition; the max pose keeps its
// default. Most tests below hand such presets to CameraRig, which builds the camera hierarchy
// around them, then call Initialize to bind the camera to the bike and step the world before
// reading the controller's state.
Preset Chase(const engine::Vector3& position) {
    Preset preset;
    preset.PresetName = "Chase";
    preset.EnableRotation = true;
    preset.GetMinLocalPosition = position;
    return preset;
}

// A camera part as the rig template lays it out, bound to a bike on scripted physics.
struct CameraRig {
    // Has to be the first member: its constructor sets up the world in which the constructor body
    // then creates its game objects.
    BikeRig bike;
    Mek::CameraController* camera = nullptr;
    Mek::CarControllerInput* input = nullptr;
    engine::Camera* lens = nullptr;

    explicit CameraRig(std::vector<Preset> presets = {Chase({0, 2, -5}), Chase({0, 4, -10}),
                                                      Chase({0, 6, -20})}) {
        // Initialize restores the remembered camera index from PlayerPrefs, so a choice saved by
        // an earlier test would otherwise decide which preset this one starts on.
        engine::PlayerPrefs::DeleteAll();
        engine::GameObject& inputObject = engine::GameObject::Create("Input");
        input = &inputObject.AddComponent<Mek::CarControllerInput>();
        engine::GameObject& root = engine::GameObject::Create("Camera");
        // The root stays inactive until the presets and references below are filled in, so the
        // controller does not wake up with them empty.
        root.SetActive(false);
        engine::GameObject& yaw = engine::GameObject::CreateChild(root, "HorizontalRotation");
        engine::GameObject& pitch = engine::GameObject::CreateChild(yaw, "VerticalRotation");
        engine::GameObject& holder = engine::GameObject::CreateChild(pitch, "CameraParent");
        engine::GameObject& view = engine::GameObject::CreateChild(holder, "MainCamera");
        view.SetTag("MainCamera");
        lens = &view.AddComponent<engine::Camera>();
        camera = &root.AddComponent<Mek::CameraController>();
        camera->CameraPresets = std::move(presets);
        camera->HorizontalRotation.Reset(&yaw.transform());
        camera->VerticalRotation.Reset(&pitch.transform());
        camera->CameraParentTransform.Reset(&holder.transform());
        camera->MainCamera.Reset(lens);
        camera->UserControl.Reset(input);
        root.SetActive(true);
        bike.Step();
    }
    // The bike moves at `velocity` (world) from now on.
    void Drive(const engine::Vector3& velocity, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // The velocity is written again before each step, so the speed holds for the whole
            // drive whatever a step does to the body.
            bike.body->v = velocity;
            bike.Step();
        }
    }
};

// Size 5 gives the min pose and size 40 the max, with a linear blend between. For 22.5 the blend
// is (22.5 - 5) / 35 = 0.5, so y = 2 + 0.5 * 4 = 4 and z = -4 - 0.5 * 8 = -8. Sizes 1 and 90 lie
// outside the range and are clamped to the nearer end.
TEST(CameraPreset, PoseFollowsTheVehicleSizeBetweenTheMarkers) {
    Preset preset;
    preset.GetMinLocalPosition = {0.0f, 2.0f, -4.0f};
    preset.GetMaxLocalPosition = {0.0f, 6.0f, -12.0f};
    const struct {
        float size;
        engine::Vector3 expected;
    } cases[] = {{22.5f, {0.0f, 4.0f, -8.0f}},
                 {5.0f, {0.0f, 2.0f, -4.0f}},
                 {1.0f, {0.0f, 2.0f, -4.0f}},
                 {40.0f, {0.0f, 6.0f, -12.0f}},
                 {90.0f, {0.0f, 6.0f, -12.0f}}};
    for (const auto& c : cases) {
        const engine::Vector3 got = preset.GetLocalPosition(c.size);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f) << "size " << c.size;
        EXPECT_NEAR(got.z, c.expected.z, 1e-4f) << "size " << c.size;
    }
    // The same preset gave (0, 4, -8) at this size a moment ago; as a first-person preset it
    // ignores both poses and sits at the origin of its parent.
    preset.IsFirstPerson = true;
    EXPECT_EQ(preset.GetLocalPosition(22.5f), Vec3::Zero);
}

TEST(CameraPreset, OneMarkerGivesBothPoses) {
    CameraRig rig;  // a world to hold the marker
    engine::GameObject& marker = engine::GameObject::Create("Near");
    marker.transform().SetLocalPosition({0.0f, 3.0f, -7.0f});
    Preset preset;
    preset.MinCameraLocalPosition.Reset(&marker.transform());
    // Init copies the marker's local position into the preset and drops the reference to it. With
    // no far marker set, the near position has to serve as the max pose too.
    preset.Init();
    EXPECT_EQ(preset.GetMaxLocalPosition, (engine::Vector3{0.0f, 3.0f, -7.0f}));
    EXPECT_FALSE(preset.MinCameraLocalPosition);
}

TEST(CameraController, CyclingIsRememberedForThePlayer) {
    CameraRig rig;
    ASSERT_TRUE(rig.camera->Initialize(rig.bike.bike));
    EXPECT_EQ(rig.camera->ActivePresetIndex, 0);
    // Three presets, so the third call wraps from 2 to 0. The loop ends on 1 rather than 0 so that
    // the restored index further down cannot be mistaken for a fresh start.
    for (const int expected : {1, 2, 0, 1}) {
        rig.camera->SetNextCamera();
        EXPECT_EQ(rig.camera->ActivePresetIndex, expected);
        // The -1 default is no valid index, so a key that was never written fails here instead of
        // passing as preset 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("CameraIndex0", -1), expected);
    }
    rig.camera->Uninitialize();
    // Binding again reads the saved index back, so the camera resumes on preset 1.
    ASSERT_TRUE(rig.camera->Initialize(rig.bike.bike));
    EXPECT_EQ(rig.camera->ActivePresetIndex, 1);
}

TEST(CameraController, TheInputsChangeViewCyclesTheCamera) {
    CameraRig rig;
    ASSERT_TRUE(rig.camera->Initialize(rig.bike.bike));
    rig.bike.Step();
    // Goes through the input instead of calling SetNextCamera, which covers the link the rig made
    // by setting UserControl.
    rig.input->ChangeView();
    EXPECT_EQ(rig.camera->ActivePresetIndex, 1);
}

TEST(CameraController, AFirstPersonPresetIsSkippedWithoutAnAnchor) {
    Preset firstPerson;
    firstPerson.IsFirstPerson = true;
    CameraRig rig({Chase({0, 2, -5}), firstPerson, Chase({0, 6, -20})});
    // Guards the premise: if the bike had an anchor, preset 1 would be usable and the expected
    // index below would be wrong.
    ASSERT_FALSE(rig.bike.bike->FirstPersonCameraPos);
    ASSERT_TRUE(rig.camera->Initialize(rig.bike.bike));
    // From preset 0 the next one is first-person and has nowhere to sit, so one call moves on to
    // 2.
    rig.camera->SetNextCamera();
    EXPECT_EQ(rig.camera->ActivePresetIndex, 2);
}

TEST(CameraController, WithNoUsablePresetTheChoiceStaysPut) {
    Preset firstPerson;
    firstPerson.IsFirstPerson = true;
    // Neither preset can be used, so the search for the next one has to end by itself and not go
    // round forever.
    CameraRig rig({firstPerson, firstPerson});
    ASSERT_TRUE(rig.camera->Initialize(rig.bike.bike));
    rig.camera->SetNextCamera();
    // The steps run before the check, so 1 must also be the index the camera keeps while it is
    // updating.
    rig.bike.Step(3);
    EXPECT_EQ(rig.camera->ActivePresetIndex, 1);
}

TEST(CameraController, ReverseGearLooksBack) {
    CameraRig rig;
    ASSERT_TRUE(rig.camera->Initialize(rig.bike.bike));
    rig.bike.bike->SetCurrentGear(-1);
    rig.Drive(rig.bike.bike->transform().forward() * -3.0f, 5);
    // The wheels must be on the ground for this case, so a bike that had left it would make the
    // next check meaningless.
    ASSERT_TRUE(rig.bike.bike->VehicleIsGrounded());
    // This is the angle the camera is heading for, not the one it has reached, so five steps are
    // enough and no settling time is needed.
    EXPECT_FLOAT_EQ(rig.camera->TargetHorizontalRotation, 180.0f);
}

TEST(CameraController, AFreeLookHoldsWhileStandingAndEndsAfterFiveSecondsOfDriving) {
    CameraRig rig;
    ASSERT_TRUE(rig.camera->Initialize(rig.bike.bike));
    ASSERT_TRUE(rig.input->Initialize(rig.bike.bike));
    // A nonzero view delta is what marks the camera as turned by hand; one step carries it from
    // the input to the camera.
    rig.input->SetViewDelta({2.0f, 0.0f});
    rig.bike.Step();
    ASSERT_TRUE(rig.camera->CameraWasRotatedManually());
    // At 50 steps a second this is ten seconds of standing, twice the five-second limit, so the
    // countdown must not run while the bike is still.
    rig.Drive(Vec3::Zero, 50 * 10);
    EXPECT_TRUE(rig.camera->CameraWasRotatedManually());
    rig.Drive(rig.bike.bike->transform().forward() * 10.0f, 50 * 4);
    EXPECT_TRUE(rig.camera->CameraWasRotatedManually());
    // The 200 driving steps before and these 52 make 252, or 5.04 s, just past the limit; the two
    // extra steps keep the check off the exact boundary.
    rig.Drive(rig.bike.bike->transform().forward() * 10.0f, 50 * 1 + 2);
    EXPECT_FALSE(rig.camera->CameraWasRotatedManually());
}

TEST(CameraController, TheFieldOfViewWidensWithSpeed) {
    CameraRig rig;
    ASSERT_TRUE(rig.camera->Initialize(rig.bike.bike));
    // Two seconds at rest let the eased field of view settle before it is compared.
    rig.Drive(Vec3::Zero, 100);
    EXPECT_NEAR(rig.lens->fieldOfView(), 60.0f, 0.1f);
    rig.Drive(rig.bike.bike->transform().forward() * 100.0f, 200);
    // The tolerance is wider than at rest because the value approaches 90 gradually.
    EXPECT_NEAR(rig.lens->fieldOfView(), 90.0f, 0.5f);
    rig.camera->Uninitialize();
    // No step runs after Uninitialize, so the lens must be put back at once rather than eased
    // back.
    EXPECT_FLOAT_EQ(rig.lens->fieldOfView(), 60.0f);
}

TEST(CameraController, ShakesOnlyAtSpeedAndWithinTheRadius) {
    CameraRig rig;
    ASSERT_TRUE(rig.camera->Initialize(rig.bike.bike));
    const engine::Vector3 forward = rig.bike.bike->transform().forward();
    rig.Drive(forward * 10.0f, 100);
    // Compared exactly: below the shaking speed the offset is zero, not merely small.
    EXPECT_EQ(rig.camera->CurrentShakeCameraPos, Vec3::Zero);
    float largest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        rig.Drive(forward * 70.0f);
        const engine::Vector3 shake = rig.camera->CurrentShakeCameraPos;
        // The limit holds for x and y separately, so the offset as a whole may reach about 0.08 *
        // 1.414 = 0.113.
        EXPECT_LE(std::abs(shake.x), 0.08f + 1e-5f);
        EXPECT_LE(std::abs(shake.y), 0.08f + 1e-5f);
        largest = std::max(largest, Vec3::Magnitude(shake));
    }
    // Without a lower bound a camera that never shook would pass the checks in the loop.
    EXPECT_GT(largest, 0.01f);
}

TEST(CameraController, AWallPullsTheCameraInButTriggersAndBodiesDoNot) {
    Preset walled = Chase({0.0f, 0.0f, -8.0f});
    // Only the obstacle check may move the camera here; shake and rotation are off so that the 8 m
    // distance stays steady enough to measure.
    walled.CheckObstacles = true;
    walled.EnableShake = false;
    walled.EnableRotation = false;
    CameraRig rig({walled});
    ASSERT_TRUE(rig.camera->Initialize(rig.bike.bike));
    rig.bike.Step(5);
    const engine::Vector3 rigPosition = rig.camera->transform().position();
    const engine::Vector3 back = rig.camera->CameraParentTransform->position() - rigPosition;
    ASSERT_NEAR(Vec3::Magnitude(back), 8.0f, 0.05f);
    // The direction is taken from the pose the camera really reached, so both boxes below land on
    // the line between the rig and the camera.
    const engine::Vector3 away = Vec3::Normalized(back);

    engine::GameObject& trigger = engine::GameObject::Create("Trigger");
    trigger.transform().SetPosition(rigPosition + away * 3.0f);
    auto& triggerBox = trigger.AddComponent<engine::BoxCollider>();
    triggerBox.SetSize({20.0f, 20.0f, 0.2f});
    // The box stands at 3 m, well inside the 8 m, so it would shorten the distance if triggers
    // counted. It stays in place for the wall check as well.
    triggerBox.SetIsTrigger(true);
    rig.bike.Step(2);
    EXPECT_NEAR(Vec3::Distance(rig.camera->CameraParentTransform->position(), rigPosition), 8.0f,
                0.05f);

    engine::GameObject& wall = engine::GameObject::Create("Wall");
    // The wall is 0.2 thick, so its near face lies at 5.1 - 0.1 = 5.0 m. The camera is expected at
    // 4.9, which leaves 0.1 m between it and the face.
    wall.transform().SetPosition(rigPosition + away * 5.1f);
    wall.AddComponent<engine::BoxCollider>().SetSize({20.0f, 20.0f, 0.2f});
    rig.bike.Step(2);
    EXPECT_NEAR(Vec3::Distance(rig.camera->CameraParentTransform->position(), rigPosition), 4.9f,
                0.05f);
}

}  // namespace
}  // namespace torvel_test
