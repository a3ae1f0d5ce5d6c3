// The input manager over scripted devices: the five modes and the maps they switch, the static
// events of the actions, the device and controller family of the last action, and rumble.
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "support/KitWorld.h"

namespace {

using VOXA::InputManager;
using VOXA::InputMode;

// Feeds scripted key and pad events to a real InputManager and reads back which maps are live,
// which static events were raised and how fast the motors spin. Events are only queued when sent
// and take effect when the world is stepped, in frames of 0.02 s. The mode, previous mode and
// controller family are public state on the manager, which tests read and, for rumble, also set.
// Listeners are registered under the address of a test local. The rumble tests extend the fixture
// with a pad that counts as the active controller.
class InputManagerTest : public ::testing::Test {
protected:
    InputManagerTest()
        : input(engine::InputSystem::current()),
          keyboard(input.AddKeyboard()),
          manager(engine::GameObject::Create("InputManager").AddComponent<InputManager>()) {
        kit.UseCodeHub();
    }
    void Press(engine::Key key, bool down) { input.QueueEvent(engine::KeyEvent{key, down}); }
    void Step(int frames = 1) { kit.world.Step(frames, 0.02); }
    // Needs loaded actions and an existing map name, since neither pointer is checked; the mode
    // test asserts the actions before its first use.
    bool Live(const char* map) const {
        return manager.Actions()->asset().FindActionMap(map)->enabled();
    }

