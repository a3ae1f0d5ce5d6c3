// The activity probes the replay screen uses to show its controls, over injected device events.
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/InputHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "support/TestWorld.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputSystem;
using engine::Key;
using engine::TouchPhase;
using engine::Vector2;
using VOXA::Helpers::InputHelper;

// The engine owns the input system and the fixture keeps only a reference, so world must stay
// declared above input. Tests queue device events, and a step makes them visible to the probes.
class InputHelperTest : public ::testing::Test {
protected:
    InputHelperTest() : input(world.engine().AddSystem(std::make_unique<InputSystem>())) {}
    void Step(int frames = 1) { world.Step(frames); }

    testing_support::TestWorld world;
    InputSystem& input;
};

TEST_F(InputHelperTest, MouseMovementCountsOnlyRightwardsOrUpwardsAboveATenth) {
    struct Case {
        const char* name;
        Vector2 move;
        bool moved;
    };
    // The small moves are sixteenths and eighths, which floats hold exactly, so adding them to the
    // pointer position leaves no rounding error near the threshold.
    const Case cases[] = {
        {"left only", {-30.0f, 0.0f}, false},
        {"down only", {0.0f, -30.0f}, false},
        {"left and down", {-30.0f, -30.0f}, false},
        {"a little right", {0.0625f, 0.0f}, false},
        {"a little up", {0.0f, 0.0625f}, false},
        {"just over a tenth right", {0.125f, 0.0f}, true},
        {"up", {0.0f, 0.25f}, true},
        {"left but up", {-30.0f, 5.0f}, true},
        {"right but down", {5.0f, -30.0f}, true},
    };
    input.AddMouse();
    Vector2 at{500.0f, 300.0f};
    // This places the pointer and uses up a frame, so that the jump to the starting point is not
    // counted as the first case's movement.
    input.QueueEvent(engine::MouseMoveEvent{at});
    Step();
    for (const Case& c : cases) {
        // Mouse events carry a position, not a movement, so each case adds to the last position.
        // The probe sees the difference between frames.
        at += c.move;
        input.QueueEvent(engine::MouseMoveEvent{at});
        Step();
        EXPECT_EQ(InputHelper::MouseMoved(), c.moved) << c.name;
        // The movement is this frame's only.
        Step();
        EXPECT_FALSE(InputHelper::MouseMoved()) << c.name << ", a frame later";
    }
}

TEST_F(InputHelperTest, KeyboardCountsWhileAnyKeyIsHeld) {
    input.AddKeyboard();
    Step();
    EXPECT_FALSE(InputHelper::KeyboardPressed());
    input.QueueEvent(engine::KeyEvent{Key::F7, true});
    Step();
    EXPECT_TRUE(InputHelper::KeyboardPressed());
    // No events arrive in these three frames, so the key counts by its held state.
    Step(3);
    EXPECT_TRUE(InputHelper::KeyboardPressed()) << "held, not only in the frame it went down";
    input.QueueEvent(engine::KeyEvent{Key::F7, false});
    Step();
    EXPECT_FALSE(InputHelper::KeyboardPressed());
}

// Buttons count only in the frame they go down, while axes count for as long as they are
// deflected. That is why each case has two expectations: a pressed button gives true then false, a
// held stick true then true. The sign matters too, as a stick at -0.9 does not count.
TEST_F(InputHelperTest, GamepadCountsButtonsGoingDownAndAxesAboveATenth) {
    struct Case {
        const char* name;
        engine::InputEventData event;
        bool thisFrame;
        bool nextFrame;
    };
    // Gamepad events name their device, so the id is needed to build the table.
    const int pad = input.AddGamepad("Xbox One Controller").deviceId();
    const Case cases[] = {
        {"south pressed", engine::GamepadButtonEvent{pad, GamepadButton::South, true}, true, false},
        {"d-pad right pressed", engine::GamepadButtonEvent{pad, GamepadButton::DpadRight, true},
         true, false},
        {"start pressed", engine::GamepadButtonEvent{pad, GamepadButton::Start, true}, true, false},
        {"stick right", engine::GamepadAxisEvent{pad, GamepadAxis::LeftStickX, 0.5f}, true, true},
        {"right stick up", engine::GamepadAxisEvent{pad, GamepadAxis::RightStickY, 0.3f}, true,
         true},
        {"trigger pulled", engine::GamepadAxisEvent{pad, GamepadAxis::RightTrigger, 0.9f}, true,
         true},
        {"stick at a tenth", engine::GamepadAxisEvent{pad, GamepadAxis::LeftStickY, 0.1f}, false,
         false},
        {"stick left", engine::GamepadAxisEvent{pad, GamepadAxis::LeftStickX, -0.9f}, false, false},
    };
    for (const Case& c : cases) {
        // Everything released and centred first.
        for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
            // Device state carries over from case to case. A button left down could not go down
            // again, and a deflected axis would keep the probe true.
            input.QueueEvent(engine::GamepadButtonEvent{pad, static_cast<GamepadButton>(b), false});
        }
        for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a) {
            input.QueueEvent(engine::GamepadAxisEvent{pad, static_cast<GamepadAxis>(a), 0.0f});
        }
        Step();
        // An assertion that ends the test, since the checks below mean nothing unless the pad
        // starts at rest.
        ASSERT_FALSE(InputHelper::GamepadButtonOrAxisPressed()) << c.name << ", at rest";
        input.QueueEvent(c.event);
        Step();
        EXPECT_EQ(InputHelper::GamepadButtonOrAxisPressed(), c.thisFrame) << c.name;
        Step();
        EXPECT_EQ(InputHelper::GamepadButtonOrAxisPressed(), c.nextFrame)
            << c.name << ", a frame later";
    }
}

