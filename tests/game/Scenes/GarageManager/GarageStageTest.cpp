/*
 * Builds the garage stage from fake display bikes and checks how it answers bike selection, camera
 * mode requests, visibility states and orbit input. The tests act as the screens do: they write
 * the bike id to the user record and post a notification, or call a controller, then read the
 * result back. A bike arrives over frames: the first step spawns it hidden and applies the camera
 * mode, the second shows it, so tests step once or twice before looking. The user record and the
 * pending camera mode outlive a stage, so the fixture sets or clears them for each test.
 */
#include "game/Scenes/GarageManager/GarageManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraInputProvider.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventData.h"
#include "game/Art/GarageBikes.h"
#include "game/Scenes/GarageManager/FreelookCamController.h"
#include "game/Scenes/GarageManager/GarageAnimController.h"
#include "game/Scenes/GarageManager/GarageCamController.h"
#include "game/Scenes/GarageManager/GarageStage.h"
#include "game/Scenes/GarageManager/GarageVehicleSpawner.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Core/VehicleCustomizeController.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/DataWorld.h"

namespace {

using CameraMode = GarageCamController::CameraMode;
using GarageState = GarageAnimController::GarageState;

// A part of a racing bike that the display copy must lose.
class RacingPart final : public engine::Behaviour {};

// A display template as the stage expects one: a rigid body, a sound and the dressing on the
// root, an engine sound on a child, the body "View" with the rider figure under it.
void FakeDisplayBike(engine::GameObject& root) {
    root.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    root.AddComponent<RacingPart>();
    root.AddComponent<engine::AudioSource>();
    root.AddComponent<Core::VehicleCustomizeController>();
    engine::GameObject::CreateChild(root, "Exhaust").AddComponent<engine::AudioSource>();
    engine::GameObject& view = engine::GameObject::CreateChild(root, "View");
    // The rider starts below the body, where hiding View would hide it too. The stage has to lift
    // it out before the two can be shown separately.
    engine::GameObject& rider = engine::GameObject::CreateChild(view, "RiderFigure");
    auto controller = std::make_shared<engine::AnimatorController>();
    // With a second state next to the standing one, the first-frame test can tell that the stage
    // put the rider in the right one.
    controller->AddState("Idle");
    controller->AddState(GarageAnimController::kStandingState);
    rider.AddComponent<engine::Animator>().SetController(controller);
}

// Inside this namespace the fixture hides the game's class of the same name, which is therefore
// written ::GarageStage.
class GarageStage : public ::testing::Test {
protected:
    GarageStage() {
        // Bike 1003 brings its own template path. Bike 1004 has none and serves as the bike that
        // cannot be shown.
        data.LoadSheets(
            game_test::TestSheets::Small()
                .Add("Bike", {{"Id", "1003"}, {"Prefab", "Bike/Bike_3"}, {"DisplayIndex", 3}})
                .Add("Bike", {{"Id", "1004"}, {"DisplayIndex", 4}}));
        // The small sheets' bikes name no template: give them the test's.
        PatchPrefab(1001, "Bike/Bike_1");
        PatchPrefab(1002, "Bike/Bike_2");
        // The stage looks for display templates under "Garage/" plus the row's Prefab:
        // "Bike/Bike_1" is found as "Garage/Bike/Bike_1".
        for (const char* path :
             {"Garage/Bike/Bike_1", "Garage/Bike/Bike_2", "Garage/Bike/Bike_3"}) {
            engine::Resources::RegisterTemplate(path, FakeDisplayBike);
        }
        ::GarageStage::RegisterTemplate();
        GarageCamController::ClearPendingCameraMode();
        UserInfo::Instance().currentBikeID = 1001;
        UserInfo::Instance().selectedBikeID = 1001;
    }
    // The pending mode is static. Clearing it here as well as at the start keeps one test's
    // unanswered request from moving the next test's camera.
    ~GarageStage() override { GarageCamController::ClearPendingCameraMode(); }

