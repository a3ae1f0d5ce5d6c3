// The package's player rig: binding moves the player flag, the listener and the engine from one
// vehicle to the next, leaving is only for a rig entered through EnterInCar, one rig per scene,
// and rig parts sleep until bound.
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSFX.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

// The root stays inactive until both the bike and its VehicleSFX are attached, so the second bike
// comes to life complete, with the same sound component that the fixture gives the first one.
Mek::BikeController& AnotherBike() {
    engine::GameObject& root = engine::GameObject::Create("Bike B");
    root.SetActive(false);
    Mek::BikeController& bike = Mek::BikeBuilder::Build(root, TestBikeSetup(), ScriptedPhysics());
    root.AddComponent<Mek::VehicleSFX>();
    root.SetActive(true);
    return bike;
}

bool HasListener(const Mek::BikeController& bike) {
    return bike.GetComponent<engine::AudioListener>() != nullptr;
}

class PlayerControllerTest : public ::testing::Test {
protected:
    // A step passes before the test body runs, so each test starts from a bike that has already
    // lived through a frame with its sound component attached.
    PlayerControllerTest() {
        rig.bike->gameObject().AddComponent<Mek::VehicleSFX>();
        rig.Step();
    }
    // Members are initialised in the order they are declared, so the rig must stay above the
    // reference that is taken from it.
    BikeRig rig;
    Mek::BikeController& a = *rig.bike;
};

TEST_F(PlayerControllerTest, BindingASecondVehicleReleasesTheFirst) {
    Mek::BikeController& b = AnotherBike();
    Mek::PlayerController& player = Mek::PlayerController::GetOrCreatePlayerController();
    ASSERT_TRUE(player.Initialize(&a));
    // The engine is started and left running for sixty steps so that finding it off later is the
    // work of the switch, not of an engine that never ran.
    a.StartEngine();
    rig.Step(60);
    ASSERT_TRUE(a.IsPlayerVehicle);
    ASSERT_TRUE(HasListener(a));

    ASSERT_TRUE(player.Initialize(&b));
    // The checks wait one step after the switch, so a release that completes only at the end of a
    // frame counts as well.
    rig.Step();
    EXPECT_FALSE(a.IsPlayerVehicle);
    EXPECT_FALSE(HasListener(a));
    EXPECT_FALSE(a.EngineIsOn());
    EXPECT_TRUE(b.IsPlayerVehicle);
    EXPECT_TRUE(HasListener(b));
    EXPECT_EQ(player.Vehicle(), &b);
}

TEST_F(PlayerControllerTest, OnlyARigEnteredThroughEnterInCarCanLeave) {
    Mek::PlayerController& player = Mek::PlayerController::GetOrCreatePlayerController();
    std::vector<Mek::CarController*> left;
    player.OnExitAction.Add([&](Mek::CarController* car) { left.push_back(car); });
    player.Initialize(&a);
    // This vehicle was bound by Initialize alone, so the exit must do nothing: no event is raised
    // and the binding stays.
    player.ExitFromCar();
    EXPECT_TRUE(left.empty());
    EXPECT_TRUE(player.IsInitialized());

    // Entering the vehicle that is already bound is allowed, and it is what makes the next exit
    // count.
    player.EnterInCar(a);
    player.ExitFromCar();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front(), &a);
    EXPECT_FALSE(player.IsInitialized());
    EXPECT_FALSE(a.IsPlayerVehicle);
    // Permission to leave outlives the exit, so a true result here does not mean that a vehicle is
    // bound.
    EXPECT_TRUE(player.CanExitFromCar());
}

TEST_F(PlayerControllerTest, OneRigPerScene) {
    Mek::PlayerController& first = Mek::PlayerController::GetOrCreatePlayerController();
    EXPECT_EQ(&Mek::PlayerController::GetOrCreatePlayerController(), &first);
    // Equal addresses show what the second call returned; counting the scene would also catch a
    // duplicate that was created but not returned.
    EXPECT_EQ(engine::FindObjectsOfType<Mek::PlayerController>(true).size(), 1u);
}

TEST_F(PlayerControllerTest, APartWithoutATargetSleepsUntilBound) {
    engine::GameObject& object = engine::GameObject::Create("Dashboard");
    auto& part = object.AddComponent<Mek::InitializePlayer>();
    rig.Step();
    EXPECT_FALSE(object.activeSelf());

    Mek::PlayerController& player = Mek::PlayerController::GetOrCreatePlayerController();
    // The part has to be in the list before Initialize, which wakes its object within the call;
    // Uninitialize puts it back to sleep just as directly, with no step needed for either.
    player.InitializeObjects.emplace_back(&part);
    player.Initialize(&a);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(part.Car(), &a);
    player.Uninitialize();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(part.IsInitialized());
}

TEST_F(PlayerControllerTest, BindingNothingFailsAndTheRigGoes) {
    Mek::PlayerController& player = Mek::PlayerController::GetOrCreatePlayerController();
    EXPECT_FALSE(player.Initialize(nullptr));
    rig.Step();
    EXPECT_EQ(Mek::PlayerController::Instance(), nullptr);
}

TEST_F(PlayerControllerTest, DestroyingTheRigClearsThePlayerFlag) {
    Mek::PlayerController& player = Mek::PlayerController::GetOrCreatePlayerController();
    player.Initialize(&a);
    // No step follows, so the flag has to be cleared during the destruction itself.
    engine::DestroyImmediate(player.gameObject());
    EXPECT_FALSE(a.IsPlayerVehicle);
}

}  // namespace
}  // namespace torvel_test
