// The kit engine and gearbox: the torque curve, shift points and guards, the limiter, the
// engine speed across gear changes and the delayed start.
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Engine.h"

#include <gtest/gtest.h>

#include "KitCarWorld.h"

namespace {

using testing_support::KitCarWorld;
using VOXA::Engine;

TEST(KitEngineTest, TorqueFollowsTheThreePointCurve) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    struct Case {
        float rpm;
        float torque;
    };
    const Case cases[] = {{0.0f, 0.0f},      {3250.0f, 150.0f}, {6500.0f, 300.0f},
                          {7250.0f, 285.0f}, {8000.0f, 270.0f}, {9000.0f, 270.0f}};
    for (const Case& c : cases) {
        car.engine.Rpm = c.rpm;
        EXPECT_NEAR(car.engine.GetTorque(), c.torque, 0.01f) << c.rpm << " RPM";
    }
    car.engine.torqueMultiplier = 2.0f;
    car.engine.Rpm = 6500.0f;
    EXPECT_NEAR(car.engine.GetTorque(), 600.0f, 0.01f);
}

TEST(KitEngineTest, ShiftPointsComeFromTheRevLimit) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    EXPECT_FLOAT_EQ(car.engine.ShiftUpRpm(), 7200.0f);
    EXPECT_FLOAT_EQ(car.engine.ShiftDownRpm(), 5040.0f);
    // Below the downshift point in first gear: never into neutral.
    car.engine.Rpm = 1000.0f;
    car.engine.AutomaticShifting();
    EXPECT_EQ(car.engine.Gear, Engine::kFirst);
    // In second gear below 5040 it shifts down, once the shift delay has passed.
    w.Step(30);
    car.engine.Gear = Engine::kFirst + 1;
    car.engine.Rpm = 4000.0f;
    car.engine.AutomaticShifting();
    EXPECT_EQ(car.engine.Gear, Engine::kFirst);
}

TEST(KitEngineTest, GearboxRefusesShiftsItCannotMake) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    Engine& engine = car.engine;
    w.Step(30);  // past the start's shift delay
    EXPECT_FALSE(engine.CanShiftToGear(-1));
    EXPECT_FALSE(engine.CanShiftToGear(engine.Gear));
    EXPECT_FALSE(engine.CanShiftToGear(static_cast<int>(engine.gearRatios.size())));
    // Down from first is neutral, from neutral reverse, from reverse nothing.
    engine.ShiftDown();
    EXPECT_EQ(engine.Gear, Engine::kNeutral);
    w.Step(30);
    engine.ShiftDown();
    EXPECT_EQ(engine.Gear, Engine::kReverse);
    w.Step(30);
    engine.ShiftDown();
    EXPECT_EQ(engine.Gear, Engine::kReverse);
    // A second request within 0.5 s is refused.
    engine.ShiftUp();
    EXPECT_EQ(engine.Gear, Engine::kNeutral);
    w.Step(15);  // 0.3 s
    engine.ShiftUp();
    EXPECT_EQ(engine.Gear, Engine::kNeutral);
}

TEST(KitEngineTest, EngineSpeedFollowsTheWheelsIntoANewGear) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    Engine& engine = car.engine;
    engine.Rpm = 4000.0f;
    engine.ShiftToGear(Engine::kFirst + 1);  // 4 -> 2.5
    EXPECT_NEAR(engine.Rpm, 2500.0f, 0.01f);
    engine.ShiftToGear(Engine::kNeutral);
    EXPECT_FLOAT_EQ(engine.Rpm, 0.0f);
    // Out of neutral there is no ratio to follow.
    engine.Rpm = 3000.0f;
    engine.ShiftToGear(Engine::kFirst);
    EXPECT_FLOAT_EQ(engine.Rpm, 3000.0f);
}

TEST(KitEngineTest, LimiterCutsTheThrottleAndNeutralRevsFreely) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    car.EnableControl();
    car.engine.ShiftToGear(Engine::kNeutral);
    car.SetThrottleInput(1.0f);
    float highest = 0.0f;
    bool cut = false;
    for (int i = 0; i < 300; ++i) {
        w.Step(1);
        highest = std::max(highest, car.engine.Rpm);
        if (car.engine.Cutoff()) {
            cut = true;
            EXPECT_FLOAT_EQ(car.engine.Throttle(), 0.0f);
            EXPECT_FLOAT_EQ(car.engine.WheelTorque(), 0.0f);
        }
    }
    EXPECT_TRUE(cut);
    // The free-revving target is 9000; the limiter holds it near 8000.
    EXPECT_GT(highest, 7900.0f);
    EXPECT_LT(highest, 8300.0f);
}

TEST(KitEngineTest, StartAndStop) {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    EXPECT_TRUE(car.IsEngineOn());  // the settings start it at once
    car.StopEngine();
    car.engine.Rpm = 3000.0f;
    w.Step(10);
    EXPECT_LT(car.engine.Rpm, 3000.0f);
    EXPECT_FLOAT_EQ(car.engine.WheelTorque(), 0.0f);
    car.StartEngine(-1.0f);
    EXPECT_TRUE(car.engine.Starting);
    car.StartEngine(0.0f);  // ignored while starting
    EXPECT_FALSE(car.IsEngineOn());
    w.Step(45);
    EXPECT_FALSE(car.IsEngineOn());
    w.Step(10);
    EXPECT_TRUE(car.IsEngineOn());
    EXPECT_FALSE(car.engine.Starting);
}

}  // namespace
