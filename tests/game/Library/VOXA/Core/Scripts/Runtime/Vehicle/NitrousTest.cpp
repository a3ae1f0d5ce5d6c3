// The kit nitrous tank: it drains while boosting in a forward gear with throttle, waits, then
// refills; an empty tank ends the boost; a vehicle without nitrous never touches its tank.
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Nitrous.h"

#include <gtest/gtest.h>

#include "KitCarWorld.h"
#include "engine/audio/AudioSource.h"

namespace {

using testing_support::KitCarWorld;

struct Boosting {
    KitCarWorld w;
    VOXA::VehicleController& car = w.Car();
    Boosting() {
        car.EnableControl();
        car.SetThrottleInput(1.0f);
        car.SetNitrousInput(1.0f);
    }
};

TEST(KitNitrousTest, FullTankLastsThreeSecondsThenRefillsAfterAPause) {
    Boosting b;
    b.w.Step(75);  // 1.5 s
    EXPECT_NEAR(b.car.nitrous.capacity, 0.5f, 0.02f);
    EXPECT_TRUE(b.car.nitrous.Active());
    EXPECT_FLOAT_EQ(b.car.nitrous.Force(), b.car.nitrous.strength);
    EXPECT_TRUE(b.car.nitrous.Emitting());
    ASSERT_NE(b.car.nitrous.AudioSource(), nullptr);
    EXPECT_TRUE(b.car.nitrous.AudioSource()->isPlaying());
    b.w.Step(80);
    EXPECT_FLOAT_EQ(b.car.nitrous.capacity, 0.0f);
    // An empty tank ends the boost: no more torque multiplier, sound or flames.
    EXPECT_FALSE(b.car.nitrous.Active());
    EXPECT_FLOAT_EQ(b.car.nitrous.Force(), 1.0f);
    EXPECT_FALSE(b.car.nitrous.Emitting());
    b.car.SetNitrousInput(0.0f);
    b.w.Step(95);  // 1.9 s of the 2 s wait
    EXPECT_LT(b.car.nitrous.capacity, 0.02f);
    b.w.Step(5 + 125);  // then 2.5 s of refill
    EXPECT_NEAR(b.car.nitrous.capacity, 0.5f, 0.03f);
    b.w.Step(200);
    EXPECT_FLOAT_EQ(b.car.nitrous.capacity, 1.0f);
}

TEST(KitNitrousTest, NoBoostWithoutThrottleOrOutOfAForwardGear) {
    struct Case {
        const char* name;
        float throttle;
        int gear;
    };
    const Case cases[] = {{"no throttle", 0.0f, VOXA::Engine::kFirst},
                          {"neutral", 1.0f, VOXA::Engine::kNeutral}};
    for (const Case& c : cases) {
        Boosting b;
        b.car.nitrous.capacity = 0.5f;
        b.car.SetThrottleInput(c.throttle);
        b.car.engine.ShiftToGear(c.gear);
        b.w.Step(200);
        EXPECT_FALSE(b.car.nitrous.Active()) << c.name;
        EXPECT_GT(b.car.nitrous.capacity, 0.5f) << c.name;
    }
}

TEST(KitNitrousTest, VehicleWithoutNitrousNeverChangesItsTank) {
    Boosting b;
    b.car.nitrous.enabled = false;
    b.car.nitrous.capacity = 0.4f;
    b.w.Step(100);
    EXPECT_FLOAT_EQ(b.car.nitrous.capacity, 0.4f);
    EXPECT_FALSE(b.car.HasNitrous());
    EXPECT_FALSE(b.car.nitrous.Emitting());
}

}  // namespace