    // Declared first, and so initialised first: the world exists before the other members ask for
    // the input system and create objects.
    testing_support::KitWorld kit;
    engine::InputSystem& input;
    engine::Keyboard& keyboard;
    InputManager& manager;
};

TEST_F(InputManagerTest, EachModeSwitchesItsMapsAndRecordsThePreviousMode) {
    ASSERT_NE(manager.Actions(), nullptr);
    EXPECT_EQ(manager.ActiveInputMode, InputMode::Gameplay);  // switched when created
    struct Case {
        InputMode mode;
        bool vehicle, camera, ui;
    };
    // The rows build on one another because the manager is kept. Starting from Gameplay, the
    // Vehicle map goes off, on, off, off, on, so a mode that failed to switch it would show the
    // state left by the row before.
    for (const Case c :
         {Case{InputMode::Disabled, false, false, false},
          Case{InputMode::Gameplay, true, true, false}, Case{InputMode::UI, false, false, true},
          Case{InputMode::Replay, false, true, true},
          Case{InputMode::Tutorial, true, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Read before the call, which overwrites both fields.
        const InputMode before = manager.ActiveInputMode;
        manager.SetInputMode(c.mode);
        EXPECT_EQ(manager.PreviousInputMode, before);
        EXPECT_EQ(manager.ActiveInputMode, c.mode);
        EXPECT_EQ(Live("Vehicle"), c.vehicle);
        EXPECT_EQ(Live("Camera"), c.camera);
        EXPECT_EQ(Live("UI"), c.ui);
    }
    // The same mode twice makes both fields equal; a value out of range is only recorded.
    manager.SetInputMode(InputMode::UI);
    manager.SetInputMode(InputMode::UI);
    EXPECT_EQ(manager.PreviousInputMode, InputMode::UI);
    manager.SetInputMode(static_cast<InputMode>(7));
    EXPECT_EQ(static_cast<int>(manager.ActiveInputMode), 7);
    EXPECT_TRUE(Live("UI"));
}

// One previous mode is remembered, not a stack. UI from Gameplay stores Gameplay, and going back
// restores it. A second UI on top stores UI as the previous mode, so going back once then stays in
// UI.
TEST_F(InputManagerTest, ModalWindowsReturnToTheModeBeforeThem) {
    manager.SetInputMode(InputMode::UI);  // a modal window opens over gameplay
    manager.SetInputMode(manager.PreviousInputMode);
    EXPECT_EQ(manager.ActiveInputMode, InputMode::Gameplay);
    manager.SetInputMode(InputMode::UI);
    manager.SetInputMode(InputMode::UI);  // a second one before the first closes
    manager.SetInputMode(manager.PreviousInputMode);
    EXPECT_EQ(manager.ActiveInputMode, InputMode::UI);
}

TEST_F(InputManagerTest, TheKeysRaiseTheirEvents) {
    std::vector<float> throttle;
    std::vector<std::string> raised;
    InputManager::ThrottleEvent.AddListener(&raised, [&](float v) { throttle.push_back(v); });
    InputManager::RepositionStartEvent.AddListener(&raised, [&] { raised.push_back("start"); });
    InputManager::RepositionPerformedEvent.AddListener(&raised,
                                                       [&] { raised.push_back("performed"); });
    InputManager::RepositionCancelEvent.AddListener(&raised, [&] { raised.push_back("cancel"); });
    InputManager::ShiftDownEvent.AddListener(&raised, [&] { raised.push_back("shift down"); });
    InputManager::TabChangedEvent.AddListener(
        &raised, [&](int tab) { raised.push_back("tab " + std::to_string(tab)); });

    Press(engine::Key::W, true);
    Step();
    Press(engine::Key::W, false);
    Step();
    // One value for the press and a zero for the release; without the zero a listener that holds
    // the value would keep the throttle open.
    EXPECT_EQ(throttle, (std::vector<float>{1.0f, 0.0f}));

    Press(engine::Key::R, true);
    // Five frames are 0.1 s, too short for the Hold interaction: the release brings start and
    // cancel without performed. The later 30 frames, 0.6 s, are long enough.
    Step(5);
    Press(engine::Key::R, false);  // early
    Step();
    Press(engine::Key::R, true);
    Step(30);
    Press(engine::Key::R, false);
    Step();
    // Cancel also follows a completed hold when the key is released, so it does not by itself mean
    // that the request was given up.
    EXPECT_EQ(raised,
              (std::vector<std::string>{"start", "cancel", "start", "performed", "cancel"}));

    // Cleared before the mode changes, so anything raised by the switch itself would show up in
    // the comparison.
    raised.clear();
    manager.SetInputMode(InputMode::Tutorial);  // Vehicle and UI both live
    // Q is bound in both maps, as shift down and as the tab step of -1. Both fire from one press,
    // the Vehicle event first.
    Press(engine::Key::Q, true);
    Step();
    EXPECT_EQ(raised, (std::vector<std::string>{"shift down", "tab -1"}));
}

TEST_F(InputManagerTest, DisabledSilencesEveryActionIncludingPause) {
    int pauses = 0;
    InputManager::PauseEvent.AddListener(&pauses, [&] { ++pauses; });
    manager.SetInputMode(InputMode::Disabled);
    Press(engine::Key::Escape, true);
    Step();
    EXPECT_EQ(pauses, 0);
    // Released while still disabled, so the press after the return to Gameplay is a new one. A
    // count of 1 also shows that the silenced press was not kept for later.
    Press(engine::Key::Escape, false);
    Step();
    manager.SetInputMode(InputMode::Gameplay);
    Press(engine::Key::Escape, true);
    Step();
    EXPECT_EQ(pauses, 1);
}

TEST_F(InputManagerTest, AnXboxPadAfterTheKeyboardChangesTheFamilyOnce) {
    std::vector<std::string> changes;
    VOXA::VOXAEvents::OnInputDeviceChanged.AddListener(
        &changes, [&](engine::InputDevice& device) { changes.push_back(device.displayName()); });
    // Adding the pad is not an action: the list of changes below starts with the keyboard.
    engine::Gamepad& pad = input.AddGamepad("Xbox One Controller");
    Press(engine::Key::W, true);
    Step();
    EXPECT_EQ(manager.ActiveController, InputManager::InputController::MouseAndKeyboard);
    // Button down, up and down again: three steps of pad input that together may report one change
    // of device.
    for (int i = 0; i < 3; ++i) {
        input.QueueEvent(
            engine::GamepadButtonEvent{pad.deviceId(), engine::GamepadButton::South, i % 2 == 0});
        Step();
    }
    EXPECT_EQ(manager.ActiveController, InputManager::InputController::Xbox);
    EXPECT_EQ(manager.ActiveInputDevice(), &pad);
    EXPECT_EQ(changes, (std::vector<std::string>{"Keyboard", "Xbox One Controller"}));
}

TEST(InputManagerFamilyTest, TheFamilyComesFromTheDisplayName) {
    testing_support::KitWorld kit;
    auto& input = engine::InputSystem::current();
    using C = InputManager::InputController;
    struct Case {
        const char* name;
        C expected;
    };
    // Each name is given to a gamepad, even "Keyboard" and "Touchscreen", because the display name
    // decides and not the device class. A name that matches no family keeps the previous one, as
    // "Generic Pad" does.
    for (const Case c : {Case{"Keyboard", C::MouseAndKeyboard}, Case{"Xbox Series", C::Xbox},
                         Case{"DualShock 4", C::PS4}, Case{"PS4 Controller", C::PS4},
                         Case{"DualSense Wireless", C::PS5}, Case{"Touchscreen", C::Xbox},
                         Case{"Generic Pad", C::Xbox}}) {
        SCOPED_TRACE(c.name);
        engine::Gamepad& pad = input.AddGamepad(c.name);
        EXPECT_EQ(InputManager::FamilyOf(pad, C::Xbox), c.expected);  // previous family: Xbox
        input.RemoveDevice(pad.deviceId());
    }
}

class RumbleTest : public InputManagerTest {
protected:
    RumbleTest() : pad(input.AddGamepad("Xbox One Controller")) {
        // Set by hand because no pad event has been sent that would make the manager switch to it.
        manager.ActiveController = InputManager::InputController::Xbox;
    }
    engine::Gamepad& pad;
};

TEST_F(RumbleTest, TheMotorsSpinForTheDurationWhenVibrationIsOn) {
    manager.Rumble(0.5f, 1.0f, 0.3f);
    // The motors start within the call, before any frame has run.
    EXPECT_EQ(pad.lowFrequencyMotorSpeed(), 0.5f);
    EXPECT_EQ(pad.highFrequencyMotorSpeed(), 1.0f);
    Step(14);  // 0.28 s
    EXPECT_EQ(pad.highFrequencyMotorSpeed(), 1.0f);
    // 17 frames make 0.34 s, past the requested 0.3 s. Checking at 0.28 s and 0.34 s keeps clear
    // of the exact frame on which the motors stop.
    Step(3);
    EXPECT_EQ(pad.highFrequencyMotorSpeed(), 0.0f);
}

TEST_F(RumbleTest, NothingWithVibrationOffOrOnTheKeyboard) {
    kit.UseCodeHub().inputSettings->vibrate = false;
    manager.Rumble(0.5f, 1.0f, 0.3f);
    EXPECT_EQ(pad.highFrequencyMotorSpeed(), 0.0f);
    kit.UseCodeHub();
    // The pad stays connected; this half changes the active controller, which is what Rumble goes
    // by.
    manager.ActiveController = InputManager::InputController::MouseAndKeyboard;
    manager.Rumble(0.5f, 1.0f, 0.3f);
    EXPECT_EQ(pad.highFrequencyMotorSpeed(), 0.0f);
}

// The newer request sets the speeds, but the later end is kept. The first runs to 1.0 s; the
// second comes at 0.2 s and would end at 0.3 s. At 0.4 s the motors still turn at the new 0.5, and
// after 55 frames, 1.1 s, they stand still.
TEST_F(RumbleTest, AnEarlierEndingRequestDoesNotCutALaterOneShort) {
    manager.Rumble(0.2f, 0.4f, 1.0f);
    Step(10);
    manager.Rumble(0.5f, 0.5f, 0.1f);  // ends long before the first
    Step(10);
    EXPECT_EQ(pad.highFrequencyMotorSpeed(), 0.5f) << "the first request still runs";
    Step(35);
    EXPECT_EQ(pad.highFrequencyMotorSpeed(), 0.0f);
    manager.Rumble(1.0f, 1.0f, 5.0f);
    // Zero speeds are the exception to keeping the later end: they stop the motors without a step,
    // with the 5 s request barely begun.
    manager.Rumble(0.0f, 0.0f, 0.0f);  // stops at once
    EXPECT_EQ(pad.lowFrequencyMotorSpeed(), 0.0f);
}

}  // namespace
