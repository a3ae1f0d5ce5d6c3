// The input system's devices as a frame sees them, from queued (injected) events.
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TestWorld.h"

namespace {

using engine::InputSystem;
using engine::Key;
using engine::TouchPhase;
using engine::Vector2;

// Starts with an input system but no devices. A test adds those it needs, since events for a
// device that is not there are dropped. Reads go through the static Input calls, which find this
// world's system.
class InputTest : public ::testing::Test {
protected:
    // The engine owns the system and the fixture keeps a reference, so the world must stay
    // declared above it.
    InputTest() : input_(world_.engine().AddSystem(std::make_unique<InputSystem>())) {}
    void Step(int frames = 1) { world_.Step(frames); }
    testing_support::TestWorld world_;
    InputSystem& input_;
};

TEST_F(InputTest, KeysChangeAtTheNextFrameAndShowTheirEdgesForOneFrame) {
    input_.AddKeyboard();
    input_.QueueEvent(engine::KeyEvent{Key::Space, true});
    EXPECT_FALSE(engine::Input::GetKey(Key::Space)) << "queued events wait for the frame";
    Step();
    EXPECT_TRUE(engine::Input::GetKey(Key::Space));
    EXPECT_TRUE(engine::Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(engine::Input::anyKeyDown());
    // No new event: the held state carries over, while the edge has lasted its one frame.
    Step();
    EXPECT_TRUE(engine::Input::GetKey(Key::Space));
    EXPECT_FALSE(engine::Input::GetKeyDown(Key::Space));
    input_.QueueEvent(engine::KeyEvent{Key::Space, false});
    Step();
    EXPECT_FALSE(engine::Input::GetKey(Key::Space));
    EXPECT_TRUE(engine::Input::GetKeyUp(Key::Space));
    Step();
    EXPECT_FALSE(engine::Input::GetKeyUp(Key::Space));
}

TEST_F(InputTest, APressAndReleaseInOneFrameShowBothEdges) {
    input_.AddKeyboard();
    input_.QueueEvent(engine::KeyEvent{Key::Enter, true});
    input_.QueueEvent(engine::KeyEvent{Key::Enter, false});
    // Both events are applied in this one frame. The edges are kept separately from the state, so
    // a quick tap is not lost even though the key ends up released.
    Step();
    EXPECT_TRUE(engine::Input::GetKeyDown(Key::Enter));
    EXPECT_TRUE(engine::Input::GetKeyUp(Key::Enter));
    EXPECT_FALSE(engine::Input::GetKey(Key::Enter));
}

TEST_F(InputTest, EventsAreStampedWithTheEnginesClock) {
    engine::Keyboard& keyboard = input_.AddKeyboard();
    Step(30);
    const double now = world_.engine().clock().Seconds();
    // Queued without a time, so it takes the clock's present one. The text event after it brings
    // its own time of 99.
    input_.QueueEvent(engine::KeyEvent{Key::A, true});
    input_.QueueEvent(engine::TextEvent{"a"}, 99.0);
    EXPECT_EQ(input_.queuedEventCount(), 2u);
    // Events are applied in the order they were queued, so the keyboard's last update is the text
    // event's time.
    Step();
    EXPECT_DOUBLE_EQ(keyboard.lastUpdateTime(), 99.0) << "the last event's given time";
    EXPECT_EQ(engine::Input::inputString(), "a");
    // Stamped when it is queued, not when it is applied. One frame has passed since the time was
    // noted, hence one 1/60 s more, although the next step moves the clock on again. The
    // keyboard's time also goes back from 99, so it just follows the latest event.
    input_.QueueEvent(engine::KeyEvent{Key::A, false});
    Step();
    EXPECT_DOUBLE_EQ(keyboard.lastUpdateTime(), now + 1.0 / 60.0);
    // Typed text lasts one frame, like the key edges.
    EXPECT_EQ(engine::Input::inputString(), "");
}

TEST_F(InputTest, MousePositionMovementWheelAndButtons) {
    input_.AddMouse();
    // Gives the mouse a known position, so that the delta checked below comes from the next two
    // moves alone.
    input_.QueueEvent(engine::MouseMoveEvent{{100, 50}});
    Step();
    input_.QueueEvent(engine::MouseMoveEvent{{110, 45}});
    input_.QueueEvent(engine::MouseMoveEvent{{120, 40}});
    input_.QueueEvent(engine::MouseWheelEvent{{0, 2}});
    input_.QueueEvent(engine::MouseButtonEvent{engine::MouseButton::Right, true, {120, 40}});
    Step();
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(120, 40, 0));
    // The moves of one frame add up: x goes 100, 110, 120 and y goes 50, 45, 40, which makes (20,
    // -10).
    EXPECT_EQ(input_.mouse()->delta(), Vector2(20, -10));
    EXPECT_EQ(engine::Input::mouseScrollDelta(), Vector2(0, 2));
    // Button 1 is the right button and 0 the left.
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(1));
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    // The axis is a tenth of the movement, so 20 reads as 2.
    EXPECT_FLOAT_EQ(engine::Input::GetAxisRaw("Mouse X"), 2.0f);
    Step();
    // Movement is per frame and drops to zero when no move arrives, while the button stays held.
    EXPECT_EQ(input_.mouse()->delta(), Vector2(0, 0));
    EXPECT_TRUE(engine::Input::GetMouseButton(1));
    // An index with no button behind it reads as not pressed.
    EXPECT_FALSE(engine::Input::GetMouseButton(7));
}