    // A void function of its own because ASSERT macros cannot be used in a constructor. A failed
    // one leaves only this function, and the constructor carries on.
    void PatchPrefab(int id, const std::string& path) {
        auto row = data.data().GetItemById<Data::Model::Bike>(id);
        ASSERT_TRUE(row);
        // The lookup gives a const row; the cast lets the test edit that row in place instead of
        // loading another sheet.
        const_cast<Data::Model::Bike&>(*row).Prefab = path;
    }

    GarageManager& MakeStage() {
        GarageManager::Init();
        EXPECT_TRUE(GarageManager::HasInstance());
        return *GarageManager::TryGetInstance();
    }
    GarageCamController& cameras() { return GarageCamController::Instance(); }
    // Asks the spawner anew on each call, because another selection replaces the copy. Needs a
    // stage to exist; null means that no bike stands on it.
    engine::GameObject* bike() {
        GarageVehicleSpawner* spawner = GarageManager::TryGetInstance()->vehicleSpawner();
        return spawner ? spawner->InstancedVehicle() : nullptr;
    }
    static engine::VirtualCamera* CameraOf(CameraMode mode) {
        const auto* item = GarageCamController::Instance().GetCameraByMode(mode);
        return item ? item->camera.get() : nullptr;
    }
    // The id must be written before the post: the notification carries no data, so the stage has
    // to read the selection from the user record.
    void Select(int bikeID) {
        UserInfo::Instance().selectedBikeID = bikeID;
        NotificationCenter::Instance().Post(NT::UpdateSelectedBike);
    }
    void PostState(GarageState state) {
        NotificationCenter::Instance().Post(NT::UpdateGarageAnimState, {{"state", state}});
    }

