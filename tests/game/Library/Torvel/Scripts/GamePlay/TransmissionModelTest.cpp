/*
 * Drives the gearbox model directly, without an engine or a vehicle, through its three jobs: shift
 * commands, torque sent to the drive wheels, and the automatic gear choice. Gears run from -1
 * (reverse) through 0 (neutral) to the forward gears, and Setup must build the ratio table before
 * a gear is used. A commanded shift opens a timed window in which further shifts are refused and
 * drive is cut, so several tests clear that timer by hand to look at one rule alone.
 */
#include "game/Library/Torvel/Scripts/GamePlay/TransmissionModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace Mek {
namespace {

GearboxConfig ThreeGears() {
    GearboxConfig config;
    config.GearsRatio = {3.0f, 2.0f, 1.0f};
    config.MainRatio = 4.0f;
    config.ReversGearRatio = 3.5f;
    return config;
}

// Bundles a ready model with one grounded wheel, a default context and a record of each announced
// gear change. The listener holds `this`, so a Gearbox must stay where it was built and not be
// copied.
struct Gearbox {
    GearboxConfig config = ThreeGears();
    TransmissionModel model;
    std::vector<int> changes;
    std::vector<DriveWheelReading> wheels{{0.0f, 0.0f, true}};
    AutomaticShiftContext context;