TEST_F(InputTest, TouchesGetTheLowestFreeFingerIdAndRunThroughTheirPhases) {
    input_.AddTouchscreen();
    // The event ids are large and arbitrary. The system gives each new finger the lowest free
    // number from 0, so 1001 becomes 0 and 2002 becomes 1.
    input_.QueueEvent(engine::TouchEvent{1001, TouchPhase::Began, {10, 10}});
    input_.QueueEvent(engine::TouchEvent{2002, TouchPhase::Began, {50, 50}});
    input_.QueueEvent(engine::TouchEvent{2002, TouchPhase::Moved, {55, 50}});
    Step();
    ASSERT_EQ(engine::Input::touchCount(), 2);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine::Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(engine::Input::GetTouch(1).phase, TouchPhase::Began)
        << "moved in its first frame: still Began";
    // The phase stays at Began, but the position already includes the move.
    EXPECT_EQ(engine::Input::GetTouch(1).position, Vector2(55, 50));
    Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Stationary);
    input_.QueueEvent(engine::TouchEvent{1001, TouchPhase::Moved, {12, 14}});
    input_.QueueEvent(engine::TouchEvent{2002, TouchPhase::Ended, {55, 50}});
    Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Moved);
    // The movement since the last frame: from (10, 10) to (12, 14).
    EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, Vector2(2, 4));
    // A lifted finger is still listed for this one frame, so that its end can be seen. It leaves
    // the list in the next.
    EXPECT_EQ(engine::Input::GetTouch(1).phase, TouchPhase::Ended);
    // Finger 0 is still down, so the new touch takes 1, which the ended finger gave up.
    input_.QueueEvent(engine::TouchEvent{3003, TouchPhase::Began, {70, 70}});
    Step();
    ASSERT_EQ(engine::Input::touchCount(), 2) << "the lifted finger is gone";
    EXPECT_EQ(engine::Input::GetTouch(1).fingerId, 1) << "and its id is free again";
    input_.QueueEvent(engine::TouchEvent{4004, TouchPhase::Moved, {1, 1}});
    Step();
    EXPECT_EQ(engine::Input::touchCount(), 2) << "a finger never seen going down is ignored";
    EXPECT_EQ(engine::Input::GetTouch(5).fingerId, 0) << "out of range reads a default touch";
}

TEST_F(InputTest, TheLeftMouseButtonCanDriveAFinger) {
    input_.AddMouse();
    input_.SetMouseEmulatesTouch(true);
    ASSERT_NE(input_.touchscreen(), nullptr) << "emulation brings a touchscreen";
    input_.QueueEvent(engine::MouseMoveEvent{{5, 5}});
    Step();
    EXPECT_EQ(engine::Input::touchCount(), 0) << "moving without a button is no touch";
    input_.QueueEvent(engine::MouseButtonEvent{engine::MouseButton::Left, true, {20, 30}});
    Step();
    // The finger appears at the position of the click, not at the earlier move to (5, 5).
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(engine::Input::GetTouch(0).position, Vector2(20, 30));
    input_.QueueEvent(engine::MouseMoveEvent{{25, 30}});
    Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Moved);
    input_.QueueEvent(engine::MouseButtonEvent{engine::MouseButton::Left, false, {25, 30}});
    Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Ended);
    input_.QueueEvent(engine::MouseButtonEvent{engine::MouseButton::Right, true, {25, 30}});
    // The first frame drops the finger that ended above. The count of 0 then shows that the right
    // button brought no new one.
    Step(2);
    EXPECT_EQ(engine::Input::touchCount(), 0) << "only the left button is a finger";
}