    game_test::DataWorld data;
};

TEST_F(GarageStage, TheFirstFrameShowsTheCurrentBikeStrippedForDisplay) {
    GarageManager& stage = MakeStage();
    // Init only creates the stage. No bike is chosen until its first frame, so the id is still 0.
    EXPECT_EQ(stage.selected(), 0);
    data.world.Step();
    EXPECT_EQ(stage.selected(), 1001);
    EXPECT_FLOAT_EQ(engine::QualitySettings::lodBias(), GarageManager::kLodBias);
    engine::GameObject* copy = bike();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Player");
    EXPECT_EQ(copy->GetComponent<RacingPart>(), nullptr);
    EXPECT_EQ(copy->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(copy->GetComponent<Core::VehicleCustomizeController>(), nullptr);
    EXPECT_TRUE(copy->GetComponentsInChildren<engine::AudioSource>(true).empty());
    EXPECT_FALSE(copy->activeSelf()) << "hidden for the frame of its spawn";
    data.world.Step();
    EXPECT_TRUE(copy->activeSelf());
    GarageAnimController* visibility = GarageAnimController::Instance();
    ASSERT_NE(visibility, nullptr);
    ASSERT_TRUE(visibility->mainBike);
    ASSERT_TRUE(visibility->mainRider);
    EXPECT_EQ(visibility->mainBike->name(), "View");
    EXPECT_EQ(visibility->mainRider->transform().parent(), &copy->transform())
        << "rider and body are siblings";
    EXPECT_EQ(visibility->garageState, GarageState::OnlyBike) << "no screen on top";
    EXPECT_TRUE(visibility->riderAnimator->GetCurrentAnimatorStateInfo().IsName(
        GarageAnimController::kStandingState));
}

TEST_F(GarageStage, TheSameBikeAgainChangesNothingAnotherRespawns) {
    MakeStage();
    data.world.Step(2);
    engine::GameObject* first = bike();
    // A mode other than the starting one, so that a respawn falling back to Main would be noticed
    // below.
    cameras().SetupCameraMode(CameraMode::Garage);
    Select(1001);
    data.world.Step();
    EXPECT_EQ(bike(), first);
    EXPECT_EQ(cameras().CurrentCameraMode(), CameraMode::Garage);
    Select(1002);
    data.world.Step();
    EXPECT_NE(bike(), first);
    EXPECT_EQ(GarageManager::TryGetInstance()->selected(), 1002);
    EXPECT_EQ(cameras().CurrentCameraMode(), CameraMode::Garage) << "a later bike keeps the mode";
}

TEST_F(GarageStage, AModeAskedForBeforeTheBikeArrivesIsAppliedWhenItDoes) {
    // The home screen asks before the stage exists; the stage comes a moment later.
    GarageCamController::Instance().SetupCameraMode(CameraMode::Skin);
    MakeStage();
    // Replaces the Skin request made before the stage existed: only the latest request is kept.
    // The current mode stays None until the step brings the bike, which applies the request and
    // clears it.
    cameras().SetupCameraMode(CameraMode::UpgradeSpeed);
    EXPECT_EQ(cameras().CurrentCameraMode(), CameraMode::None);
    data.world.Step();
    EXPECT_EQ(cameras().CurrentCameraMode(), CameraMode::UpgradeSpeed);
    EXPECT_EQ(CameraOf(CameraMode::UpgradeSpeed)->priority, GarageCamController::kActivePriority);
    EXPECT_EQ(CameraOf(CameraMode::Main)->priority, GarageCamController::kIdlePriority);
    EXPECT_FALSE(GarageCamController::PendingCameraMode());
}

TEST_F(GarageStage, WithoutARequestTheFirstBikeStartsInMainAndLaterModesSwitchAtOnce) {
    MakeStage();
    data.world.Step();
    EXPECT_EQ(cameras().CurrentCameraMode(), CameraMode::Main);
    // Main comes last because the stage is already in it; each entry is thus a real change of
    // mode.
    for (const CameraMode mode : {CameraMode::Garage, CameraMode::Skin, CameraMode::Racer,
                                  CameraMode::UpgradeBrake, CameraMode::Main}) {
        cameras().SetupCameraMode(mode);
        EXPECT_EQ(cameras().CurrentCameraMode(), mode);
        // Exactly the camera of the asked mode may hold the active priority. A second one left
        // there would compete for the view.
        for (const auto& item : cameras().freelookList) {
            EXPECT_EQ(item.camera->priority, item.mode == mode
                                                 ? GarageCamController::kActivePriority
                                                 : GarageCamController::kIdlePriority)
                << static_cast<int>(item.mode);
        }
    }
}

TEST_F(GarageStage, AskingForTheCurrentModeAgainKeepsTheOrbitWhereThePlayerLeftIt) {
    MakeStage();
    data.world.Step();
    auto* orbit = CameraOf(CameraMode::Main)->GetComponent<engine::FreeLookCamera>();
    ASSERT_NE(orbit, nullptr);
    const float start = cameras().GetCameraByMode(CameraMode::Main)->xValue;
    // The tolerance leaves room for the idle turn, which may already have moved the orbit during
    // the step.
    EXPECT_NEAR(orbit->m_XAxis.value, start, 0.5f);
    // Stands for a drag by the player. No step follows, so the idle turn cannot disturb the exact
    // comparisons below.
    orbit->m_XAxis.value = 20.0f;
    cameras().SetupCameraMode(CameraMode::Main);
    EXPECT_FLOAT_EQ(orbit->m_XAxis.value, 20.0f);
    cameras().SetupCameraMode(CameraMode::Garage);
    cameras().SetupCameraMode(CameraMode::Main);
    EXPECT_FLOAT_EQ(orbit->m_XAxis.value, start) << "coming back to a mode starts it afresh";
}

TEST_F(GarageStage, AModeNoCameraServesIsTakenButSwitchesNothing) {
    MakeStage();
    data.world.Step();
    cameras().freelookList.erase(cameras().freelookList.begin() + 1);  // no Garage camera
    cameras().SetupCameraMode(CameraMode::Garage);
    EXPECT_EQ(cameras().CurrentCameraMode(), CameraMode::Garage);
    // The mode is recorded but Main keeps the view, so the current mode does not prove which
    // camera is live.
    EXPECT_EQ(CameraOf(CameraMode::Main)->priority, GarageCamController::kActivePriority);
}

TEST_F(GarageStage, TheScreensStatesShowRiderBodyOrBoth) {
    MakeStage();
    data.world.Step(2);
    GarageAnimController& visibility = *GarageAnimController::Instance();
    struct Case {
        GarageState state;
        bool rider;
        bool body;
    };
    // Both comes first because the stage rests in OnlyBike, which makes every post a change. Posts
    // are handled within the call, so no step is needed before reading the result.
    for (const Case c :
         {Case{GarageState::Both, true, true}, Case{GarageState::OnlyRider, true, false},
          Case{GarageState::OnlyBike, false, true}}) {
        PostState(c.state);
        EXPECT_EQ(visibility.mainRider->activeSelf(), c.rider) << static_cast<int>(c.state);
        EXPECT_EQ(visibility.mainBike->activeSelf(), c.body) << static_cast<int>(c.state);
    }
    NotificationCenter::Instance().Post(NT::UpdateGarageAnimState, NotificationData{});
    EXPECT_EQ(visibility.garageState, GarageState::OnlyBike) << "no state: ignored";
}

TEST_F(GarageStage, ABikeWithoutATemplateLeavesTheStageEmptyAndCameraRequestsWaiting) {
    MakeStage();
    data.world.Step(2);
    // A Ref turns null when its object is destroyed, which shows that the old bike went although
    // no new one could take its place.
    engine::Ref<engine::GameObject> first(bike());
    Select(1004);  // no Prefab path
    data.world.Step();
    EXPECT_FALSE(first) << "the old bike is still removed";
    EXPECT_EQ(bike(), nullptr);
    // With no bike on the stage the request waits, just as it does before the first bike. Bike
    // 1003 then picks it up on arrival, where a later bike would otherwise keep the mode as it
    // was.
    cameras().SetupCameraMode(CameraMode::Racer);
    EXPECT_EQ(GarageCamController::PendingCameraMode(), CameraMode::Racer);
    Select(1003);
    data.world.Step();
    EXPECT_EQ(cameras().CurrentCameraMode(), CameraMode::Racer);
}

TEST_F(GarageStage, ResetRemovesTheStageAndANewOneShowsTheCurrentBike) {
    MakeStage();
    data.world.Step(2);
    // Only the current bike changes; the selected one stays 1001. The new stage showing 1002
    // proves that it starts from the current id.
    UserInfo::Instance().currentBikeID = 1002;
    GarageManager::TryGetInstance()->Reset();
    EXPECT_FALSE(GarageManager::HasInstance());
    // The instance is given up at once inside Reset, but the object itself is gone only after a
    // step.
    data.world.Step();
    EXPECT_EQ(engine::FindObjectOfType<GarageManager>(), nullptr);
    GarageManager& again = MakeStage();
    data.world.Step();
    EXPECT_EQ(again.selected(), 1002);
}

TEST_F(GarageStage, ASecondStageRemovesItself) {
    GarageManager& first = MakeStage();
    GarageManager::Init();
    // The extra stage needs this step to disappear; the first must stay the registered instance
    // throughout.
    data.world.Step();
    EXPECT_EQ(GarageManager::TryGetInstance(), &first);
    EXPECT_EQ(engine::FindObjectsOfType<GarageManager>().size(), 1u);
}

// Adds the parts that turn the orbit. It takes the Main camera because a stage without a camera
// request starts in that mode, and it steps twice so that the bike is already shown.
class GarageFreeLook : public GarageStage {
protected:
    GarageFreeLook() {
        MakeStage();
        data.world.Step(2);
        control = FreelookCamController::Instance();
        orbit = CameraOf(CameraMode::Main)->GetComponent<engine::FreeLookCamera>();
        provider = orbit->GetComponent<engine::CameraInputProvider>();
    }
    engine::PointerEventData Pointer(engine::Vector2 at, engine::Vector2 delta = {}) {
        engine::PointerEventData event(nullptr);
        event.position = at;
        event.delta = delta;
        return event;
    }

    FreelookCamController* control = nullptr;
    engine::FreeLookCamera* orbit = nullptr;
    engine::CameraInputProvider* provider = nullptr;
};

TEST_F(GarageFreeLook, TheOrbitTurnsByItselfUnlessDraggedOrPaused) {
    ASSERT_NE(control, nullptr);
    const float before = orbit->m_XAxis.value;
    data.world.Step(60);
    // Sixty steps, one second at 60 steps a second, turn the orbit by autoRotateSpeed, so that
    // value is an angle per second.
    EXPECT_NEAR(orbit->m_XAxis.value - before, control->autoRotateSpeed, 0.05f);

    auto down = Pointer({640.0f, 360.0f});
    // Pressing switches the input provider on and ends the idle turn, even before the pointer has
    // moved.
    control->OnPointerDown(down);
    EXPECT_TRUE(control->isDragging);
    EXPECT_TRUE(provider->enabled());
    const float held = orbit->m_XAxis.value;
    data.world.Step(30);
    EXPECT_FLOAT_EQ(orbit->m_XAxis.value, held) << "a finger held still turns nothing";
    auto move = Pointer({700.0f, 360.0f}, {60.0f, 0.0f});
    control->OnDrag(move);
    data.world.Step(2);
    // The axis runs against the pointer: a delta of +60 across lowers the value.
    EXPECT_LT(orbit->m_XAxis.value, held) << "dragging right takes the camera round to the left";
    control->OnPointerUp(move);
    EXPECT_FALSE(control->isDragging);
    EXPECT_FALSE(provider->enabled());
    // Without this zero the orbit would go on turning with the last drag's input after the finger
    // has left.
    EXPECT_EQ(orbit->m_XAxis.inputAxisValue, 0.0f);

    engine::Time::SetTimeScale(0.0f);
    const float paused = orbit->m_XAxis.value;
    data.world.Step(30);
    EXPECT_FLOAT_EQ(orbit->m_XAxis.value, paused);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(GarageFreeLook, LookInputStopsTheIdleTurnAndTurningTheProviderOffZeroesIt) {
    // Look input is only taken while the provider is on, so it has to be switched on before
    // OnLook.
    control->ToggleInputProvider(true);
    control->OnLook({0.5f, 0.0f});
    EXPECT_EQ(control->input(), engine::Vector2(0.5f, 0.0f));
    data.world.Step(10);
    // The settings popup stops a drag's input at once.
    control->ToggleInputProvider(false);
    // Both the stored input and the values already handed to the two axes must be zero; either one
    // left over could keep the orbit moving.
    EXPECT_EQ(control->input(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(orbit->m_XAxis.inputAxisValue, 0.0f);
    EXPECT_EQ(orbit->m_YAxis.inputAxisValue, 0.0f);
    control->OnLook({0.5f, 0.0f});
    EXPECT_EQ(control->input(), engine::Vector2(0.0f, 0.0f)) << "ignored while the provider is off";
}

// The game's own display bikes stand on the stage as its screens expect.
TEST_F(GarageStage, TheGeneratedDisplayBikesFitTheStage) {
    const auto paths = game::RegisterGarageBikes();
    ASSERT_FALSE(paths.empty());
    // This must be the path that bike 1001 resolves to, since that is the bike the fixture puts on
    // the stage.
    EXPECT_EQ(paths.front(), "Garage/Bike/Bike_1");
    MakeStage();
    data.world.Step(2);
    GarageAnimController& visibility = *GarageAnimController::Instance();
    ASSERT_TRUE(visibility.mainBike);
    ASSERT_TRUE(visibility.mainRider);
    ASSERT_TRUE(visibility.riderAnimator);
    EXPECT_NE(bike()->GetComponent<Core::VehicleCustomizeController>(), nullptr);
    PostState(GarageState::OnlyRider);
    EXPECT_FALSE(visibility.mainBike->activeSelf());
    // Checked through the hierarchy, not just on the object itself: a rider still below the hidden
    // body would be active yet not visible.
    EXPECT_TRUE(visibility.mainRider->activeInHierarchy());
}

}  // namespace
