// The touch HUD: the steering wheel's dead zone, its clamp at the maximum angle, its return to
// the centre and its turn by the way the finger circles, on either side; tilt steering held to
// a full turn; the wheel feeding the steer action as an on-screen control; the reposition dial
// with a zero hold time; and the control sets switched on the next physics step.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DigitalGauge.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/HoldInputUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileSteeringWheel.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileTiltSteer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileUIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OnScreenButton.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAInputSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAVehicleSettings.h"
#include "support/KitWorld.h"

namespace {

using engine::Vector2;
using VOXA::MobileSteeringWheel;

class MobileControlsTest : public ::testing::Test {
protected:
    MobileControlsTest() {
        hub = &kit.UseCodeHub();
        engine::InputSystem::current();  // the system the controls feed
    }

    MobileSteeringWheel& Wheel() {
        engine::GameObject& object = engine::GameObject::Create("Wheel");
        auto& rect = object.AddComponent<engine::RectTransform>();
        auto& wheel = object.AddComponent<MobileSteeringWheel>();
        wheel.rectTransform = rect;
        return wheel;
    }
    // The steer value the on-screen device feeds for the wheel's path.
    static float Fed(const std::string& path) {
        const engine::OnScreenControls* device = engine::InputSystem::current().onScreenControls();
        const Vector2* value = device ? device->Find(path) : nullptr;
        return value ? value->x : 0.0f;
    }