TEST_F(InputHelperTest, TouchCountsWhileThePrimaryTouchIsDown) {
    input.AddTouchscreen();
    Step();
    EXPECT_FALSE(InputHelper::ScreenTouched());
    // The same touch id has to be used from began to ended, so that the events describe one
    // finger.
    input.QueueEvent(engine::TouchEvent{7, TouchPhase::Began, {100.0f, 100.0f}});
    Step();
    EXPECT_TRUE(InputHelper::ScreenTouched()) << "began";
    Step();
    // No event was queued for this frame: a finger that does not move still counts.
    EXPECT_TRUE(InputHelper::ScreenTouched()) << "resting";
    input.QueueEvent(engine::TouchEvent{7, TouchPhase::Moved, {140.0f, 100.0f}});
    Step();
    EXPECT_TRUE(InputHelper::ScreenTouched()) << "moving";
    input.QueueEvent(engine::TouchEvent{7, TouchPhase::Ended, {140.0f, 100.0f}});
    Step();
    // The touch stops counting in the very frame it ends, not one frame later.
    EXPECT_FALSE(InputHelper::ScreenTouched()) << "lifted this frame";
    Step();
    EXPECT_FALSE(InputHelper::ScreenTouched());
}

// With every device in use, removing one silences its probe only: each probe reads its own
// device and nothing else.
TEST(InputHelperDevices, EachProbeIsFalseWithoutItsDevice) {
    // The values double as indices into the ids array below, so the two must keep the same order.
    enum class Kind { Mouse, Keyboard, Gamepad, Touchscreen };
    struct Probe {
        const char* name;
        Kind kind;
        bool (*active)();
    };
    const Probe probes[] = {
        {"mouse", Kind::Mouse, &InputHelper::MouseMoved},
        {"keyboard", Kind::Keyboard, &InputHelper::KeyboardPressed},
        {"gamepad", Kind::Gamepad, &InputHelper::GamepadButtonOrAxisPressed},
        {"touch screen", Kind::Touchscreen, &InputHelper::ScreenTouched},
    };
    for (const Probe& missing : probes) {
        // A new world for each pass brings back the device removed in the pass before.
        testing_support::TestWorld world;
        auto& input = world.engine().AddSystem(std::make_unique<InputSystem>());
        // A braced list is evaluated from left to right, so the devices are added in the order of
        // Kind.
        const int ids[] = {input.AddMouse().deviceId(), input.AddKeyboard().deviceId(),
                           input.AddGamepad("PS4 Controller").deviceId(),
                           input.AddTouchscreen().deviceId()};
        const int pad = ids[static_cast<int>(Kind::Gamepad)];
        input.RemoveDevice(ids[static_cast<int>(missing.kind)]);
        // All four events are queued whichever device is gone; the one meant for the removed
        // device must have no effect.
        input.QueueEvent(engine::MouseMoveEvent{{50.0f, 50.0f}});
        input.QueueEvent(engine::KeyEvent{Key::Space, true});
        input.QueueEvent(engine::GamepadButtonEvent{pad, GamepadButton::North, true});
        input.QueueEvent(engine::TouchEvent{1, TouchPhase::Began, {10.0f, 10.0f}});
        // Exactly one step: mouse movement and a button press last a single frame, so a second
        // step would silence those probes as well.
        world.Step();
        for (const Probe& probe : probes) {
            EXPECT_EQ(probe.active(), probe.kind != missing.kind)
                << probe.name << " with the " << missing.name << " removed";
        }
    }
}

TEST(InputHelperDevices, AllProbesAreFalseWithoutAnInputSystemAndAddNone) {
    testing_support::TestWorld world;
    world.Step();
    EXPECT_FALSE(InputHelper::MouseMoved());
    EXPECT_FALSE(InputHelper::KeyboardPressed());
    EXPECT_FALSE(InputHelper::GamepadButtonOrAxisPressed());
    EXPECT_FALSE(InputHelper::ScreenTouched());
    // The probes may look the system up but must not create it as a side effect.
    EXPECT_EQ(world.engine().GetSystem<InputSystem>(), nullptr);
}

}  // namespace
