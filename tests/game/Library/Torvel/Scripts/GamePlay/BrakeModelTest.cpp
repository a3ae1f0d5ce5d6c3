/*
 * Checks how a brake demand is turned into one command per wheel. Each test fills a demand, runs
 * the model over a free front and a driven rear wheel, and reads the commands left in the output
 * array. The cases cover ABS release, the handbrake, the launch brake and the normal brake that
 * applies when none of those does.
 */
#include "game/Library/Torvel/Scripts/GamePlay/BrakeModel.h"

#include <gtest/gtest.h>

#include <array>

namespace Mek {
namespace {

// Front wheel free, rear wheel driven.
struct Brakes {
    SteerConfig steer;
    std::array<BrakeWheelReading, 2> wheels{{{false, 0.0f}, {true, 0.0f}}};
    std::array<BrakeCommand, 2> out{};
    bool Compute(const BrakeDemand& demand) {
        // Commands are written into out, which later calls reuse, so read it before the next
        // Compute.
        return BrakeModel::Compute(steer, demand, wheels, out);
    }
};

TEST(BrakeModelTest, AbsThresholdFallsWithStrength) {
    // The three points lie on one line, 2.8 - 1.2 * strength; at 0.5 that gives 2.2.
    EXPECT_FLOAT_EQ(BrakeModel::AbsThreshold(0.0f), 2.8f);
    EXPECT_FLOAT_EQ(BrakeModel::AbsThreshold(0.5f), 2.2f);
    EXPECT_FLOAT_EQ(BrakeModel::AbsThreshold(1.0f), 1.6f);
}

TEST(BrakeModelTest, AbsReleasesOnlyTheWheelOverTheThreshold) {
    Brakes b;
    b.steer.ABS = 0.5f;
    // At strength 0.5 the limit is 2.2. A slip of exactly 2.2 still brakes; 2.21 is over it and is
    // released.
    b.wheels[0].forwardSlipNormalized = 2.2f;
    b.wheels[1].forwardSlipNormalized = 2.21f;
    EXPECT_TRUE(b.Compute({false, 3, 0.0f, 0.7f, 20.0f}));
    EXPECT_FLOAT_EQ(b.out[0].brake, 0.7f);
    EXPECT_EQ(b.out[1].brake, 0.0f);

    b.steer.ABS = 0.0f;
    EXPECT_FALSE(b.Compute({false, 3, 0.0f, 0.7f, 20.0f})) << "ABS off brakes every wheel";
    EXPECT_FLOAT_EQ(b.out[1].brake, 0.7f);
}

TEST(BrakeModelTest, HandbrakeInAForwardGearOnlyAndFallsThroughOtherwise) {
    Brakes b;
    b.Compute({true, 1, 0.0f, 0.4f, 10.0f});
    EXPECT_TRUE(b.out[0].handBrake);
    EXPECT_TRUE(b.out[1].handBrake);
    // In neutral and reverse the handbrake flag is ignored and the normal brake of 0.4 goes
    // through.
    for (const int gear : {0, -1}) {
        b.Compute({true, gear, 0.0f, 0.4f, 10.0f});
        EXPECT_FALSE(b.out[0].handBrake) << "gear " << gear;
        EXPECT_FLOAT_EQ(b.out[0].brake, 0.4f);
    }
}

TEST(BrakeModelTest, LaunchBrakeHoldsTheFreeWheelsBelowFiveMetresASecond) {
    Brakes b;
    b.Compute({false, 1, 1.0f, 0.6f, 4.99f});
    EXPECT_FLOAT_EQ(b.out[0].brake, 0.6f);
    EXPECT_EQ(b.out[1].brake, 0.0f);
    b.Compute({false, 1, 1.0f, 0.6f, 5.0f});
    EXPECT_FLOAT_EQ(b.out[1].brake, 0.6f) << "at 5 m/s the normal brake applies";
}

}  // namespace
}  // namespace Mek