    Gearbox() {
        model.Setup(config);
        model.OnChangeGearAction.Add([this](int gear) { changes.push_back(gear); });
        context.driveWheels = wheels;
    }
    // Hands over the wheels again on each call, because tests replace `wheels` after the
    // constructor has already filled the context.
    bool Choose() {
        context.driveWheels = wheels;
        return model.AutomaticChoice(config, context);
    }
};

TEST(TransmissionModelTest, RatioTableHoldsReverseNeutralAndForwardGears) {
    Gearbox g;
    // The table is indexed by gear + 1: entry 0 is reverse, entry 1 is neutral and entry 2 is
    // first gear.
    EXPECT_EQ(g.model.AllGearsRatio, (std::vector<float>{-14.0f, 0.0f, 12.0f, 8.0f, 4.0f}));
    EXPECT_EQ(g.model.ForwardGearCount(), 3);
    EXPECT_EQ(g.model.RatioOf(7), 0.0f) << "a gear outside the table has no ratio";
}

TEST(TransmissionModelTest, ShiftCommandsOpenAWindowThatIgnoresFurtherShifts) {
    Gearbox g;
    EXPECT_TRUE(g.model.NextGear(g.config));
    EXPECT_EQ(g.model.CurrentGear(), 1);
    // Shifting up holds the window for 0.3 s and shifting down for 0.2 s. Both refused commands
    // leave the gear and the timer alone.
    EXPECT_FLOAT_EQ(g.model.ChangeGearTimer, 0.3f);
    EXPECT_FALSE(g.model.NextGear(g.config));
    EXPECT_FALSE(g.model.PrevGear(g.config));
    g.model.TickShiftTimer(0.3f);
    EXPECT_TRUE(g.model.PrevGear(g.config));
    EXPECT_FLOAT_EQ(g.model.ChangeGearTimer, 0.2f);
    // Refused commands are not announced either: four commands, two notifications.
    EXPECT_EQ(g.changes, (std::vector<int>{1, 0}));
}

TEST(TransmissionModelTest, TopGearNeverShiftsUpAndNeutralDropsToReverseWithoutOne) {
    Gearbox g;
    g.model.SetCurrentGear(3);
    EXPECT_FALSE(g.model.NextGear(g.config));
    g.config.HasRGear = false;
    g.model.SetCurrentGear(0);
    // The gear number still goes to -1 without a reverse gear; it is the torque calculation that
    // keeps the bike from driving.
    EXPECT_TRUE(g.model.PrevGear(g.config));
    EXPECT_EQ(g.model.CurrentGear(), -1);
    // Filled with 99 so that a zero afterwards proves the output was written, not merely left
    // alone.
    std::vector<float> torques(1, 99.0f);
    const std::vector<float> rpms{0.0f};
    // The window is closed first, otherwise the zero torque could come from the shift cut instead
    // of the absent reverse gear.
    g.model.ChangeGearTimer = 0.0f;
    g.model.DriveTorques(g.config, 1.0f, 1.0f, 100.0f, 3000.0f, rpms, torques);
    EXPECT_EQ(torques[0], 0.0f) << "no reverse gear gives no drive";
}

TEST(TransmissionModelTest, DriveTorqueIsCutDuringShiftsAndInNeutral) {
    Gearbox g;
    const std::vector<float> rpms{100.0f};
    std::vector<float> torques(1);
    g.model.SetCurrentGear(1);
    g.model.DriveTorques(g.config, 0.5f, 0.8f, 100.0f, 3000.0f, rpms, torques);
    // 0.5 * 0.8 * 100 * 12 = 480, with 12 as the ratio of first gear.
    EXPECT_FLOAT_EQ(torques[0], 0.5f * 0.8f * 100.0f * 12.0f);
    g.model.ChangeGearTimer = 0.1f;
    g.model.DriveTorques(g.config, 0.5f, 0.8f, 100.0f, 3000.0f, rpms, torques);
    EXPECT_EQ(torques[0], 0.0f);
    g.model.ChangeGearTimer = 0.0f;
    g.model.SetCurrentGear(0);
    g.model.DriveTorques(g.config, 0.5f, 0.8f, 100.0f, 3000.0f, rpms, torques);
    EXPECT_EQ(torques[0], 0.0f);
}

TEST(TransmissionModelTest, OverSpinLimitBrakesAWheelFasterThanTheEngineAllows) {
    // Ratio 10 at 3000 RPM: the wheel may turn 300 RPM plus a margin of 40.
    struct Case {
        float wheelRpm, factor;
    };
    // The limit is 3000 / 10 + 40 = 340. Below it the full torque passes, even at 339; from 340 on
    // the cases follow 1 - rpm / 340, so 680 gives -1, a braking torque. A wheel turning backwards
    // is not limited.
    const Case cases[] = {{0.0f, 1.0f},   {300.0f, 1.0f},  {339.0f, 1.0f},
                          {340.0f, 0.0f}, {680.0f, -1.0f}, {-500.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(TransmissionModel::LimitOverSpin(100.0f, 3000.0f, 10.0f, c.wheelRpm),
                    100.0f * c.factor, 1e-3f)
            << "wheel " << c.wheelRpm;
    }
    EXPECT_EQ(TransmissionModel::LimitOverSpin(100.0f, 3000.0f, 0.0f, 5000.0f), 100.0f)
        << "a zero ratio neither limits nor divides by zero";
}

TEST(TransmissionModelTest, UpshiftNeedsRevsGripAndGround) {
    struct Case {
        float rpm, slip;
        bool grounded;
        int gearAfter;
    };
    const Case cases[] = {
        {6600.0f, 0.0f, true, 2},   // over the shift point
        {6500.0f, 0.0f, true, 1},   // at it: no shift (strictly above)
        {6600.0f, 0.91f, true, 1},  // spinning
        {6600.0f, 0.9f, true, 2},   // at the slip limit still shifts
        {6600.0f, 0.0f, false, 1},  // airborne
    };
    for (const Case& c : cases) {
        // Each case needs a new gearbox: an upshift would leave the next case in second gear with
        // its shift window open.
        Gearbox g;
        g.model.SetCurrentGear(1);
        g.wheels = {{500.0f, c.slip, c.grounded}};
        g.context.engineRpm = c.rpm;
        g.context.currentAcceleration = 1.0f;
        const bool shifted = g.Choose();
        EXPECT_EQ(g.model.CurrentGear(), c.gearAfter) << "rpm " << c.rpm << " slip " << c.slip;
        // The return value must agree with the gear, so a caller can rely on it to know whether a
        // shift took place.
        EXPECT_EQ(shifted, c.gearAfter == 2);
    }
}

TEST(TransmissionModelTest, DownshiftWhenTheLowerGearHasRoomBelowTheShiftPoint) {
    Gearbox g;
    g.model.SetCurrentGear(3);  // ratio 4, below it 8
    g.wheels = {{500.0f, 0.0f, true}};
    g.context.currentAcceleration = 1.0f;
    g.context.engineRpm = 3000.0f;  // 6000 one gear lower + 500 = 6500: not below
    g.Choose();
    EXPECT_EQ(g.model.CurrentGear(), 3);
    // 2999 / 4 * 8 + 500 = 6498, just under the shift point of 6500. The 500 RPM of room keeps the
    // lower gear from shifting straight back up.
    g.context.engineRpm = 2999.0f;
    g.Choose();
    EXPECT_EQ(g.model.CurrentGear(), 2);
    EXPECT_FLOAT_EQ(g.model.ChangeGearTimer, 0.2f);
}

TEST(TransmissionModelTest, FirstGearDropsToNeutralOnlyBelowIdle) {
    Gearbox g;
    g.model.SetCurrentGear(1);
    g.context.minRpm = 700.0f;
    g.context.vehicleDirection = 1;  // still rolling: only the revolutions decide
    // 5 RPM under the minimum is tolerated and 10 is not, so small dips around idle do not drop
    // the gear.
    g.context.engineRpm = 695.0f;
    g.Choose();
    EXPECT_EQ(g.model.CurrentGear(), 1);
    g.context.engineRpm = 690.0f;
    g.Choose();
    EXPECT_EQ(g.model.CurrentGear(), 0);
    EXPECT_FLOAT_EQ(g.model.ChangeGearTimer, 0.2f);
}

TEST(TransmissionModelTest, BrakingFromNeutralSelectsReverseAndReleasingReturns) {
    Gearbox g;
    g.context.currentBrake = 0.5f;
    g.Choose();
    EXPECT_EQ(g.model.CurrentGear(), -1);
    EXPECT_EQ(g.model.ChangeGearTimer, 0.0f) << "direct changes open no shift window";
    g.context.currentBrake = 0.0f;
    // In reverse the acceleration value carries the brake input, so holding it keeps the gear at
    // -1 instead of asking for a forward gear.
    g.context.currentAcceleration = 0.6f;  // reverse demand (brake input) held
    g.Choose();
    EXPECT_EQ(g.model.CurrentGear(), -1);
    g.context.currentAcceleration = 0.0f;
    // Letting go leads to neutral first; first gear takes another choice with throttle. Each call
    // moves one gear at most.
    g.Choose();
    EXPECT_EQ(g.model.CurrentGear(), 0);
    g.context.currentAcceleration = 0.3f;
    g.Choose();
    EXPECT_EQ(g.model.CurrentGear(), 1);
}

TEST(TransmissionModelTest, HeldHandbrakeOnTheGridKeepsNeutral) {
    Gearbox g;
    g.context.inHandBrake = true;
    g.context.handBrakeReverseDemand = 0.0f;
    // Repeated because a single call could hide a flip between neutral and reverse that evens out
    // on the next one.
    for (int step = 0; step < 10; ++step) {
        g.Choose();
    }
    EXPECT_EQ(g.model.CurrentGear(), 0);
    EXPECT_TRUE(g.changes.empty()) << "no neutral/reverse flipping every step";
    g.context.handBrakeReverseDemand = 0.5f;
    g.Choose();
    EXPECT_EQ(g.model.CurrentGear(), -1) << "the handbrake with a reverse demand reverses";
}

TEST(TransmissionModelTest, StoppedInAForwardGearWithoutThrottleDropsToNeutral) {
    Gearbox g;
    g.model.SetCurrentGear(2);
    g.context.engineRpm = 700.0f;
    g.context.rpmToNextGear = 6500.0f;
    g.context.vehicleDirection = 0;
    g.model.ChangeGearTimer = 0.0f;
    g.Choose();  // downshift rule first: 700/8*12+500 < 6500
    // The first choice shifted from 2 to 1, as 1050 + 500 is well under 6500, and opened a window.
    // Clearing it lets the second choice act at once and reach neutral.
    g.model.ChangeGearTimer = 0.0f;
    g.Choose();
    EXPECT_EQ(g.model.CurrentGear(), 0);
}

TEST(TransmissionModelTest, ZeroForwardRatioNeverDividesByZero) {
    GearboxConfig config;
    config.GearsRatio = {0.0f, 0.0f};
    config.MainRatio = 0.0f;
    TransmissionModel model;
    model.Setup(config);
    model.SetCurrentGear(2);
    const std::vector<DriveWheelReading> wheels{{100.0f, 0.0f, true}};
    AutomaticShiftContext context;
    context.driveWheels = wheels;
    context.engineRpm = 3000.0f;
    context.currentAcceleration = 1.0f;
    context.vehicleDirection = 1;
    // Finding the revolutions in a lower gear divides by the current ratio, which is 0 here. The
    // gear has to stay at 2 instead of following an infinite or NaN result.
    model.AutomaticChoice(config, context);
    EXPECT_EQ(model.CurrentGear(), 2);
}

}  // namespace
}  // namespace Mek
