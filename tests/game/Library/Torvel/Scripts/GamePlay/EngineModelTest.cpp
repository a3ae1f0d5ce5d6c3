/*
 * Checks the engine model on its own, without a vehicle or a world. A test sets up a control input
 * and a step context, steps the model with fixed 0.02 s steps and reads the state it leaves
 * behind, such as revolutions, throttle, brake, turbo and nitrous. The torque factors and the
 * start sequence are also called directly. State carries over between steps, so several tests
 * change the input halfway and check how the same engine reacts.
 */
#include "game/Library/Torvel/Scripts/GamePlay/EngineModel.h"

#include <gtest/gtest.h>

namespace Mek {
namespace {

EngineConfig FlatTorqueEngine() {
    EngineConfig config;
    // The curve runs over thousands of revolutions, so 0 to 10 covers up to 10000 rpm. A constant
    // 1 keeps the curve from affecting tests about other things.
    config.MotorTorqueFromRpmCurve = engine::AnimationCurve::Constant(0.0f, 10.0f, 1.0f);
    return config;
}

// A running engine in first gear with the given control.
struct RunningEngine {
    EngineConfig config = FlatTorqueEngine();
    EngineModel engine;
    ControlInput input;
    EngineStepContext context;

    RunningEngine() {
        // The engine is switched on by hand at idle with a full tank, which skips the start
        // sequence.
        engine.EngineIsOn = true;
        engine.EngineRPM = config.MinRPM;
        engine.BoostAmount = config.BoostAmount;
        // The context points at this rig's own input, so a test can change input between steps
        // without touching the context. A copied rig would still point at the input of the old
        // one.
        context.control = &input;
        context.gear = 1;
        context.gearRatio = 10.0f;
        context.wheelRpm = 100.0f;
        context.dt = 0.02f;
    }
    EngineStepResult Step() { return engine.Step(config, context); }
};

TEST(EngineModelTest, TractionControlCutsTorqueInsideItsSlipBand) {
    struct Case {
        float tcs, slip, factor;
    };
    // At strength 1 torque falls from full to none between slips of 1.0 and 1.5, so 1.25 gives
    // 0.5. At 0.2 the band is as wide but starts later, from 1.4 to 1.9, and beyond it the factor
    // stays 0.
    const Case cases[] = {
        {1.0f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f},  {1.0f, 1.25f, 0.5f}, {1.0f, 1.5f, 0.0f},
        {0.2f, 1.4f, 1.0f}, {0.2f, 1.65f, 0.5f}, {0.2f, 1.9f, 0.0f},  {0.2f, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EngineModel::TractionControlFactor(c.tcs, c.slip), c.factor, 1e-5f)
            << "tcs " << c.tcs << " slip " << c.slip;
    }
}

TEST(EngineModelTest, SpeedLimitFadesTorqueOverTheLastPercent) {
    struct Case {
        float speed, limit, factor;
    };
    // For a limit of 20 the last percent is 19.8 to 20, so 19.9 gives half. A limit of zero or
    // less means no limit, so even 80 keeps the full torque.
    const Case cases[] = {
        {19.8f, 20.0f, 1.0f}, {19.9f, 20.0f, 0.5f}, {20.0f, 20.0f, 0.0f}, {25.0f, 20.0f, 0.0f},
        {5.0f, 20.0f, 1.0f},  {80.0f, 0.0f, 1.0f},  {80.0f, -3.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EngineModel::SpeedLimitFactor(c.speed, c.limit), c.factor, 1e-3f)
            << "speed " << c.speed << " limit " << c.limit;
    }
}

TEST(EngineModelTest, MotorTorqueMultipliesCurveTurboBoostAndTraction) {
    RunningEngine e;
    e.config.MotorTorqueFromRpmCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 1.0f);
    // 5000 rpm is read at 5 on the curve, which gives 0.5. Full turbo makes that 0.5 * 1.2 = 0.6,
    // and boost doubles it to 1.2.
    e.engine.EngineRPM = 5000.0f;
    EXPECT_NEAR(e.engine.CurrentMotorTorque(e.config, 0.0f, 0.0f), 0.5f, 1e-5f);
    e.engine.CurrentTurbo = 1.0f;
    EXPECT_NEAR(e.engine.CurrentMotorTorque(e.config, 0.0f, 0.0f), 0.6f, 1e-5f);
    e.engine.InBoost = true;
    EXPECT_NEAR(e.engine.CurrentMotorTorque(e.config, 0.0f, 0.0f), 1.2f, 1e-5f);
    // The traction factor counts only when the TCS strength in the last argument is above 0: 1.2
    // stays 1.2 without it and becomes 0.6 with it.
    e.engine.TCSMultiplayer = 0.5f;
    EXPECT_NEAR(e.engine.CurrentMotorTorque(e.config, 0.0f, 0.0f), 1.2f, 1e-5f) << "TCS off";
    EXPECT_NEAR(e.engine.CurrentMotorTorque(e.config, 0.0f, 1.0f), 0.6f, 1e-5f) << "TCS on";
}

TEST(EngineModelTest, ThrottleAboveHalfStartsAStoppedEngine) {
    RunningEngine e;
    e.engine.EngineIsOn = false;
    e.engine.EngineRPM = 300.0f;
    // Exactly half throttle is not enough; the request needs more than 0.5. Meanwhile a stopped
    // engine's revolutions drop to 0.
    e.input.Acceleration = 0.5f;
    EXPECT_FALSE(e.Step().startEngine);
    EXPECT_EQ(e.engine.EngineRPM, 0.0f);
    e.input.Acceleration = 0.51f;
    EXPECT_TRUE(e.Step().startEngine);
    // The caller sets Starting once it acts on the request, which keeps the model from asking
    // again on each step of the start.
    e.engine.Starting = true;
    EXPECT_FALSE(e.Step().startEngine) << "a running start is left alone";
    e.context.control = nullptr;
    e.engine.Starting = false;
    EXPECT_FALSE(e.Step().startEngine) << "no control source never starts the engine";
}

TEST(EngineModelTest, StartRampsRevolutionsToIdleOverTheDelay) {
    RunningEngine e;
    e.engine.EngineIsOn = false;
    e.engine.BeginStart();
    // The arguments after the config are the whole delay and the time passed in this call; the
    // result is true once the delay is used up.
    EXPECT_FALSE(e.engine.AdvanceStart(e.config, 0.5f, 0.0f));
    EXPECT_FALSE(e.engine.AdvanceStart(e.config, 0.5f, 0.25f));
    // After 0.25 s of a 0.5 s start the engine turns at 700 * 0.25 = 175 rpm, below the 350 a
    // straight line to idle would give. FinishStart then sets idle exactly.
    EXPECT_NEAR(e.engine.EngineRPM, 700.0f * 0.25f, 1e-3f);
    EXPECT_TRUE(e.engine.AdvanceStart(e.config, 0.5f, 0.25f));
    e.engine.FinishStart(e.config, true);
    EXPECT_TRUE(e.engine.EngineIsOn);
    EXPECT_EQ(e.engine.EngineRPM, 700.0f);

    EngineModel immediate;
    immediate.BeginStart();
    EXPECT_TRUE(immediate.AdvanceStart(e.config, 0.0f, 0.0f)) << "a zero delay starts at once";
    // The flag tells whether the engine caught, so a finished delay alone does not switch it on.
    immediate.FinishStart(e.config, false);
    EXPECT_FALSE(immediate.EngineIsOn) << "a damaged engine that did not catch stays off";
}

TEST(EngineModelTest, CoastingInAForwardGearBrakesWithTheEngine) {
    RunningEngine e;
    // The bike rolls in first gear with no throttle and no brake, the case in which the engine
    // brakes with 0.2.
    e.context.speed = 10.0f;
    e.Step();
    EXPECT_EQ(e.engine.CurrentBrake, 0.2f);
    e.input.BrakeReverse = 0.9f;
    e.Step();
    EXPECT_FLOAT_EQ(e.engine.CurrentBrake, 0.9f) << "the rider's brake is not capped at 0.2";
    e.input.BrakeReverse = 0.0f;
    // Even 0.01 of throttle ends the engine braking.
    e.input.Acceleration = 0.01f;
    e.Step();
    EXPECT_EQ(e.engine.CurrentBrake, 0.0f);
    e.input.Acceleration = 0.0f;
    e.context.gear = 0;
    e.Step();
    EXPECT_EQ(e.engine.CurrentBrake, 0.0f) << "neutral does not engine-brake";
}

TEST(EngineModelTest, AutomaticReverseSwapsThrottleAndBrake) {
    RunningEngine e;
    // In reverse with automatic reverse the brake input drives and the throttle input brakes, so
    // 0.8 becomes the acceleration and 0.3 the brake.
    e.context.gear = -1;
    e.context.automaticReverse = true;
    e.input.Acceleration = 0.3f;
    e.input.BrakeReverse = 0.8f;
    e.Step();
    EXPECT_FLOAT_EQ(e.engine.CurrentAcceleration, 0.8f);
    EXPECT_FLOAT_EQ(e.engine.CurrentBrake, 0.3f);
    // With the handbrake on, the reversing throttle is taken from its own input, 0.4, instead of
    // the 0.8 on the brake input.
    e.context.inHandBrake = true;
    e.input.HandBrakeInputReverse = 0.4f;
    e.Step();
    EXPECT_FLOAT_EQ(e.engine.CurrentAcceleration, 0.4f);
}

TEST(EngineModelTest, BlockedControlAndEngineHealthScaleTheThrottle) {
    RunningEngine e;
    e.input.Acceleration = 1.0f;
    // Engine health multiplies the throttle: 1.0 * 0.5 = 0.5.
    e.context.engineHealth = 0.5f;
    e.Step();
    EXPECT_FLOAT_EQ(e.engine.CurrentAcceleration, 0.5f);
    // Blocked control drops the rider's throttle and brake alike, even with both inputs at full.
    e.context.blockControl = true;
    e.input.BrakeReverse = 1.0f;
    e.Step();
    EXPECT_EQ(e.engine.CurrentAcceleration, 0.0f);
    EXPECT_EQ(e.engine.CurrentBrake, 0.0f);
}

TEST(EngineModelTest, RevLimiterCutsAtCutOffAndHoldsTowardTarget) {
    RunningEngine e;
    e.input.Acceleration = 1.0f;
    e.context.gear = 0;  // free revving
    // With no gear ratio the wheels do not hold the engine back, so the throttle alone carries it
    // up to the limiter.
    e.context.gearRatio = 0.0f;
    int backfires = 0;
    int step = 0;
    // The step limit ends the loop if the limiter does not trigger; the assertion after it then
    // reports the failure.
    while (!e.engine.InCutOff && step < 500) {
        backfires += e.Step().backfireChance ? 1 : 0;
        ++step;
    }
    ASSERT_TRUE(e.engine.InCutOff);
    // The chance of a backfire is signalled once over the whole run up to the cut, not on each
    // step near the limit.
    EXPECT_EQ(backfires, 1);
    EXPECT_GE(e.engine.EngineRPM, 6800.0f);
    EXPECT_FLOAT_EQ(e.engine.CutOffTimer, 0.1f);
    // 0.1 s of cut: five steps pull toward 6400, the sixth lands on it.
    for (int i = 0; i < 5; ++i) {
        e.Step();
        EXPECT_TRUE(e.engine.InCutOff);
        EXPECT_LT(e.engine.EngineRPM, 6800.0f);
    }
    e.Step();
    EXPECT_FALSE(e.engine.InCutOff);
}

TEST(EngineModelTest, RevolutionsFollowTheWheelsInGear) {
    RunningEngine e;
    e.input.Acceleration = 1.0f;
    // 400 wheel rpm * 10 gives a target of 4000. The engine approaches it gradually, so 200 steps,
    // or 4 s, are run before comparing.
    e.context.wheelRpm = 400.0f;
    e.context.gearRatio = 10.0f;
    for (int i = 0; i < 200; ++i) {
        e.Step();
    }
    EXPECT_NEAR(e.engine.EngineRPM, 4000.0f, 1.0f);
    EXPECT_FLOAT_EQ(e.engine.TargetRPM, 4000.0f);

    e.context.hasRGear = false;
    e.context.gear = -1;
    e.Step();
    EXPECT_EQ(e.engine.TargetRPM, e.config.MinRPM) << "no reverse: target 0, clamped to idle";
}

TEST(EngineModelTest, TurboSpoolsWithThrottleAndDropsDuringShifts) {
    RunningEngine e;
    e.config.EnableTurbo = true;
    e.input.Acceleration = 1.0f;
    e.engine.EngineRPM = 6000.0f;
    // 600 * 10 matches the 6000 rpm set above, so the engine stays at high revolutions while the
    // turbo builds up over 2 s.
    e.context.wheelRpm = 600.0f;
    for (int i = 0; i < 100; ++i) {
        e.Step();
    }
    EXPECT_GT(e.engine.CurrentTurbo, 0.8f);
    // The throttle stays fully open; the gear change alone makes the turbo fall almost to 0 within
    // 20 steps, or 0.4 s.
    e.context.inChangeGear = true;
    for (int i = 0; i < 20; ++i) {
        e.Step();
    }
    EXPECT_LT(e.engine.CurrentTurbo, 0.05f);
}

TEST(EngineModelTest, NitroDrainsTwoSecondsThenRefillsOnlyByTimeOnThePlayersBike) {
    for (const bool player : {true, false}) {
        RunningEngine e;
        e.config.EnableBoost = true;
        e.context.refillsByTime = player;
        e.input.Boost = true;
        e.engine.NitrousActive = true;
        int boosting = 0;
        int messages = 0;
        // 1000 steps are 20 s, enough for 2 s of boost and, on the player's bike, the 5 s refill
        // after it.
        for (int i = 0; i < 1000; ++i) {
            const EngineStepResult result = e.Step();
            boosting += e.engine.InBoost ? 1 : 0;
            messages += result.nitroRefilled ? 1 : 0;
            // The button is released once the tank is empty or nitrous has ended. Held down, it
            // could start a second boost after the refill and spoil the count.
            e.input.Boost = e.engine.NitrousActive && e.engine.BoostAmount > 0.0f;
        }
        // 2 s of boost at 50 steps a second (float steps may leave a sliver for one more).
        EXPECT_NEAR(boosting, 100, 1);
        EXPECT_FALSE(e.engine.NitrousActive);
        if (player) {
            // The refill is reported in a single step, so the rider would get one message, and the
            // tank is back at its full 2 s.
            EXPECT_EQ(messages, 1);
            EXPECT_FALSE(e.engine.InBoostRefill);
            EXPECT_EQ(e.engine.BoostAmount, 2.0f);
        } else {
            EXPECT_EQ(messages, 0);
            EXPECT_TRUE(e.engine.InBoostRefill) << "an AI tank waits for a reset";
            EXPECT_EQ(e.engine.BoostAmount, 0.0f);
        }
    }
}

TEST(EngineModelTest, RefillTakesTheConfiguredTime) {
    RunningEngine e;
    e.config.EnableBoost = true;
    e.context.refillsByTime = true;
    // An empty tank with nitrous still active is the state that starts the refill on the next
    // step.
    e.engine.BoostAmount = 0.0f;
    e.engine.NitrousActive = true;
    e.Step();
    ASSERT_TRUE(e.engine.InBoostRefill);
    int steps = 0;
    while (e.engine.InBoostRefill && steps < 1000) {
        e.Step();
        ++steps;
    }
    // 5 s at 0.02 s a step are about 250 steps; the tolerance of 0.05 s allows for rounding and a
    // step or two at the ends.
    EXPECT_NEAR(steps * 0.02f, 5.0f, 0.05f);
}

TEST(EngineModelTest, ResetNitroEndsARefillWithAFullTank) {
    RunningEngine e;
    // The state is set by hand to the middle of a refill, so the reset has a flag, a timer, an
    // empty tank and active nitrous to clear without any step being run.
    e.engine.InBoostRefill = true;
    e.engine.BoostRefillTimer = 3.0f;
    e.engine.BoostAmount = 0.0f;
    e.engine.NitrousActive = true;
    e.engine.ResetNitro(e.config);
    EXPECT_FALSE(e.engine.InBoostRefill);
    EXPECT_EQ(e.engine.BoostRefillTimer, 0.0f);
    EXPECT_FALSE(e.engine.NitrousActive);
    EXPECT_EQ(e.engine.BoostAmount, e.config.BoostAmount);
}

}  // namespace
}  // namespace Mek