TEST_F(InputTest, DevicesComeAndGoWithANotification) {
    std::vector<std::string> seen;
    // The listener gets the device itself, so its name can still be read in the notice of its
    // removal.
    const int id = input_.AddDeviceChangeListener(
        [&](engine::InputDevice& device, engine::InputDeviceChange change) {
            seen.push_back(device.displayName() +
                           (change == engine::InputDeviceChange::Added ? " added" : " removed"));
        });
    engine::Gamepad& pad = input_.AddGamepad("Xbox One Controller");
    EXPECT_EQ(pad.layout(), "Gamepad");
    EXPECT_EQ(input_.gamepad(), &pad);
    input_.RemoveDevice(pad.deviceId());
    EXPECT_EQ(input_.gamepad(), nullptr);
    // No device has this id. The call does nothing and gives no notification, as the list of two
    // entries below confirms.
    input_.RemoveDevice(12345);
    // Taken off before the keyboard is added, so that device must not appear in the list.
    input_.RemoveDeviceChangeListener(id);
    input_.AddKeyboard();
    EXPECT_EQ(seen, (std::vector<std::string>{"Xbox One Controller added",
                                              "Xbox One Controller removed"}));
}

TEST_F(InputTest, GamepadsReportButtonsAxesAndTheLastOneUsedIsCurrent) {
    engine::Gamepad& first = input_.AddGamepad("PS4 Controller");
    engine::Gamepad& second = input_.AddGamepad("Generic Pad");
    // With no input yet, the pad added last is the current one. The events below then make the
    // first pad current.
    EXPECT_EQ(input_.gamepad(), &second);
    input_.QueueEvent(
        engine::GamepadButtonEvent{first.deviceId(), engine::GamepadButton::South, true});
    // Both axis values are out of range on purpose: 1.7 becomes 1 on the stick, and -0.5 becomes 0
    // on the trigger.
    input_.QueueEvent(
        engine::GamepadAxisEvent{first.deviceId(), engine::GamepadAxis::LeftStickX, 1.7f});
    input_.QueueEvent(
        engine::GamepadAxisEvent{first.deviceId(), engine::GamepadAxis::RightTrigger, -0.5f});
    // No pad has this id. The event is dropped and not passed on to some other pad.
    input_.QueueEvent(engine::GamepadButtonEvent{999, engine::GamepadButton::North, true});
    Step();
    EXPECT_EQ(input_.gamepad(), &first);
    EXPECT_TRUE(first.button(engine::GamepadButton::South).wasPressedThisFrame);
    EXPECT_FLOAT_EQ(first.leftStick().x, 1.0f) << "sticks are clamped to -1..1";
    EXPECT_FLOAT_EQ(first.rightTrigger(), 0.0f) << "triggers to 0..1";
    EXPECT_FALSE(second.button(engine::GamepadButton::North).isPressed);
}

TEST(Gamepad, TheFamilyIsReadFromTheDisplayName) {
    struct {
        const char* name;
        engine::GamepadFamily family;
    } cases[] = {
        {"Xbox 360 Controller", engine::GamepadFamily::Xbox},
        {"XInput Controller", engine::GamepadFamily::Xbox},
        {"PS5 Controller", engine::GamepadFamily::PlayStation},
        {"Sony DualShock 4", engine::GamepadFamily::PlayStation},
        {"Nintendo Switch Pro Controller", engine::GamepadFamily::Nintendo},
        {"8BitDo SN30", engine::GamepadFamily::Generic},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::GamepadFamilyFromName(c.name), c.family) << c.name;
    }
}

