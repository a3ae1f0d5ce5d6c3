// The player's controls on the bound vehicle: the held values written every frame, the
// configured transmission and the shift buttons, binding and unbinding, rumble for the bound
// vehicle only, and the subscriptions through disable and enable.
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "support/KitWorld.h"
#include "support/TestVehicle.h"

namespace {

using VOXA::InputManager;
using VOXA::PlayerVehicleInput;
using VOXA::TransmissionType;

// Places PlayerVehicleInput between a live InputManager and a test vehicle and checks what reaches
// the vehicle. Queued keys become static InputManager events during a step; the component holds
// the analogue values or forwards the button actions to whatever Bind chose. Transmission settings
// come from the hub, and pause and unpause arrive through VOXAEvents. Rumble runs the other way,
// from a vehicle through the component to the pad. A counting repositioner on the bike records
// respawn requests without moving anything.
struct CountingRepositioner final : VOXA::Repositioner {
    int requests = 0;
    void Reposition() override { ++requests; }
};

class PlayerInputTest : public ::testing::Test {
protected:
    // The initialisers run in the order the members are declared, so the world and the hub are
    // ready before the manager and the player component are created. Nothing is bound here; each
    // test chooses when to call Bind.
    PlayerInputTest()
        : hub(kit.UseCodeHub()),
          input(engine::InputSystem::current()),
          keyboard(input.AddKeyboard()),
          manager(engine::GameObject::Create("InputManager").AddComponent<InputManager>()),
          player(engine::GameObject::Create("PlayerInput").AddComponent<PlayerVehicleInput>()),
          bike(engine::GameObject::Create("Bike")),
          vehicle(bike.AddComponent<testing_support::TestVehicle>()) {
        vehicle.EnableControl();
    }
    void Press(engine::Key key, bool down) { input.QueueEvent(engine::KeyEvent{key, down}); }
    void Step(int frames = 1) { kit.world.Step(frames, 0.02); }

    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
    engine::InputSystem& input;
    engine::Keyboard& keyboard;
    InputManager& manager;
    PlayerVehicleInput& player;
    engine::GameObject& bike;
    testing_support::TestVehicle& vehicle;
};

TEST_F(PlayerInputTest, TheHeldKeysReachTheVehicleEveryFrame) {
    player.Bind(bike);
    Press(engine::Key::W, true);
    Press(engine::Key::A, true);
    Press(engine::Key::LeftShift, true);
    Step();
    EXPECT_EQ(vehicle.ThrottleInput(), 1.0f);
    EXPECT_EQ(vehicle.SteerInput(), -1.0f);
    EXPECT_EQ(vehicle.NitrousInput(), 1.0f);
    // Both changes are queued for the same frame, so the steering goes from -1 straight to 1.
    Press(engine::Key::A, false);
    Press(engine::Key::D, true);
    Press(engine::Key::Space, true);
    Step();
    EXPECT_EQ(vehicle.SteerInput(), 1.0f);
    EXPECT_EQ(vehicle.HandbrakeInput(), 1.0f);
    Press(engine::Key::W, false);
    Press(engine::Key::S, true);
    Step();
    EXPECT_EQ(vehicle.ThrottleInput(), 0.0f);
    EXPECT_EQ(vehicle.BrakeInput(), 1.0f);
}

// The throttle event comes before there is a vehicle to write to, so the component has to remember
// the value. Bind clears the vehicle, and the next frame writes the held 1.0 without a new key
// event.
TEST_F(PlayerInputTest, BindingWhileTheThrottleIsHeldClearsThenWritesItAgain) {
    Press(engine::Key::W, true);
    Step();
    // Neither 0 nor 1, so the zero after Bind can come only from clearing, not from an untouched
    // vehicle or an early write of the held key.
    vehicle.SetThrottleInput(0.3f);
    vehicle.SetHornOn(true);
    player.Bind(bike);
    EXPECT_EQ(vehicle.ThrottleInput(), 0.0f);
    EXPECT_FALSE(vehicle.HornOn());
    Step();
    EXPECT_EQ(vehicle.ThrottleInput(), 1.0f);
}

TEST_F(PlayerInputTest, ShiftButtonsWorkOnlyWithAManualGearbox) {
    hub.vehicleSettings->transmissionType = TransmissionType::Automatic;
    player.Bind(bike);
    vehicle.SetCurrentGear(2);
    Press(engine::Key::E, true);
    Step();
    EXPECT_EQ(vehicle.CurrentGear(), 2);
    // Released so that the next E is a fresh press; a key still held would raise no second shift.
    Press(engine::Key::E, false);
    Step();

    hub.vehicleSettings->transmissionType = TransmissionType::Manual;
    VOXA::VOXAEvents::OnGameUnpaused.Invoke();  // the transmission is applied again
    EXPECT_EQ(vehicle.TransmissionType(), TransmissionType::Manual);
    Press(engine::Key::E, true);
    Step();
    // Up from 2 to 3, then Q takes it back to 2.
    EXPECT_EQ(vehicle.CurrentGear(), 3);
    Press(engine::Key::E, false);
    Press(engine::Key::Q, true);
    Step();
    EXPECT_EQ(vehicle.CurrentGear(), 2);
}

TEST_F(PlayerInputTest, HornLightsEngineAndTheRespawnRequestAreForwarded) {
    auto& repositioner = bike.AddComponent<CountingRepositioner>();
    player.Bind(bike);
    // The engine runs first, so the first K has something to switch off.
    vehicle.StartEngine(0.0f);
    Press(engine::Key::H, true);
    Press(engine::Key::L, true);
    Press(engine::Key::K, true);
    Step();
    EXPECT_TRUE(vehicle.HornOn());
    EXPECT_TRUE(vehicle.HeadlightsOn());
    EXPECT_FALSE(vehicle.IsEngineOn());
    Press(engine::Key::H, false);
    // Releasing K must not toggle: if it did, the engine would start here and the next press would
    // stop it, failing the check below.
    Press(engine::Key::K, false);
    Step();
    EXPECT_FALSE(vehicle.HornOn());
    Press(engine::Key::K, true);
    Step();
    EXPECT_TRUE(vehicle.IsEngineOn());
    // Tells this start from the one in the setup, which passed 0: the component passes a delay of
    // -1.
    EXPECT_EQ(vehicle.lastStartDelay, -1.0f);

    Press(engine::Key::R, true);
    Step(25);  // past the hold time
    // The start of the hold and its completion are separate events, and just one of them may ask
    // for the respawn.
    EXPECT_EQ(repositioner.requests, 1);
}

TEST_F(PlayerInputTest, UnbindingAnotherObjectLeavesTheBindingAlone) {
    player.Bind(bike);
    engine::GameObject& other = engine::GameObject::Create("Other");
    // The other object has a vehicle of its own, so Unbind ignores it because it is not the bound
    // one, not because it lacks a vehicle.
    other.AddComponent<testing_support::TestVehicle>();
    player.Unbind(other);
    EXPECT_EQ(player.Vehicle(), &vehicle);
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    player.Bind(bare);  // no vehicle: nothing changes
    EXPECT_EQ(player.Vehicle(), &vehicle);
    player.Unbind(bike);
    EXPECT_EQ(player.Vehicle(), nullptr);
}

TEST_F(PlayerInputTest, RumbleIsForTheBoundVehicleAndPausingStopsIt) {
    engine::Gamepad& pad = input.AddGamepad("Xbox One Controller");
    // No pad event is sent in this test, so the family is set by hand; on the keyboard family the
    // pad would stay still whichever vehicle asked.
    manager.ActiveController = InputManager::InputController::Xbox;
    player.Bind(bike);
    testing_support::TestVehicle& other =
        engine::GameObject::Create("Other").AddComponent<testing_support::TestVehicle>();
    player.Rumble(other, 1.0f, 1.0f);
    EXPECT_EQ(pad.highFrequencyMotorSpeed(), 0.0f);
    player.Rumble(vehicle, 0.8f, 1.0f);
    // The low motor gets half the strength and the high motor all of it: 0.8 gives 0.4 and 0.8.
    EXPECT_FLOAT_EQ(pad.lowFrequencyMotorSpeed(), 0.4f);
    EXPECT_FLOAT_EQ(pad.highFrequencyMotorSpeed(), 0.8f);
    // The motors stop inside this call, without waiting for a frame.
    VOXA::VOXAEvents::OnGamePaused.Invoke();
    EXPECT_EQ(pad.highFrequencyMotorSpeed(), 0.0f);
}

// The events are static and count every listener, so a subscription left behind by a disable would
// add up to more than 1 after three rounds.
TEST_F(PlayerInputTest, DisableAndEnableLeaveOneSubscriptionPerEvent) {
    for (int i = 0; i < 3; ++i) {
        player.SetEnabled(false);
        player.SetEnabled(true);
    }
    EXPECT_EQ(InputManager::ThrottleEvent.ListenerCount(), 1);
    EXPECT_EQ(InputManager::EngineToggleEvent.ListenerCount(), 1);
    EXPECT_EQ(VOXA::VOXAEvents::OnGamePaused.ListenerCount(), 1);
    player.SetEnabled(false);
    EXPECT_EQ(InputManager::ThrottleEvent.ListenerCount(), 0);
    // A disabled component can still be bound, but it has no throttle listener and writes nothing,
    // so the vehicle stays at 0 with W held.
    player.Bind(bike);
    Press(engine::Key::W, true);
    Step();
    EXPECT_EQ(vehicle.ThrottleInput(), 0.0f) << "a disabled component writes nothing";
}

}  // namespace