    testing_support::KitWorld kit;
    VOXA::VOXACore* hub = nullptr;
    const Vector2 centre{500.0f, 300.0f};
};

TEST_F(MobileControlsTest, TheWheelTurnsByTheWayTheFingerCirclesOnEitherSide) {
    struct Case {
        const char* name;
        Vector2 from;
        Vector2 to;
        float angle;
    };
    const Case cases[] = {
        // Right of the centre, from the top down towards the right: clockwise.
        {"clockwise right", {500.0f, 400.0f}, {600.0f, 300.0f}, 90.0f},
        // Left of the centre, from the bottom up towards the left: clockwise too.
        {"clockwise left", {500.0f, 200.0f}, {400.0f, 300.0f}, 90.0f},
        {"counter-clockwise right", {600.0f, 300.0f}, {500.1f, 400.0f}, -90.0f},
        {"counter-clockwise left", {400.0f, 300.0f}, {499.9f, 200.0f}, -90.0f},
        // Within 20 px of the centre nothing turns.
        {"dead zone", {510.0f, 310.0f}, {490.0f, 290.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MobileSteeringWheel& wheel = Wheel();
        wheel.PressEvent(centre, c.from);
        wheel.DragEvent(c.to);
        EXPECT_NEAR(wheel.WheelAngle(), c.angle, 0.1f);
    }
}

TEST_F(MobileControlsTest, TheWheelStopsAtItsMaximumAndReturnsFrom90In045Seconds) {
    MobileSteeringWheel& wheel = Wheel();
    wheel.PressEvent(centre, {500.0f, 400.0f});
    wheel.DragEvent({600.0f, 300.0f});
    wheel.DragEvent({500.01f, 200.0f});  // on round past the maximum
    EXPECT_FLOAT_EQ(wheel.WheelAngle(), 90.0f);
    EXPECT_FLOAT_EQ(wheel.GetClampedValue(), 1.0f);
    wheel.Step(0.1f);
    EXPECT_FLOAT_EQ(wheel.WheelAngle(), 90.0f);  // held: no return
    EXPECT_FLOAT_EQ(Fed(wheel.controlPathInternal()), 1.0f);

    wheel.ReleaseEvent({500.01f, 200.0f});
    EXPECT_FALSE(wheel.IsHeld());
    float elapsed = 0.0f;
    while (wheel.WheelAngle() != 0.0f && elapsed < 1.0f) {
        wheel.Step(0.05f);
        elapsed += 0.05f;
    }
    EXPECT_NEAR(elapsed, 0.45f, 1e-4f);
    EXPECT_EQ(wheel.WheelAngle(), 0.0f);  // lands exactly on the centre
    EXPECT_EQ(Fed(wheel.controlPathInternal()), 0.0f);
}

TEST_F(MobileControlsTest, TiltIsHeldToAFullTurnEitherWay) {
    auto& tilt = engine::GameObject::Create("Tilt").AddComponent<VOXA::MobileTiltSteer>();
    struct Case {
        float x;
        float steer;
    };
    for (const Case& c : {Case{0.0f, 0.0f}, Case{0.4f, 0.6f}, Case{-0.4f, -0.6f}, Case{0.9f, 1.0f},
                          Case{-3.0f, -1.0f}}) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(tilt.SteerFor(c.x), c.steer, 1e-5f);
    }
}

TEST_F(MobileControlsTest, AHeldButtonFeedsItsControlUntilReleased) {
    auto& button = engine::GameObject::Create("Gas").AddComponent<VOXA::OnScreenButton>();
    button.controlPath = "<Gamepad>/rightTrigger";
    engine::PointerEventData press(nullptr);
    button.OnPointerDown(press);
    EXPECT_EQ(Fed("<Gamepad>/rightTrigger"), 1.0f);
    button.OnPointerUp(press);
    EXPECT_EQ(Fed("<Gamepad>/rightTrigger"), 0.0f);
    button.OnPointerDown(press);
    button.gameObject().SetActive(false);  // a hidden control lets go
    EXPECT_EQ(Fed("<Gamepad>/rightTrigger"), 0.0f);
}

TEST_F(MobileControlsTest, TheDialFillsOverTheHoldTimeAndAZeroHoldIsFullAtOnce) {
    struct Case {
        float elapsed;
        float hold;
        float fill;
    };
    for (const Case& c : {Case{0.0f, 0.4f, 0.0f}, Case{0.2f, 0.4f, 0.5f}, Case{0.9f, 0.4f, 1.0f},
                          Case{0.0f, 0.0f, 1.0f}, Case{0.3f, -1.0f, 1.0f}}) {
        SCOPED_TRACE(c.hold);
        EXPECT_FLOAT_EQ(VOXA::HoldInputUI::Progress(c.elapsed, c.hold), c.fill);
    }

    engine::GameObject& object = engine::GameObject::Create("Reposition");
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& dial = object.AddComponent<VOXA::DigitalGauge>();
    auto& hold = object.AddComponent<VOXA::RepositionInputUI>();
    hold.group = group;
    hold.dial = dial;
    kit.world.Step(1);
    EXPECT_EQ(group.alpha(), 0.0f);
    hold.SetHoldTime(0.0f);
    hold.OnInputStart();
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_EQ(dial.Value(), 1.0f);
    hold.OnInputPerformed();
    EXPECT_EQ(group.alpha(), 0.0f);
}

TEST_F(MobileControlsTest, TheControlSetsFollowTheSettingsOnTheNextPhysicsStep) {
    engine::GameObject& root = engine::GameObject::Create("Mobile");
    auto& controller = root.AddComponent<VOXA::MobileUIController>();
    controller.touchSteer = engine::GameObject::Create("Touch");
    controller.wheelSteer = engine::GameObject::Create("WheelSet");
    controller.tiltSteer = engine::GameObject::Create("TiltSet");
    controller.manualButtons = engine::GameObject::Create("Gears");
    kit.world.Step(1);
    EXPECT_TRUE(controller.touchSteer->activeSelf());
    EXPECT_FALSE(controller.wheelSteer->activeSelf());
    EXPECT_FALSE(controller.manualButtons->activeSelf());

    hub->InputSettings().mobileControlType = VOXA::MobileControlType::Wheel;
    hub->VehicleSettings().transmissionType = VOXA::TransmissionType::Manual;
    kit.world.Step(2);
    EXPECT_FALSE(controller.touchSteer->activeSelf());
    EXPECT_TRUE(controller.wheelSteer->activeSelf());
    EXPECT_FALSE(controller.tiltSteer->activeSelf());
    EXPECT_TRUE(controller.manualButtons->activeSelf());
}

}  // namespace