TEST_F(InputTest, RumbleReachesThePlatformAndCanBePaused) {
    engine::Gamepad& pad = input_.AddGamepad("Xbox One Controller");
    std::vector<std::pair<float, float>> sent;
    // Stands in for the platform and records each pair sent, so the test sees both what is sent
    // and when.
    pad.SetRumbleOutput([&](float low, float high) { sent.emplace_back(low, high); });
    // Speeds are limited to the range up to 1, so the 1.5 is stored and sent as 1.
    pad.SetMotorSpeeds(0.25f, 1.5f);
    EXPECT_FLOAT_EQ(pad.lowFrequencyMotorSpeed(), 0.25f);
    EXPECT_FLOAT_EQ(pad.highFrequencyMotorSpeed(), 1.0f);
    // Pausing sends silence but does not forget the speeds. A change made meanwhile is stored
    // without being sent, and resuming sends that latest pair. The list below therefore has four
    // entries and none for the change during the pause.
    pad.PauseHaptics();
    pad.SetMotorSpeeds(0.5f, 0.5f);
    pad.ResumeHaptics();
    pad.ResetHaptics();
    const std::vector<std::pair<float, float>> expected{
        {0.25f, 1.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}};
    EXPECT_EQ(sent, expected);
}

TEST_F(InputTest, NamedAxesFromKeysAndTheLeftStick) {
    input_.AddKeyboard();
    engine::Gamepad& pad = input_.AddGamepad("Pad");
    input_.QueueEvent(engine::KeyEvent{Key::D, true});
    Step();
    EXPECT_FLOAT_EQ(engine::Input::GetAxisRaw("Horizontal"), 1.0f);
    // One frame of 1/60 s at 3 a second gives 0.05, while the raw axis is at 1 at once.
    EXPECT_NEAR(engine::Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f)
        << "keys ease in at 3 a second";
    // Thirty more frames would add 1.5, so the value has long been stopped at its limit of 1.
    Step(30);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 1.0f);
    input_.QueueEvent(engine::KeyEvent{Key::D, false});
    input_.QueueEvent(engine::KeyEvent{Key::LeftArrow, true});
    Step();
    // Easing down from 1 at 0.05 a frame would leave 0.95 here. The value goes to zero first and
    // then moves on to the other side within the same frame.
    EXPECT_LT(engine::Input::GetAxis("Horizontal"), 0.0f) << "a reversal snaps through zero";
    input_.QueueEvent(engine::KeyEvent{Key::LeftArrow, false});
    input_.QueueEvent(
        engine::GamepadAxisEvent{pad.deviceId(), engine::GamepadAxis::LeftStickY, 0.1f});
    Step(30);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), 0.0f) << "inside the dead zone";
    input_.QueueEvent(
        engine::GamepadAxisEvent{pad.deviceId(), engine::GamepadAxis::LeftStickY, -0.6f});
    Step();
    // The stick acts in a single frame, without the easing that keys have. Past the dead zone its
    // value comes through unscaled.
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), -0.6f);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Jump"), 0.0f) << "unknown names read 0";
}

TEST_F(InputTest, EventsForMissingDevicesAreDroppedAndThePollingApiReadsNothing) {
    input_.QueueEvent(engine::KeyEvent{Key::A, true});
    // There is neither a keyboard nor an accelerometer yet, so both events are lost. They are not
    // saved for a device added later, which is why the acceleration is queued again below.
    input_.QueueEvent(engine::AccelerationEvent{{0, 0, -1}});
    Step();
    EXPECT_FALSE(engine::Input::GetKey(Key::A));
    EXPECT_EQ(engine::Input::acceleration(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(engine::Input::touchSupported());
    input_.AddAccelerometer();
    input_.QueueEvent(engine::AccelerationEvent{{0, 0, -1}});
    Step();
    EXPECT_EQ(engine::Input::acceleration(), engine::Vector3(0, 0, -1));
}

TEST(Input, WithNoInputSystemEveryReadIsEmpty) {
    // This world has no input system at all. The static reads must cope with that and give false
    // or zero.
    testing_support::TestWorld world;
    EXPECT_FALSE(engine::Input::GetKey(Key::Escape));
    EXPECT_FALSE(engine::Input::anyKey());
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f);
}

TEST(Key, NamesGoBothWaysIgnoringCase) {
    // Value 0 is skipped and Count is the end marker. Each key needs a name of its own: if two
    // shared one, the lookup could return only one of them and the other would fail here.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        const auto key = static_cast<Key>(i);
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << engine::KeyName(key);
    }
    EXPECT_EQ(engine::KeyFromName("LEFTARROW"), Key::LeftArrow);
    EXPECT_EQ(engine::KeyFromName("nope"), Key::None);
}

}  // namespace
